/*
 * Lets the player browse pets nine to a page, summon them with souls or diamonds, and level up or
 * evolve the ones owned. doKey turns touches into codes and runs the matching action on
 * nSelectedPet; actions change the PetRecord and then call getPetInfo, which fills the cached
 * texts, icons and values that the drawing reads. isPetDetail switches both input and drawing
 * between the list and the detail page. Drawing is not passive: it counts down a pressed button
 * and posts its code back as a key. During the pet guide, guideStep replaces the normal input.
 */
#include "screens/UI_Pet.h"

#include <vector>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "objects/XPlayer.h"
#include "screens/GrowthLayout.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Task.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kClickSound = 57, kCelebrateSound = 65;
constexpr int kBack = -7, kCloseShow = 58, kGuideNext = 28;
// Slots use nine codes, 301 to 309, and pages four, 330 to 333. Both ranges end right before the
// next code in use, so a tenth slot or a fifth page would need new numbers.
constexpr int kFirstSlot = 301, kSummonSouls = 310, kSummonDiamonds = 311, kFirstPage = 330, kDetails = 334;
constexpr int kPose = 320, kLevelUp = 321, kMaxLevel = 335, kEvolve = 336;
constexpr int kPetUpsToday = 5;   // daily counter: pet level-ups and evolutions
constexpr int kDiamondsPerStar = 80;
constexpr int kActionAsk = 40;    // dialog action: the max-level question
const std::string kEvolved = "进化成功！";
const std::string kPercent = "%";

GTW::Vector* petTable() { return disp ? disp->vecPet : nullptr; }
int petCell(int row, int column) { return tableInt(petTable(), row, column); }

}  // namespace

UI_Pet* UI_Pet::getInstance(Games* game) {
    static UI_Pet* instance = new UI_Pet(game);
    return instance;
}

// Also covers a null catdisp, so code that has passed this test may use both catdisp and
// petRecords[row].
bool UI_Pet::validPet(int row) const { return catdisp && row >= 0 && row < PET_COUNT; }

// nSelectedPet is set before getPetInfo(0) because that method takes the shown values from the
// selected pet, not from its argument. nPressedCode -1 means that no button is waiting to act.
void UI_Pet::initPet() {
    nSelectedPet = 0;
    getPetInfo(0);
    nPressedCode = -1;
    isButtonPressed = 0;
    isPetDetail = 0;
    nPetPage = 0;
    isLoading = 0;
    judgePetIndxRed();
}

// Soul price of one level: column 11 times 1, 2 or 6 for evolution stage 0, 1 or 2. With 10 in the
// column, a level costs 10, then 20, then 60 souls. An invalid row or stage gives 0.
int UI_Pet::getNextLevelUsedSoul(int row) const {
    if (!validPet(row)) return 0;
    static const int kStageFactor[3] = {1, 2, 6};
    const int stage = catdisp->petRecords[row].nEvolve;
    return stage >= 0 && stage <= 2 ? petCell(row, 11) * kStageFactor[stage] : 0;
}

// Price of the next evolution, from the stage before it: column 10 times 2 at stage 0 and times 6
// after that. With 30 in the column the two evolutions cost 60 and 180 souls.
int UI_Pet::evolveSoulCost(int row) const {
    if (!validPet(row)) return 0;
    return petCell(row, 10) * (catdisp->petRecords[row].nEvolve == 0 ? 2 : 6);
}

// nCritBase is also the number of stars drawn, so a pet with 3 stars costs 3 * 80 = 240 diamonds,
// whatever level it has reached.
int UI_Pet::maxLevelCost(int row) const { return validPet(row) ? catdisp->petRecords[row].nCritBase * kDiamondsPerStar : 0; }

int UI_Pet::getPetStarColor(int star) {
    static const int kColours[6] = {0x5F321D, 0x077A22, 0x0057B0, 0xC100D8, 0xEE3E00, 0xFF0000};
    return star >= 0 && star <= 5 ? kColours[star] : 0xFFFFFF;
}

// Part n of a split text, counted from 0; a text with too few parts gives an empty string instead
// of reading past the vector.
static std::string nthPart(const std::string& text, char separator, int n) {
    std::vector<std::string> parts;
    Catdisp::splitString(text, separator, parts);
    return n < static_cast<int>(parts.size()) ? parts[n] : std::string();
}

// Column 0 holds the name and the description in one cell, split by a line break: part 0 is the
// name, part 1 the description.
std::string UI_Pet::getPetName(int row) const { return nthPart(tableText(petTable(), row, 0), '\n', 0); }
std::string UI_Pet::getPetDetailInfo(int row) const { return nthPart(tableText(petTable(), row, 0), '\n', 1); }
std::string UI_Pet::getPetSkillInfo(int row, bool first) const {
    return nthPart(tableText(petTable(), row, first ? 3 : 5), '/', 0);
}

