/*
 * Publishes names and array bounds without creating any object, so including it in many files
 * still leaves one copy of each string, the one built in GameText.cpp. Callers index an array or
 * join several single texts into a message, and cannot alter them because they are const. The
 * bounds belong to the types: changing one here and not in the definition stops GameText.cpp from
 * compiling. A name declared here without a definition passes the compiler and fails at link time
 * once it is used.
 */
#pragma once
// The game's fixed texts: every named array and single text that the menus,
// dialogs, toasts, tutorial and screens show, plus the picture-name lists that
// choose how a picture is loaded and blended. UTF-8 bytes, never modified.
// Built with the program's static data; do not read them from other static
// initialisers.

#include <string>

namespace GameText {

// Heroes and menus
extern const std::string strRoleName[3];
// First index is the role, second the line. Both bounds are needed by loops, and neither is
// checked: [0][5] does not move on to the next role in a defined way.
extern const std::string strRoleDesc[3][5];
extern const std::string strPauseMenu[3];
extern const std::string strItemMenu[12];

// Story and loading screen
extern const std::string strStoryIntro[10];
// Because the bound is declared, sizeof(strLoadingTip) / sizeof(strLoadingTip[0]) gives 13 in any
// file that includes this header. Deriving the count that way keeps loops and random picks right
// when a tip is added.
extern const std::string strLoadingTip[13];
extern const std::string strLoadingPic[3];
extern const std::string strUpdateNote[7];

// Attributes and bonuses
extern const std::string strAttrShort[18];
// Has one entry fewer than strAttrShort and a different order. A loop that prints both with one
// counter would mix up attributes and run past the end of this list at index 17.
extern const std::string strAttrName[17];
extern const std::string strEquipBaseInfo[13];
extern const std::string strStatusName[11];
extern const std::string strBonusText[8];
extern const std::string strTalentName[15];
extern const std::string strTalentEffect[3];
// To be read after the strTalentEffect entry of the same index; both are halves of a sentence.
extern const std::string strTalentUnit[3];
extern const std::string strGodBlessName[3];

// Tasks
extern const std::string strMainTaskTitle[3];
extern const std::string strMainTaskCond[3];
extern const std::string strDailyTaskTitle[6];
extern const std::string strDailyTaskCond[6];

// Rewards and modes
extern const std::string strLotteryPrize[7];
extern const std::string strEndlessRecommend[3];
extern const std::string strEndlessAreaName[9];
extern const std::string strRankBoardId[4];

// Equipment sets and enchanting
extern const std::string strSetBonus[10][3];
// In strSetBonus above, the row is the set and columns 0 and 1 are the 2-piece and 6-piece bonus.
// Column 2 is no third bonus but the continuation of column 1: in row 1, "6sets:super skill damage
// x3" goes on with "cost 200% rage", indented by spaces. Show it directly below column 1. Some
// rows instead keep the long text in column 1 with a run of spaces inside, so do not collapse
// spaces without checking the layout.
extern const std::string strEnchantName[18];
extern const std::string strEnchantClass[6];
extern const std::string strEnchantHelp[6];

// Tutorial steps
extern const std::string strGuideEquip[7];
// Guide lengths range from 1 to 7, and passing one as a const std::string pointer loses its bound.
// Hand the length over with it, or take the array by reference, so that the step counter stops in
// time.
extern const std::string strGuideStatus[7];
extern const std::string strGuideSkill[7];
extern const std::string strGuideEnhance[6];
extern const std::string strGuideForge[6];
extern const std::string strGuideRoll[3];
extern const std::string strGuideEquip2[4];
extern const std::string strGuideStatus2[3];
extern const std::string strGuideSkill2[5];
extern const std::string strGuidePet2[1];

// Picture lists, looked up by exact file name
extern const std::string strBlendPic[100];
// The bound of 100 is capacity and not the number of pictures, so a count taken from sizeof
// includes the empty slots at the end. The three lists share this capacity, which lets one search
// routine serve them with the same limit. A name found in none of them still needs a defined
// default in the caller.
extern const std::string strPic8888[100];
extern const std::string strPic888[100];

// Achievements
extern const std::string strAchieveName[16];
// Shares its index with strAchieveName and strAchieveGoal; the three first bounds must stay equal.
// The second index of the goals is the stage, 0 to 2, so a player who has finished stage 2 has no
// next goal to look up.
extern const std::string strAchieveCond[16];
extern const std::string strAchieveGoal[16][3];

// Single texts

// Front end, options and saving
extern const std::string txtDeleteData;
// The single texts are std::string objects, so two can be joined with +. A number has to be turned
// into text first, for example with std::to_string: text + 5 does not compile, but text += 65 does
// and appends the letter A. The pointer from c_str() stays valid while the program runs, since the
// strings are not modified, but it dangles when taken from a temporary such as txtCost + txtGold.
extern const std::string txtLoadingDataFail;
extern const std::string txtSkip;
extern const std::string txtSaving;
extern const std::string txtOperateSuccessSave;
extern const std::string txtSlotOverwriteWarn;
extern const std::string txtMapCannotSave;
extern const std::string txtMusicOffHint;
extern const std::string txtMusicOff;
extern const std::string txtIncreaseSpeed;
extern const std::string txtMusic;
extern const std::string txtEffect;
extern const std::string txtAutoHpRecover;
extern const std::string txtAutoMpRecover;
extern const std::string txtJoystickFloatingOff;
extern const std::string txtImageQuality;
extern const std::string txtOn;
extern const std::string txtOff;
extern const std::string txtGood;
extern const std::string txtBad;
extern const std::string txtSelectCharacter;
extern const std::string txtSelectSavedGame;
extern const std::string txtRecommendedLevel;
extern const std::string txtSpaceLevel;
extern const std::string txtTips;
extern const std::string txtAutoSaveSuccess;
extern const std::string txtAutoSaveFail;
extern const std::string txtOverwriteSave;
extern const std::string txtLoading;
extern const std::string txtDelete;

// Dialog words and general states
extern const std::string txtCancel;
extern const std::string txtYes;
extern const std::string txtNo;
extern const std::string txtConfirm;
extern const std::string txtReturn;
extern const std::string txtConfirmAsk;
extern const std::string txtFail;
extern const std::string txtNull;
extern const std::string txtLevelLower;
extern const std::string txtLV;
extern const std::string txtOpenNetwork;
extern const std::string txtFeatureNotOpen;
extern const std::string txtFunctionNotOpen;
extern const std::string txtNotOpenYet;
extern const std::string txtVersionNotOpen;

// Money, soul and loot
extern const std::string txtLost;
extern const std::string txtGain;
extern const std::string txtSoul;
// Has its own storage, so comparing addresses with txtSoul gives false although the contents are
// equal.
extern const std::string txtSoul2;
extern const std::string txtGold;
extern const std::string txtGold2;
extern const std::string txtDiamond;
extern const std::string txtLostSoul;
extern const std::string txtReceivedSoul;
extern const std::string txtCannotPickUpMore;
extern const std::string txtInsufficientGold;
extern const std::string txtInsufficientDiamonds;
extern const std::string txtCost;
extern const std::string txtUpdateReward;
extern const std::string txtRateUs;
extern const std::string txtTooMuchGold;

// Equipment slots, items, bag and selling
extern const std::string txtEnchantsLine;
// Supplies its own line break in front, as does txtRefineLine; callers should not add a second
// one.
extern const std::string txtSlotLine;
extern const std::string txtWeapon;
extern const std::string txtArmor1;
extern const std::string txtArmor2;
extern const std::string txtArmor3;
extern const std::string txtArmor4;
extern const std::string txtRing;
extern const std::string txtNecklace;
extern const std::string txtGuardianStone;
extern const std::string txtItem;
extern const std::string txtExcellent;
extern const std::string txtRefineLine;
extern const std::string txtAttack;
extern const std::string txtDefence;
extern const std::string txtCannotEquipClass;
extern const std::string txtLevelNotEnoughEquip;
extern const std::string txtAlreadyEquipped;
extern const std::string txtCannotSell;
extern const std::string txtEquipped;
extern const std::string txtCannotEnhance;
extern const std::string txtCannotEquip;
// The amount goes behind this text, whereas txtWarehouseRowAsk wants it in front. Check the start
// and end of a text before joining it to a number.
extern const std::string txtSoldSuccess;
extern const std::string txtItemValue;
extern const std::string txtSellConfirm;
extern const std::string txtPurchaseWeapon;
extern const std::string txtOpenChest;
extern const std::string txtChestLocked;
extern const std::string txtStoryItemsSealed;
extern const std::string txtGotReward;
extern const std::string txtBlessingBagEmpty;
extern const std::string txtHpFull;
extern const std::string txtMpFull;
extern const std::string txtHpPotionDelay;
extern const std::string txtMpPotionDelay;
extern const std::string txtBagFull;
extern const std::string txtBagFullBuyAsk;
extern const std::string txtBuyBagAsk;
extern const std::string txtBuySuccess;
extern const std::string txtAllBagsOpen;
extern const std::string txtPurchaseEquipped;
extern const std::string txtPackageFullWarn;
extern const std::string txtEquipGearsAsk;
extern const std::string txtNotActive;
extern const std::string txtActive;
extern const std::string txtSuccessfulPurchase;
extern const std::string txtCannotBuy;

// Refining, forging, enhancing and enchanting
extern const std::string txtNoMaterial;
// The three refining results tell the player how the level moved, so pick one after the new level
// is settled, not before.
extern const std::string txtRefineSuccess;
extern const std::string txtRefineFailKeep;
extern const std::string txtRefineFailDown;
extern const std::string txtRefineMax;
extern const std::string txtIronsmithLevelLow;
extern const std::string txtCraftingFail;
extern const std::string txtIronsmithLevel;
extern const std::string txtConsumeAsk;
extern const std::string txtEnhanceMax;
extern const std::string txtEnhance;
extern const std::string txtNext;
extern const std::string txtEnchantingSoon;
extern const std::string txtLv20Unlock;
extern const std::string txtLv25Unlock;
extern const std::string txtLv30Unlock;
extern const std::string txtEvolved;

// Attributes, skills and talents
extern const std::string txtResetPetPointsAsk;
extern const std::string txtPetPointsReset;
extern const std::string txtResetPetPoints;
extern const std::string txtTalent;
extern const std::string txtSkill;
extern const std::string txtAttributesMax;
extern const std::string txtSkillNotOpen;
extern const std::string txtNeedCharacterLevel;
extern const std::string txtResetSkillPointsAsk;
extern const std::string txtSkillPointsReset;
extern const std::string txtSkillNeedPoints;
extern const std::string txtResetAttrPointsAsk;
extern const std::string txtNotEnoughMana;
extern const std::string txtCurrentSkillDmg;
extern const std::string txtNextLevel;
extern const std::string txtCurrentLevel;
extern const std::string txtLevelLimited;
extern const std::string txtAddPoint;
extern const std::string txtLevelRequest;
extern const std::string txtPower;

// Pets
extern const std::string txtPetDeath;
extern const std::string txtPetOutOfChallenge;
extern const std::string txtMonsterDeath;
extern const std::string txtPetChallengeSuccess;
extern const std::string txtPetBattleFull;
extern const std::string txtSummonSuccess;
extern const std::string txtNotEnoughPetSoul;
extern const std::string txtLevelUp;
extern const std::string txtPetMaxLevel;
extern const std::string txtNotEnoughPieces;
extern const std::string txtPetPiecesSpendAsk;
// Ending of the sentence begun by txtPetPiecesSpendAsk. Shown alone it lacks both the reason and
// the price.
extern const std::string txtPetMaxLevelAsk;
extern const std::string txtNotEnoughPetPieces;

// Stages, challenges, death and revival
extern const std::string txtChallengeFail;
extern const std::string txtChallengeSuccessReceive;
extern const std::string txtChallengeSuccess;
extern const std::string txtFreeReviveAsk;
extern const std::string txtYouAlsoHave;
// Ending of the sentence begun by txtYouAlsoHave, with the number of revivals left between them.
// With none left, txtDiedReviveAsk or txtDiedSentToMap fits the situation instead.
extern const std::string txtReviveChancesAsk;
extern const std::string txtDiedSentToMap;
extern const std::string txtDiedReviveAsk;
extern const std::string txtStageTime;
extern const std::string txtSeconds;
extern const std::string txtReceivedExp;
extern const std::string txtReceivedGold;
extern const std::string txtReceivedSoulColon;
extern const std::string txtStageNotOpen;
extern const std::string txtEllite;
// Not the same bytes as txtEllite, so a label built from one is not found by searching for the
// other.
extern const std::string txtElite;
extern const std::string txtStoryLevelLocked;
extern const std::string txtTimesOver;
extern const std::string txtDeathPunishment;
extern const std::string txtLv100Gear;
extern const std::string txtDropPer10Level;
extern const std::string txtAlsoInChest;
extern const std::string txtRemainingTimes;
extern const std::string txtNoTimeLeft;
extern const std::string txtAlreadyInTrial;
extern const std::string txtDoubleReward;
extern const std::string txtOpenDreamlandAsk;
extern const std::string txtReturnCityAsk;
extern const std::string txtReturnCityFree;

// Tasks, achievements, daily and online rewards
extern const std::string txtNoMission;
extern const std::string txtReached;
extern const std::string txtNotReached;
extern const std::string txtAchievementPoints;
extern const std::string txtObjectives;
extern const std::string txtDescription;
extern const std::string txtMissionRewards;
extern const std::string txtMissionGold;
extern const std::string txtMissionDiamond;
extern const std::string txtTryTomorrow;
extern const std::string txtRewardsAlreadyTaken;
extern const std::string txtDailyRewardsOk;
extern const std::string txtRequestComplete;
extern const std::string txtOnlineRewards;
extern const std::string txtRewardNotMet;
extern const std::string txtOfflineRewardOk;

// Warehouse
extern const std::string txtWarehouseRowAsk;
extern const std::string txtWarehouseExpanded;
extern const std::string txtWarehouseFull;

// Skill cards
extern const std::string txtCardFullAsk;
extern const std::string txtHighGradeCardAsk;
extern const std::string txtCardName;
extern const std::string txtCardClass;
extern const std::string txtCardAttr;
extern const std::string txtWind;
extern const std::string txtWater;
extern const std::string txtFire;
extern const std::string txtEarth;
extern const std::string txtEnergy;
extern const std::string txtCardSkill;
extern const std::string txtExp;
extern const std::string txtGainedExp;
extern const std::string txtExpToMax;
extern const std::string txtSkillUpChance;

// Unlocks bought with diamonds
extern const std::string txtBurstUnlockAsk;
// Same question as txtBurstUnlockAsk apart from the closing mark, so the two must not be told
// apart by their beginning.
extern const std::string txtBurstUnlockAsk2;
extern const std::string txtDoubleGoldAsk;

// Tutorial texts, English
extern const std::string txtTutEnterSkills;
extern const std::string txtTutMoveFinger;
extern const std::string txtTutConfirmShortcut;
extern const std::string txtTutPressSkillButtons;
extern const std::string txtTutEnterCrafting;
extern const std::string txtTutSelectCraftItem;
extern const std::string txtTutChooseCraft;
extern const std::string txtTutEnterItems;
extern const std::string txtTutSelectItem;
extern const std::string txtTutSelectEquip;
extern const std::string txtTutItemsWeapon;
extern const std::string txtTutSelectEnchants;

// Tutorial texts, Chinese
extern const std::string txtTutChooseScroll;
extern const std::string txtTutItemsChooseEquip;
extern const std::string txtTutOpenRefine;
extern const std::string txtTutChooseRefineStone;
extern const std::string txtTutEnterAttributes;
extern const std::string txtTutAddPoints;
extern const std::string txtTutMonsterName;
extern const std::string txtTutChallengeGold;
extern const std::string txtTutWinReward;
extern const std::string txtTutBattleScreen;
extern const std::string txtTutEnterSpirits;
extern const std::string txtTutSummonSpirit;
extern const std::string txtTutSpiritPoints;
extern const std::string txtTutSpiritFruit;

// First-battle tutorial
extern const std::string txtGuideMove;
// These texts name on-screen controls and rules such as rage and burst balls, so a change to the
// controls or the costs has to be carried over into the wording.
extern const std::string txtGuideAttack;
extern const std::string txtGuideSkill;
extern const std::string txtGuideHud;
extern const std::string txtGuideUltimate;
extern const std::string txtGuideBurst;

// Other texts
extern const std::string txtAmos;
extern const std::string txtNoFlightStory;

}  // namespace GameText