// Refills everything the drawing caches. Texts, icons, rank pieces and the evolution price follow
// row, while the values and the name colour follow nSelectedPet, so set nSelectedPet first if both
// are to show the same pet. Call it again after any change to the pet's level, stage or ownership,
// or the screen keeps the old numbers.
void UI_Pet::getPetInfo(int row) {
    if (!validPet(row)) return;
    strPetName = getPetName(row);
    strPetDesc = getPetDetailInfo(row);
    // Order matters to the drawing: entry 0 is the large picture, 1 and 2 are the skill icons, 3
    // and 4 the icons of the attack and critical rows.
    static const int kIconColumns[5] = {12, 2, 4, 15, 16};
    for (int i = 0; i < 5; ++i) iconPieces[i] = petCell(row, kIconColumns[i]);
    // Wraps a skill text to a width of 350 and keeps at most five lines, dropping the rest; count
    // tells the drawing how many entries are valid, since older lines beyond it stay in the array.
    auto wrap = [&](const std::string& text, std::string* lines, int& count) {
        std::vector<std::string> parts;
        catdisp->splitString(text, 350, false, 0, false, parts);
        count = 0;
        for (const std::string& p : parts)
            if (count < 5) lines[count++] = p;
    };
    strSkill1 = getPetSkillInfo(row, true);
    strSkill2 = getPetSkillInfo(row, false);
    wrap(strSkill1, skill1Lines, nSkill1Lines);
    wrap(strSkill2, skill2Lines, nSkill2Lines);
    nRankPieces = petCell(row, 13);
    const int p = nSelectedPet;
    if (validPet(p)) {
        // Entries 0 to 3 are the current values and 4 to 7 the next ones in the same order, so the
        // next value of entry i is entry 4 + i. drawDetail relies on this.
        shownValues[0] = catdisp->getPetAttack(p);
        shownValues[1] = catdisp->getPetCrital(p);
        shownValues[2] = catdisp->getPetSkillDmg(p);
        shownValues[3] = catdisp->getPetDefDmg(p);
        shownValues[4] = catdisp->getPetNextAttack(p);
        shownValues[5] = catdisp->getPetNextCri(p);
        shownValues[6] = catdisp->getPetNextSkillDmg(p);
        shownValues[7] = catdisp->getPetNextDefDmg(p);
        nNameColour = getPetStarColor(catdisp->petRecords[p].nCritBase);
    }
    nEvolveSoulCost = evolveSoulCost(row);
}

// Column 11 counts for the dots whatever the pet's stage.
void UI_Pet::judgePetIndxRed() {
    if (!catdisp) return;
    // A page is red when at least one of its pets can be summoned with souls or levelled up. Page
    // 2 covers rows 18 to 26, and the bound on PET_COUNT cuts a page that is not full. The result
    // is cached, so it has to be judged again after souls or levels change.
    for (int page = 0; page < 4; ++page) {
        isPageRed[page] = 0;
        for (int i = 9 * page; i < 9 * page + 9 && i < PET_COUNT; ++i) {
            const PetRecord& p = catdisp->petRecords[i];
            const bool ready = p.isOwned ? p.nSouls >= petCell(i, 11) && p.nLevel < PET_MAX_LEVEL
                                         : p.nSouls >= petCell(i, 10);
            if (ready) isPageRed[page] = 1;
        }
    }
}

void UI_Pet::startPose() { ++nPoseCount; }

// Common end of both ways to summon. It checks nothing and takes no payment: the caller has
// already done both, so the AutoSave here stores the payment and the new pet together.
void UI_Pet::summonEffect() {
    PetRecord& p = catdisp->petRecords[nSelectedPet];
    p.isOwned = 1;
    catdisp->setPetAttack(nSelectedPet);
    CommonAnimation::flashString(GameText::txtSummonSuccess, false);
    catdisp->AutoSave();
    isSummonShow = 1;
    catdisp->playSound(kCelebrateSound);
    // Refreshed before the next frame because the summon display shows the pet's attack and
    // critical values from the cache.
    getPetInfo(nSelectedPet);
    nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
}

bool UI_Pet::summonWithSouls() {
    if (!validPet(nSelectedPet) || catdisp->petRecords[nSelectedPet].isOwned) return false;
    PetRecord& p = catdisp->petRecords[nSelectedPet];
    // The same column 10 that the list shows after the slash; having exactly that many souls is
    // enough.
    const int price = petCell(nSelectedPet, 10);
    if (p.nSouls < price) {
        CommonAnimation::flashString(GameText::txtNotEnoughPetSoul, false);
        return false;
    }
    p.nSouls -= price;
    summonEffect();
    return true;
}

bool UI_Pet::summonWithDiamonds() {
    if (!validPet(nSelectedPet) || catdisp->petRecords[nSelectedPet].isOwned) return false;
    // Column 21 is the diamond price, the one drawList prints on the button.
    const int price = petCell(nSelectedPet, 21);
    if (catdisp->nDiamond < price) {
        CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
        return false;
    }
    catdisp->nDiamond -= price;
    summonEffect();
    return true;
}

// Level-ups and evolutions save at once: souls and levels live in the game
// slot, which is otherwise written only when the screen is left.
bool UI_Pet::levelUp() {
    if (!validPet(nSelectedPet)) return false;
    PetRecord& p = catdisp->petRecords[nSelectedPet];
    if (!p.isOwned) {
        CommonAnimation::flashString(GameText::txtNotOpenYet, false);
        return false;
    }
    // At the top level the call ends before any price is worked out, so no souls are taken and no
    // question is asked.
    if (p.nLevel > PET_MAX_LEVEL - 1) {
        CommonAnimation::flashString(GameText::txtPetMaxLevel, false);
        return false;
    }
    // Worked out again from the record instead of trusting the cached price, which may belong to
    // another pet selected earlier.
    nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
    // Too few souls lead to an offer of the top level for diamonds. Nothing is bought here: the
    // question goes out with action kActionAsk and the method returns false with the pet
    // unchanged.
    if (p.nSouls < nLevelSoulCost) {
        nMaxLevelCost = maxLevelCost(nSelectedPet);
        const std::string text = "Not enough pet pieces, do you want to spend" + std::to_string(nMaxLevelCost) +
                                 GameText::txtPetMaxLevelAsk;
        Dialog* dialog = Dialog::getInstance(games);
        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kActionAsk);
        dialog->ask(text, 0);
        return false;
    }
    // doKey uses up its next ten calls counting this down, so a held or repeated touch cannot pay
    // for a second level at once.
    nActionCooldown = 10;
    p.nSouls -= nLevelSoulCost;
    catdisp->setPetLevelUpgrade(nSelectedPet);
    getPetInfo(nSelectedPet);
    // getPetInfo renews the evolution price but not the level price, so that one is renewed
    // separately.
    nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
    ++catdisp->nDailyTaskCount[kPetUpsToday];
    startPose();
    catdisp->AutoSave();
    return true;
}

// The top level saves at once, like the same purchase through the question.
bool UI_Pet::buyMaxLevel() {
    if (!validPet(nSelectedPet)) return false;
    PetRecord& p = catdisp->petRecords[nSelectedPet];
    // Stops a pet already at the top level from being charged again. This and a lack of diamonds
    // both return false without a message.
    if (p.nLevel > PET_MAX_LEVEL - 1) return false;
    const int price = maxLevelCost(nSelectedPet);
    if (catdisp->nDiamond < price) return false;
    catdisp->nDiamond -= price;
    // The level is raised before setPetMaxLevelData runs, the same order as in guide step 8, and
    // getPetInfo follows so that the cache takes the finished record.
    p.nLevel = PET_MAX_LEVEL;
    catdisp->setPetMaxLevelData(nSelectedPet);
    getPetInfo(nSelectedPet);
    catdisp->AutoSave();
    return true;
}

// The gacha is shown at the device's resolution; coming back, the pet screen
// takes the screens' own scale again rather than a fixed 800 x 480.
void UI_Pet::returnFromGacha() {
    // Undoes what evolve set up when it sent the player to the gacha: the return status is cleared
    // and the status goes back to GS_UI_PET. initPet starts the screen afresh, so the player lands
    // on the list with pet 0 selected, not on the pet that was to evolve.
    if (!games || !catdisp) return;
    catdisp->nShortcutReturnStatus = 0;
    games->setUIScale();
    initPet();
    games->setStatus(GS_UI_PET);
}

bool UI_Pet::evolve() {
    if (!validPet(nSelectedPet)) return false;
    PetRecord& p = catdisp->petRecords[nSelectedPet];
    // Evolution needs the top level and is possible from stages 0 and 1, which makes stage 2 the
    // last.
    if (p.nEvolve > 1 || p.nLevel < PET_MAX_LEVEL) return false;
    nEvolveSoulCost = evolveSoulCost(nSelectedPet);
    // With too few souls the player goes to the gacha to get more. The return status is stored
    // before the switch, and the scale is set to the device's own size for that screen. The pet
    // keeps its souls and its stage.
    if (p.nSouls < nEvolveSoulCost) {
        CommonAnimation::flashString(GameText::txtNotEnoughPetPieces, false);
        catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_PET);
        UI_GAMBLE::getInstance(games)->initGambel();
        games->setStatus(GS_UI_GAMBLE);
        games->setScaleScreen(static_cast<float>(catdisp->nScreenWidth), static_cast<float>(catdisp->nScreenHeight));
        games->isUIOpen = 1;
        return false;
    }
    nActionCooldown = 10;
    // The price was taken from the old stage, so it is paid before nEvolve goes up; worked out
    // afterwards, the first evolution would cost the factor 6 instead of 2.
    p.nSouls -= nEvolveSoulCost;
    ++p.nEvolve;
    // The pet starts over at level 1 with all four step counters at 1. Its stars stay, and each
    // further level now costs more souls through the stage factor.
    p.nLevel = 1;
    p.nSkillLv = p.nDefLv = p.nAttackLv = p.nCritLv = 1;
    getPetInfo(nSelectedPet);
    nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
    ++catdisp->nDailyTaskCount[kPetUpsToday];
    CommonAnimation::flashString(kEvolved, false);
    startPose();
    catdisp->AutoSave();
    return true;
}

// Both prices on the detail page come from the cache: getPetInfo renews the one for evolution, the
// last line the one for a level.
void UI_Pet::openDetail() {
    isPetDetail = 1;
    getPetInfo(nSelectedPet);
    nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
}

// Runs steps 2 to 9 of the pet guide, each with a single touch area taken from kAnchors[step - 2];
// step 5, for example, uses {38, 9}, the details button. A touch elsewhere does nothing. The
// switch works on the step as it was on entry, although nGuideStep has already moved on by then.
void UI_Pet::guideStep(int packedTouch) {
    XPlayer* hero = games->player;
    const int step = hero->nGuideStep;
    static const int kAnchors[8][2] = {{4, 11}, {38, 0}, {57, 1}, {38, 9}, {7, 10}, {38, 15}, {38, 18}, {7, 19}};
    if (step < 2 || step > 9) return;
    if (step >= 4) catdisp->clearKey();
    Catdisp::ClearPointerRect();
    growth::rect(catdisp, 0, growth::anchor(catdisp, kAnchors[step - 2][0], kAnchors[step - 2][1]), 100, 100,
                 kGuideNext);
    if (packedTouch == 0 || commandAt(packedTouch) != kGuideNext) return;
    // Step 9 is left out because it ends the guide and sets nGuideStep to 0 itself.
    if (step <= 8) {
        catdisp->playSound(kClickSound);
        ++hero->nGuideStep;
    }
    PetRecord& first = catdisp->petRecords[0];
    switch (step) {
    case 3:
        isSummonShow = 1;
        catdisp->playSound(kCelebrateSound);
        // The guide gives pet 0 without taking souls or diamonds.
        first.isOwned = 1;
        getPetInfo(0);
        nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
        hero->nGuideDelay = 20;
        break;
    case 4:
        isSummonShow = 0;
        judgePetIndxRed();
        isPetDetail = 0;
        break;
    case 5:
        isPetDetail = 1;
        getPetInfo(0);
        nLevelSoulCost = getNextLevelUsedSoul(nSelectedPet);
        break;
    case 7:
        // The guided level-up takes all the souls of pet 0, whatever the table price, and raises
        // the level and the attack step by one.
        first.nSouls = 0;
        ++first.nLevel;
        ++first.nAttackLv;
        getPetInfo(0);
        break;
    case 8:
        // The guided top level costs no diamonds, unlike buyMaxLevel.
        first.nLevel = PET_MAX_LEVEL;
        catdisp->setPetMaxLevelData(0);
        getPetInfo(nSelectedPet);
        break;
    case 9:
        // Closes the screen and hands over to the next part of the guide: the pet flag goes down,
        // the stage flag goes up and the steps start again from 0.
        ExitGameUI();
        games->isUIOpen = 0;
        hero->isGuidePet = 0;
        games->isGuideInputLock = 1;
        hero->isGuideStagePet = 1;
        hero->nGuideStep = 0;
        break;
    default: break;
    }
}

// Goes back one level: from the detail page to the list, and from the list to the daily tasks if
// the player came from there, otherwise out of the screens.
void UI_Pet::back() {
    if (isPetDetail) {
        // Levels and souls may have changed on the detail page, so the page dots are judged again
        // before the list is shown.
        judgePetIndxRed();
        isPetDetail = 0;
        isSummonShow = 0;
    } else {
        isSummonShow = 0;
        if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
            catdisp->nShortcutReturnStatus = 0;
            games->setStatus(GS_UI_TASK);
            UI_Task::getInstance(games)->initDaily();
        } else {
            games->isUIOpen = 0;
            ExitGameUI();
            games->judgeTaskComplete();
            if (games->player) {
                games->player->judgeRedPoint(3);
                games->player->judgeRedPoint(5);
            }
            catdisp->AutoSave();
        }
    }
    Catdisp::ClearPointerRect();
    catdisp->clearKey();
}

// The early returns form an order of priority: the opening animation, a button shown pressed, the
// pause after an upgrade and the guide each keep input from whatever comes below them.
void UI_Pet::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || !games->player) return;
    Catdisp::ClearPointerRect();
    if (isFadeIn) {
        tickOpening();
        return;
    }
    // The drawing counts this timer down, not doKey; until it reaches 0, input is ignored.
    if (nPressTimer > 0) return;
    if (nActionCooldown > 0) {
        --nActionCooldown;
        return;
    }
    XPlayer* hero = games->player;
    if (hero->nGuideDelay > 0) --hero->nGuideDelay;
    if (hero->isGuidePet) {
        guideStep(packedTouch);
        return;
    }
    int code = key;
    if (packedTouch != 0) {
        // A touch counts only when the delay shared through games has run out, and it then sets
        // the delay to 8, so one long press is not read as many.
        if (games->nTouchDelay != 0) return;
        games->nTouchDelay = 8;
        Catdisp* c = catdisp;
        // The areas follow what drawList shows: an unowned pet has the two summon buttons, an
        // owned one the details button.
        const bool owned = validPet(nSelectedPet) && c->petRecords[nSelectedPet].isOwned;
        if (!isPetDetail) {
            growth::rect(c, 0, growth::anchor(c, 4, 2), 60, 60, kBack);
            if (!owned) {
                growth::rect(c, 1, growth::anchor(c, 38, 0), 150, 70, kSummonSouls);
                growth::rect(c, 2, growth::anchor(c, 38, 1), 150, 70, kSummonDiamonds);
            }
            for (int s = 0; s < 9; ++s) growth::rect(c, 3 + s, growth::anchor(c, 4, 11 + s), 120, 110, kFirstSlot + s);
            for (int t = 0; t < 4; ++t) growth::rect(c, 13 + t, growth::anchor(c, 9, 2 * t), 60, 60, kFirstPage + t);
            if (owned) growth::rect(c, 17, growth::anchor(c, 38, 10), 150, 60, kDetails);
            // Uses index 0 again, so the close button takes the place of the back button while the
            // summon display is up.
            if (isSummonShow) growth::rect(c, 0, growth::anchor(c, 57, 1), 120, 60, kCloseShow);
        } else {
            const int level = validPet(nSelectedPet) ? c->petRecords[nSelectedPet].nLevel : 0;
            growth::rect(c, 1, growth::anchor(c, 4, 2), 60, 60, kBack);
            growth::rect(c, 2, growth::anchor(c, 7, 20), 200, 200, kPose);
            // Index 3 is level-up below the top level and evolution at it, matching the buttons of
            // drawDetail. The area stays at the last stage too, where evolve refuses by itself.
            if (level < PET_MAX_LEVEL) {
                growth::rect(c, 3, growth::anchor(c, 38, 15), 130, 72, kLevelUp);
                growth::rect(c, 4, growth::anchor(c, 38, 18), 130, 72, kMaxLevel);
            } else {
                growth::rect(c, 3, growth::anchor(c, 38, 21), 150, 72, kEvolve);
            }
        }
        code = commandAt(packedTouch);
    }
    if (code == 0) return;
    catdisp->playSound(kClickSound);
    // Summon and details buttons show pressed for 10 frames, then act when
    // their code comes back as a key.
    const bool pressedKind = code == kSummonSouls || code == kSummonDiamonds || code == kDetails;
    if (code == kDetails) isSummonShow = 0;
    if (pressedKind && nPressedCode == -1) {
        isButtonPressed = 1;
        nPressTimer = 10;
        nPressedCode = code;
        return;
    }
    if (pressedKind) {
        // Second pass of a pressed button: the waiting code is dropped and the posted key cleared,
        // so the action runs once and the button can be pressed again.
        nPressedCode = -1;
        catdisp->nKeyCode = 0;
    }
    if (code >= kFirstPage && code <= kFirstPage + 3) {
        // Turning the page leaves nSelectedPet alone, so the side panel goes on showing the pet
        // chosen before.
        nPetPage = code - kFirstPage;
    } else if (code >= kFirstSlot && code <= kFirstSlot + 8) {
        // Slot codes count within the page: on page 2, code 304 is pet 9 * 2 + 3 = 21. Slots past
        // the last pet are ignored below.
        const int pet = 9 * nPetPage + code - kFirstSlot;
        if (pet >= PET_COUNT) return;
        // The first touch on a pet selects it; touching the selected pet again opens its details,
        // provided it is owned.
        if (pet != nSelectedPet) {
            nSelectedPet = pet;
            getPetInfo(pet);
        } else if (catdisp->petRecords[pet].isOwned) {
            openDetail();
        }
    } else if (code == kSummonSouls) {
        summonWithSouls();
    } else if (code == kSummonDiamonds) {
        summonWithDiamonds();
    } else if (code == kDetails) {
        if (validPet(nSelectedPet) && catdisp->petRecords[nSelectedPet].isOwned) openDetail();
    } else if (code == kCloseShow) {
        isSummonShow = 0;
        judgePetIndxRed();
        isPetDetail = 0;
    } else if (code == kPose) {
        startPose();
    } else if (code == kLevelUp) {
        levelUp();
    } else if (code == kMaxLevel) {
        buyMaxLevel();
    } else if (code == kEvolve) {
        evolve();
    } else if (code == kBack) {
        back();
    }
}

// Each star is a pair of pieces, 2k and 2k + 1. Odd and even counts use different frames, so 3
// stars are pieces 0 to 5 of frame 36. At most six are drawn.
void UI_Pet::drawStars(GTW::Graphics* g, int x, int y, int star) {
    for (int k = 0; k < star && k < 6; ++k) {
        growth::pieceAt(catdisp, g, x, y, star % 2 == 0 ? 35 : 36, 2 * k, 60);
        growth::pieceAt(catdisp, g, x, y, star % 2 == 0 ? 35 : 36, 2 * k + 1, 60);
    }
}

// The top level has a piece of its own in place of the number.
void UI_Pet::drawLevel(GTW::Graphics* g, int x, int y, int level) {
    if (level >= PET_MAX_LEVEL) growth::pieceAt(catdisp, g, x, y, 14, 15, 2);
    else growth::digits(catdisp, g, x, y, level);
}

void UI_Pet::drawSlot(GTW::Graphics* g, int s, int counter) {
    Catdisp* c = catdisp;
    const growth::Point a = growth::anchor(c, 4, 11 + s);
    if (!a.ok) return;
    const int i = 9 * nPetPage + s;
    // While the guide locks input, the selection frame and the red dots stay hidden.
    const bool guide = games->isGuideInputLock != 0;
    if (i == nSelectedPet && !guide) growth::pieceAt(c, g, a.x, a.y, 34, (counter / 2) % 4, 60);
    // A slot past the last pet gets a placeholder and returns here, before petRecords is read out
    // of range.
    if (i >= PET_COUNT) {
        growth::pieceAt(c, g, a.x, a.y - 2, 41, 29, 60);
        growth::pieceAt(c, g, a.x, a.y - 2, 41, 32, 60);
        return;
    }
    const PetRecord& p = c->petRecords[i];
    const int frame = p.isOwned ? 41 : 42;
    growth::pieceAt(c, g, a.x, a.y - 2, frame, 29, 60);
    growth::pieceAt(c, g, a.x, a.y - 2, frame, p.nPetValue12, 60);
    if (!p.isOwned) {
        // The same tests as in judgePetIndxRed, but made each frame, so a slot's dot follows the
        // souls at once while the page dot waits for the next judging.
        if (p.nSouls >= petCell(i, 10) && !guide) growth::redDot(c, g, a.x + 30, a.y - 30, counter);
    } else {
        growth::pieceAt(c, g, a.x - 40, a.y - 40, 14, 14, 2);
        drawLevel(g, a.x - 15, a.y - 40, p.nLevel);
        if (p.nSouls >= petCell(i, 11) && p.nLevel < PET_MAX_LEVEL && !guide)
            growth::redDot(c, g, a.x + 30, a.y - 30, counter);
        if (p.nEvolve > 0) growth::text(c, g, "+" + std::to_string(p.nEvolve), a.x + 15, a.y, 18, 0xFFFFFF,
                                        GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    }
    drawStars(g, a.x, a.y + 35, p.nCritBase);
}

// Second half of the press started in doKey. The pressed button must go on being drawn, because
// the timer runs down only here and doKey ignores input until it has. From 10, the tenth draw
// reaches 0, releases the button and posts its code as the key.
void UI_Pet::pressedPiece(GTW::Graphics* g, int code, int normal, int pressed) {
    const bool down = isButtonPressed && nPressedCode == code;
    growth::piece(catdisp, g, 38, down ? pressed : normal);
    if (down && nPressTimer > 0 && --nPressTimer == 0) {
        isButtonPressed = 0;
        catdisp->nKeyCode = code;
    }
}

void UI_Pet::drawList(GTW::Graphics* g, int counter) {
    Catdisp* c = catdisp;
    const growth::Point dia = growth::anchor(c, 4, 3), gold = growth::anchor(c, 4, 5);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    for (int t = 0; t < 4; ++t) {
        // Each tab has two pieces, normal and chosen: tab 1 is piece 2, or 3 when its page is
        // open. Its anchor stays at 2t either way.
        growth::piece(c, g, 9, t == nPetPage ? 2 * t + 1 : 2 * t);
        const growth::Point tab = growth::anchor(c, 9, 2 * t);
        if (isPageRed[t] && tab.ok) growth::redDot(c, g, tab.x + 20, tab.y - 20, counter);
    }
    for (int s = 0; s < 9; ++s) drawSlot(g, s, counter);
    if (!validPet(nSelectedPet)) return;
    const PetRecord& p = c->petRecords[nSelectedPet];
    const growth::Point name = growth::anchor(c, 4, 32);
    if (name.ok) growth::text(c, g, strPetName, name.x, name.y, 20, nNameColour, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    const growth::Point big = growth::anchor(c, 4, 20);
    if (big.ok) {
        growth::pieceAt(c, g, big.x, big.y - 2, p.isOwned ? 41 : 42, 29, 60);
        growth::pieceAt(c, g, big.x, big.y - 2, p.isOwned ? 41 : 42, iconPieces[0], 60);
        drawStars(g, big.x, big.y + 35, p.nCritBase);
    }
    const growth::Point atk = growth::anchor(c, 4, 25), crit = growth::anchor(c, 4, 26);
    if (atk.ok) growth::digits(c, g, atk.x + 50, atk.y - 8, shownValues[0]);
    if (crit.ok) growth::digits(c, g, crit.x + 50, crit.y - 8, shownValues[1]);
    const int topLeft = GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT;
    for (int k = 0; k < 2; ++k) {
        const growth::Point sk = growth::anchor(c, 4, 21 + k);
        if (!sk.ok) continue;
        growth::pieceAt(c, g, sk.x, sk.y, 46, iconPieces[1 + k], 60);
        const std::string* lines = k == 0 ? skill1Lines : skill2Lines;
        const int n = k == 0 ? nSkill1Lines : nSkill2Lines;
        // The counts guard the line arrays, which can hold old text past them; the panel has room
        // for two lines.
        if (n > 0) growth::text(c, g, lines[0], sk.x + 50, sk.y - 25, 16, 0x5F321D, topLeft);
        if (n > 1) growth::text(c, g, lines[1], sk.x + 50, sk.y, 16, 0x5F321D, topLeft);
    }
    if (!p.isOwned) {
        pressedPiece(g, kSummonSouls, 2, 0);
        growth::piece(c, g, 38, 4);
        const growth::Point souls = growth::anchor(c, 38, 4);
        if (souls.ok)
            drawAttribute(g, souls.x - 20, souls.y - 8,
                          std::to_string(p.nSouls) + "/" + std::to_string(petCell(nSelectedPet, 10)), 14, 10);
        growth::piece(c, g, 38, 6);
        pressedPiece(g, kSummonDiamonds, 3, 1);
        growth::piece(c, g, 38, 5);
        const growth::Point dias = growth::anchor(c, 38, 5);
        if (dias.ok) growth::digits(c, g, dias.x - 20, dias.y - 8, petCell(nSelectedPet, 21));
        growth::piece(c, g, 38, 7);
    } else {
        pressedPiece(g, kDetails, 9, 8);
        growth::piece(c, g, 38, 10);
    }
    // Drawn last so that the dark layer and the summon display cover the whole list.
    if (isSummonShow) {
        g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
        // The last argument grows by 2 with each count and wraps at 360, so the effect repeats
        // every 180 counts.
        growth::pieceAt(c, g, c->nScreenWidth / 2, c->nScreenHeight / 2, 19, 0, 2, 255, (2 * counter) % 360);
        growth::piece(c, g, 57, -1);
        const growth::Point lv = growth::anchor(c, 57, 6);
        if (lv.ok) drawLevel(g, lv.x + 12, lv.y - 8, p.nLevel);
        for (int r = 0; r < nRankPieces && r < 10; ++r) growth::piece(c, g, 58, r);
        const growth::Point a2 = growth::anchor(c, 57, 4), c2 = growth::anchor(c, 57, 5);
        if (a2.ok) growth::digits(c, g, a2.x + 50, a2.y - 8, shownValues[0]);
        if (c2.ok) growth::digits(c, g, c2.x + 50, c2.y - 8, shownValues[1]);
    }
}

void UI_Pet::drawDetail(GTW::Graphics* g, int counter) {
    Catdisp* c = catdisp;
    if (!validPet(nSelectedPet)) return;
    const PetRecord& p = c->petRecords[nSelectedPet];
    g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
    growth::piece(c, g, 7, -1);
    const growth::Point dia = growth::anchor(c, 7, 2), gold = growth::anchor(c, 7, 4);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    const growth::Point lv = growth::anchor(c, 7, 34);
    if (lv.ok) drawLevel(g, lv.x + 12, lv.y - 8, p.nLevel);
    for (int r = 0; r < nRankPieces && r < 10; ++r) growth::piece(c, g, 44, r);
    const growth::Point desc = growth::anchor(c, 7, 24);
    if (desc.ok) growth::text(c, g, strPetDesc, desc.x - 15, desc.y - 10, 18, nNameColour, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
    const int topLeft = GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT;
    // One value row of the page: valueIndex picks the current value and, at 4 + valueIndex, the
    // next one; steps is how many pieces of the bar are filled.
    struct Row {
        int anchor, icon, valueIndex, bar, steps;
        const char* label;
    };
    const Row rows[2] = {{10, iconPieces[3], 0, 11, p.nAttackLv, "Normal Attack："},
                         {9, iconPieces[4], 1, 12, p.nCritLv, "Critical："}};
    for (const Row& r : rows) {
        const growth::Point a = growth::anchor(c, 7, r.anchor);
        if (!a.ok) continue;
        growth::pieceAt(c, g, a.x, a.y, 9, r.icon, 2);
        growth::text(c, g, r.label, a.x + 100, a.y - 30, 18, 0x5F321D, topLeft);
        growth::digits(c, g, a.x + 100, a.y + 10, shownValues[r.valueIndex]);
        // A next value of -1 means there is none, so the arrow and the second number are left out.
        if (shownValues[4 + r.valueIndex] != -1) {
            growth::pieceAt(c, g, a.x + 200, a.y + 18, (counter / 3) % 8, -1, 34);
            growth::digits(c, g, a.x + 250, a.y + 10, shownValues[4 + r.valueIndex]);
        }
        const growth::Point bar = growth::anchor(c, 7, r.bar);
        // Bar pieces are numbered from 1 and stop at 10, even if the step counter is higher.
        for (int k = 1; k <= r.steps && k <= 10 && bar.ok; ++k) growth::pieceAt(c, g, bar.x, bar.y, 45, k, 60);
    }
    // The two skills: icon, step bar, two text lines and the value with its next value.
    const growth::Point critRow = growth::anchor(c, 7, 9);
    // k = 0 is the first skill with nSkillLv and values 2 and 6; k = 1 is the second with nDefLv
    // and values 3 and 7.
    for (int k = 0; k < 2 && critRow.ok; ++k) {
        const growth::Point icon = growth::anchor(c, 7, k == 0 ? 8 : 7);
        const growth::Point bar = growth::anchor(c, 7, k == 0 ? 14 : 13);
        if (!icon.ok || !bar.ok) continue;
        growth::pieceAt(c, g, icon.x, icon.y, 46, iconPieces[1 + k], 60);
        const int steps = k == 0 ? p.nSkillLv : p.nDefLv;
        for (int s = 1; s <= steps && s <= 10; ++s) growth::pieceAt(c, g, bar.x, bar.y, 45, s, 60);
        const std::string* lines = k == 0 ? skill1Lines : skill2Lines;
        const int n = k == 0 ? nSkill1Lines : nSkill2Lines;
        // Texts line up with the critical row in x but follow the skill's own bar in y.
        const int x = critRow.x + 100;
        if (n > 0) growth::text(c, g, lines[0], x, bar.y - 50, 18, 0x5F321D, topLeft);
        if (n > 1) growth::text(c, g, lines[1], x, bar.y - 30, 18, 0x5F321D, topLeft);
        growth::digits(c, g, x, bar.y, shownValues[2 + k]);
        // Only the first skill's value is a percentage. The sign is moved right by 10 for each
        // unit CalNum returns, so a result of 3 puts it at x + 30.
        if (k == 0)
            growth::text(c, g, kPercent, x + 10 * CalNum(shownValues[2]), bar.y + 8, 18, 0x5F321D,
                         GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
        if (shownValues[6 + k] != -1) {
            growth::pieceAt(c, g, x + 100, bar.y + 8, (counter / 3) % 8, -1, 34);
            growth::digits(c, g, x + 150, bar.y, shownValues[6 + k]);
        }
    }
    // Below the top level both the soul and the diamond button appear; at the top level the
    // evolution button takes their place, and at stage 2 there is nothing left to buy.
    if (p.nLevel < PET_MAX_LEVEL) {
        for (int k = 15; k <= 20; ++k) growth::piece(c, g, 38, k);
        const growth::Point s = growth::anchor(c, 38, 16), d = growth::anchor(c, 38, 19);
        if (s.ok) growth::text(c, g, std::to_string(p.nSouls) + "/" + std::to_string(nLevelSoulCost), s.x, s.y, 20,
                               0xFFFFFF, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
        if (d.ok) growth::text(c, g, std::to_string(maxLevelCost(nSelectedPet)), d.x, d.y, 20, 0xFFFFFF,
                               GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    } else if (p.nEvolve < 2) {
        for (int k = 21; k <= 23; ++k) growth::piece(c, g, 38, k);
        const growth::Point s = growth::anchor(c, 38, 22);
        if (s.ok) growth::text(c, g, std::to_string(p.nSouls) + "/" + std::to_string(nEvolveSoulCost), s.x, s.y, 20,
                               0xFFFFFF, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    }
    if (p.nEvolve > 0) {
        growth::piece(c, g, 38, 11);
        growth::piece(c, g, 38, 12);
        // Stage 1 shows piece 13 and stage 2 piece 14.
        growth::piece(c, g, 38, 12 + p.nEvolve);
    }
}

// While drawOpening reports that the opening is running, neither page is drawn, which matches
// doKey holding back input. The status counter passed on drives the animations of both pages.
void UI_Pet::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !g || !games) return;
    if (drawOpening(g, 4)) return;
    const int counter = games->statusRecord.words[0];
    if (isPetDetail) drawDetail(g, counter);
    else drawList(g, counter);
}
