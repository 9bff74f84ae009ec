/*
 * Builds the one shared copy of each string the header declares, as read-only objects that callers
 * reach by name, or by name and index. The include decides linkage: a const object at namespace
 * scope stays private to its file unless an extern declaration comes first, so without it other
 * files could not link to these names. In arrays the position carries the meaning, and several
 * arrays line up index by index. Single texts that start or stop abruptly are pieces to be joined
 * to a number or another text. Literals must be read and compiled as UTF-8.
 */
#include "canvas/GameText.h"

namespace GameText {

// Heroes and menus
const std::string strRoleName[3] = {
    "西罗",
    "辛蒂",
    "米娅",
};
const std::string strRoleDesc[3][5] = {
    {"以单手魔剑作为武器的", "魔法剑士，擅长高速的剑", "舞连击，身形敏捷，可以", "用魔法打击中距离的敌人", "机动性非常强大"},
    {"使用巨大斩剑的重装战士，", "攻击速度偏慢，可以正面", "对抗数倍于己的敌人，技", "能伤害强悍，机动性略差，", "受制于距离"},
    {"术式弓拥有傲人的远程", "优势，拥有各种特效的攻", "击弹药，机动能力卓越，", "一旦被靠近，则会陷入完", "全被动的境地"},
};
// Nothing but position tells these entries apart for code that acts on a chosen index, so a
// reordering here has to be matched wherever an index is given a meaning.
const std::string strPauseMenu[3] = {
    "选项",
    "帮助说明",
    "回主菜单",
};
// Twelve labels share one array, opposites such as 存放 (8) and 取出 (9) included. A menu that offers
// part of them has to map its row on screen to the index here. Inserting a label in the middle
// shifts the later ones by one, so a new label disturbs least at the end, with the bound raised in
// both files.
const std::string strItemMenu[12] = {
    "装备",
    "加点",
    "使用",
    "快捷",
    "精炼",
    "镶嵌",
    "附魔",
    "合成",
    "存放",
    "取出",
    "说明",
    "丢弃",
};

// Story and loading screen
const std::string strStoryIntro[10] = {
    "曾经的曾经…无数的曾经都埋没在时间的轮回中…",
    "让历史继续滚动的…是那无穷无尽的…改变之力…",
    "人类有了向梦想飞翔的翅膀",
    "百年编织之间，为了制约力量的过度使用，教导院应运而生",
    "知识化为火焰…",
    "科技铸造利剑…",
    "火与剑将地图染红…",
    "黑暗周而复始…",
    "命运齿轮…",
    "开始转动了…",
};
// Tips are complete sentences that need no joining. Entry 4 contains "100% energy": used as a
// printf format, "% e" is a valid conversion and would read a double that was not passed. Pass a
// tip as an argument to %s or as plain text. Valid indices are 0 to 12, so a random pick has to be
// reduced modulo 13, not by the size of another list.
const std::string strLoadingTip[13] = {
    "Levels will drop forging materials.",
    "Weapon status: attack, bleed, armor penetration, life steal.",
    " All pet pieces will drop in levels, can combine a powerful pet.",
    "Pets with different strategies according to different boss.",
    "When you get 100% energy, you can burst. You can stimulate 399% energy.",
    "Burst will increase your normal attack and skill power.",
    "Pets have active and passive skill.",
    "You can upgrade pets with their pieces.",
    "Forging advanced equipment and upgrading your pets will make the combat more simple",
    "You can get free diamond and double level reward with video ads.",
    "Each equipment is unique with random status.",
    "Enhance your equipments, get more status.",
    "The enhancing status depends on the level of the equipment.",
};
// File names, not display text, so they must match the resource names exactly, extension included.
// There are 3 pictures against 13 tips, so one random index cannot serve both lists.
const std::string strLoadingPic[3] = {
    "loading2.jpg",
    "loading3.jpg",
    "cover.jpg",
};
// One note per line, with its own closing punctuation. The bound is fixed at 7: an eighth note
// without raising it in both files fails to compile, while dropping a note and keeping the bound
// leaves an empty string at the end.
const std::string strUpdateNote[7] = {
    "增加了全新的冒险模式，英雄们的旅途更加丰富多彩；",
    "增加了新的稀有神之套装，可以从每日宝箱和冒险模式中获取；",
    "等级上限提升至120级；",
    "增加了gamecenter功能，可以上传成就和排行榜了;",
    "修复一些严重的bug；",
    "优化了游戏的平衡性；",
    "优化了看视频得奖励卡顿的问题；",
};

// Attributes and bonuses
const std::string strAttrShort[18] = {
    "ATK",
    "DEF",
    "DMG",
    "HP",
    "MP",
    "STR",
    "AGI",
    "STI",
    "WIZ",
    "CRI",
    "DOG",
    "STUN",
    "FRE",
    "AP",
    "BLE",
    "LS",
    "SLW",
    "MF",
};
// Not interchangeable with strAttrShort above. That list starts ATK, DEF, DMG, HP, while this one
// starts with HP and MP, then has four attributes in Chinese, and has no DMG entry. Index 0 is
// therefore ATK there and HP here. From CRI onward the two run in parallel but one apart: CRI is 9
// there and 8 here, MF is 17 there and 16 here. An index taken from one list needs converting
// before it is used on the other.
const std::string strAttrName[17] = {
    "HP",
    "MP",
    "力量",
    "敏捷",
    "体力",
    "智力",
    "ATK",
    "DEF",
    "CRI",
    "DOG",
    "STUN",
    "FRE",
    "AP",
    "dot",
    "LS",
    "SLW",
    "MF",
};
// Each entry carries its amount inside the text, so changing a bonus value elsewhere does not
// change what the player reads. Experience and gold come in two strengths side by side: 8 and 9
// are 5 and 10 percent experience, 10 and 11 are 5 and 10 percent gold. The percent sign is the
// full-width character, three bytes in UTF-8, which printf does not treat as a conversion.
const std::string strEquipBaseInfo[13] = {
    "增加10％伤害",
    "增加10％防御",
    "增加10％暴击",
    "增加10％破甲",
    "增加5％击晕",
    "增加10％冰冻",
    "增加20％流血",
    "增加5％闪避",
    "增加5％经验",
    "增加10％经验",
    "增加5％金钱",
    "增加10％金钱",
    "增加5％MF",
};
// A third attribute order, again with its own indices. HP is 2 here, against 3 in strAttrShort and
// 0 in strAttrName, and STUN (9) comes after LS (8) instead of before FRE. Keep the index together
// with the list it belongs to.
const std::string strStatusName[11] = {
    "ATK",
    "DEF",
    "HP",
    "CRI",
    "DOG",
    "BLE",
    "AP",
    "FRE",
    "LS",
    "STUN",
    "MF",
};
// Name and amount are one text, and two names occur twice with different amounts: HP is +50 at
// index 0 and +30 at index 4, ATK is +5 at index 1 and +3 at index 5. The index therefore
// identifies a bonus, while the attribute name alone does not.
const std::string strBonusText[8] = {
    "HP + 50",
    "ATK + 5",
    "DEF + 5",
    "RESIST + 5",
    "HP + 30",
    "ATK + 3",
    "CRI + 5",
    "DOG + 5",
};
// Most names end in a plus sign, ready for a value to follow, but "Reduce CD" (9) and the
// once-per-level revival (13) do not, so a value appended to them reads differently. "Dodge＋"
// stands at both 3 and 7, so a search by text stops at 3 and cannot reach 7; identify a talent by
// index. The plus is full-width in some entries and ASCII in others, which also matters to byte
// comparisons.
const std::string strTalentName[15] = {
    "Attack＋",
    "Skill Damage＋",
    "Critical＋",
    "Dodge＋",
    "HP +",
    "Critical Damage＋",
    "Reflect＋",
    "Dodge＋",
    "One Hit Kill Rate＋",
    "Reduce CD",
    "HP Recover/S +",
    "All Special Status＋",
    "Burst Time＋",
    "Rivive Once Each Level",
    "Fire Enchant Damage＋",
};
// First half of a sentence whose second half is in strTalentUnit at the same index. Index 2 gives
// "Each Level 2% Chance" followed by "Triple Attack". Neither half has a space at the join, so
// whoever puts them on one line has to supply it.
const std::string strTalentEffect[3] = {
    "Each Level Increase",
    "Each Level Reduce",
    "Each Level 2% Chance",
};
// Second halves for strTalentEffect: index 0 completes "Each Level Increase" with "1%Attack". The
// percent signs are ASCII, and "%A" is a floating-point conversion in printf, so these must not be
// used as a format string. The two arrays have to be reordered together.
const std::string strTalentUnit[3] = {
    "1%Attack",
    "1%Take Damage",
    "Triple Attack",
};
// Three names, the same length as strTalentEffect and strTalentUnit. The order fire, wind, thunder
// is part of the data, because the strings carry no other key.
const std::string strGodBlessName[3] = {
    "Fire God Power",
    "Wind God Blessing",
    "Thunder God Strength",
};

// Tasks
const std::string strMainTaskTitle[3] = {
    "Main Task 1：",
    "Main Task 2：",
    "Main Task 3：",
};
// Openings of a condition that still lack their object: "Player level reach" needs a level after
// it and "Have pet number" a count. They have no trailing space, so the join must add one.
const std::string strMainTaskCond[3] = {
    "First down",
    "Have pet number",
    "Player level reach",
};
const std::string strDailyTaskTitle[6] = {
    "Daily Task 1：",
    "Daily Task 2: ",
    "Daily Task 3：",
    "Daily Task 4：",
    "Daily Task 5：",
    "Daily Task 6：",
};
// Lines up with strDailyTaskTitle: index 1 gives "Daily Task 2: " and "Enhance an item". The title
// number is the index plus one and is written into the text, so moving a condition gives it a
// different task number. These conditions are complete, unlike the main-task ones.
const std::string strDailyTaskCond[6] = {
    "Gamble once",
    "Enhance an item",
    "add status once",
    "upgrade a skill once",
    "combine an item",
    "upgrade pet level once",
};

// Rewards and modes
const std::string strLotteryPrize[7] = {
    "1000",
    "3000",
    "神兵利器",
    "20000",
    "10000",
    "30000",
    "神秘大奖",
};
// Recommended levels 10, 40 and 80, in rising order. Entries 1 and 2 carry spaces around the text,
// which count towards its measured width and so shift centred text slightly. In strLotteryPrize
// above, entries 2 and 6 are names among plain numbers, so that list cannot be converted to
// amounts entry by entry: atoi would give 0 for those two.
const std::string strEndlessRecommend[3] = {
    "Recommend lv 10",
    " Recommend lv 40 ",
    " Recommend lv 80",
};
const std::string strEndlessAreaName[9] = {
    "A special Space",
    "Training Heroes",
    "Magic Power",
    "Very Dagerous",
    "Have Many Resource",
    "Mining",
    "Hope",
    "Champion",
    "Legend",
};
// Lower-case keys with underscores, unlike the display texts around them. Anything that matches
// them by text depends on the exact bytes, so do not translate or tidy them as if they were
// labels.
const std::string strRankBoardId[4] = {
    "rank_level",
    "rank_equip",
    "rank_wealth",
    "rank_fight",
};

// Equipment sets and enchanting
const std::string strSetBonus[10][3] = {
    {"2sets:+ 300hp ", "6sets:+50%critical damage", " "},
    {"2sets:+50% critical damage ", "6sets:super skill damage x3", "       cost 200% rage"},
    {"2sets:pet damage＋100%", "6sets: super skill damage x3", "       cost 200% rage "},
    {"2sets:+3 rage/s", "6sets:After taking damage       +15％attack", ""},
    {"2sets:stun+500", "6sets:critical damage+10%", ""},
    {"2sets:reduce 5 skill cd", "6sets:normal attack 20%chance       refresh skill cd", ""},
    {"2sets:+50%critical damage", "6sets:3%chance reduce", "      boss20%HP"},
    {"2sets:skill damage+20%", "6sets:3%chance reduce      boss20%HP", ""},
    {"2sets:+50%critical damage", "6sets: super skill damage x3", "       cost 200% rage "},
    {"2sets:skill damage+20%", "6sets: After taking damage       +15％attack", ""},
};
// Name and effect share one string, split by the first colon: "Swift:+Dodge" gives "Swift" and
// "+Dodge". Entry 17 has a space after its colon, which remains at the front of the effect if the
// text is cut there. Some effects contain an ASCII percent sign before a letter, as in
// "+%WeaponAttack", so treat them as text and not as a printf format. The curly apostrophe in
// entry 3 takes three bytes.
const std::string strEnchantName[18] = {
    "FirePower:+FireDamage",
    "IcePower:+IceDamage",
    "ThunderPower:+ThunderDamage",
    "Jones’Heart:+MF",
    "GreedyEyes:+GoldDropRate",
    "Rage:+RageRecover",
    "Buther:+Bleed",
    "Icy:+Freeze",
    "Sharp:+%WeaponAttack",
    "TrollBlood:Less Hp, More Atk",
    "GiantBlood:+HP",
    "Phoneix:+%HP Recover",
    "Swift:+Dodge",
    "Slash:+Critical",
    "Leather:+Absolute Dodge",
    "Hard:+Defense",
    "Blood:+LifeSteal",
    "MedusaKiss: Petrified target. Reduce DEF",
};
// The three classes are listed twice, so entries i and i + 3 have equal text. Index 4 reads "CLASS
// II", the same as index 4 % 3 = 1. Going back from the text to an index is therefore ambiguous.
const std::string strEnchantClass[6] = {
    "CLASS I",
    "CLASS II",
    "CLASS III",
    "CLASS I",
    "CLASS II",
    "CLASS III",
};
// Lines of one help page, meant to be read from top to bottom. Entries 4 and 5 form a single
// remark about MedusaKiss spread over two lines, and their leading space belongs to the text.
const std::string strEnchantHelp[6] = {
    "Each enchant could upgrade 6 times",
    "Then you can evolve it.",
    "The materials drop in the elite level.",
    "Or in the lucky chest",
    " MedusaKiss: Petrified target. ",
    " Reduce target DEF ",
};

// Tutorial steps
const std::string strGuideEquip[7] = {
    "Choose the menu icon.",
    "Choose the item icon.",
    "Choose your body parts.",
    "Choose your weapon",
    "Click ‘equip’",
    "You’ve equipped a new weapon.",
    "",
};
// Step texts in playing order, with the step number as index. Some steps are in English and some
// in Chinese, so a font used here needs glyphs for both. Text 3 reports that the attributes have
// changed and text 4 asks the player to save, so swapping them would describe the tutorial in the
// wrong order.
const std::string strGuideStatus[7] = {
    "Choose the menu icon.",
    "Choose the status icon",
    "请选择“能力培养EX“",
    "属性已经发生了改变",
    "请选“保存”以确定属性的修改",
    "属性改变成功",
    "",
};
const std::string strGuideSkill[7] = {
    "Choose the menu icon.",
    "Choose the skill icon",
    "Choose a skill",
    "请选择“卡牌”",
    "Click ‘equip’",
    "You’ve equipped a new skill.",
    "",
};
// Six entries, not seven as in the three guides above. A loop or step counter shared between
// guides needs the bound of the guide in use: index 6 exists in strGuideSkill but is past the end
// here and in strGuideForge, which is undefined behaviour.
const std::string strGuideEnhance[6] = {
    "Choose the menu icon",
    "Choose the item icon.",
    "Choose an equipment.",
    "Choose ‘enhance’",
    "You’ve enhanced your equipment.",
    "",
};
const std::string strGuideForge[6] = {
    "Choose the menu icon.",
    "Choose the forge icon.",
    "Choose the recipe.",
    "请选择“神术融合”",
    "You’ve gotten a new equipment.",
    "",
};
// A short guide whose third entry, index 2, is the last. It has the same first step as
// strGuideForge but goes on to the skill screen, so a matching first text does not tell which
// guide is running.
const std::string strGuideRoll[3] = {
    "Choose the menu icon.",
    "请打开“技能”界面",
    "Choose 1 roll.",
};
// A separate sequence from strGuideEquip, with different wording and four steps: the body-part and
// weapon choices there become a single "Choosing an item" here. Step numbers do not carry over:
// the equip click is 4 there and 3 here.
const std::string strGuideEquip2[4] = {
    "Choosing the menu icon.",
    "Choosing the item icon",
    "Choosing an item",
    "Click equip",
};
// The last entry holds a newline, so one step takes two lines on screen and a box sized for a
// single line is too small for it.
const std::string strGuideStatus2[3] = {
    "Choosing the menu icon",
    "Choosing the status icon",
    "Click enhance\nneed gold or diamond. Diamond  increase more status",
};
const std::string strGuideSkill2[5] = {
    "Choosing the menu icon",
    "Choosing skill icon",
    "Choosing your skills",
    " Upgrade your skills  and activate your skills",
    "Click activate",
};
// An array of one, so it is indexed like the other guides even though 0 is its only valid index.
// More steps need the bound raised here and in the header.
const std::string strGuidePet2[1] = {
    "Choosing the menu icon",
};

// Picture lists, looked up by exact file name
const std::string strBlendPic[100] = {
    "123.png", "124.png", "125.png", "126.png", "127.png", "128.png", "129.png", "130.png",
    "131.png", "132.png", "133.png", "134.png", "135.png", "136.png", "137.png", "138.png",
    "139.png", "140.png", "141.png", "145.png", "146.png", "147.png", "148.png", "149.png",
    "150.png", "151.png", "152.png", "153.png", "154.png", "164.png", "167.png", "168.png",
    "144.png", "169.png", "170.png", "212.png", "213.png", "214.png", "215.png", "216.png",
    "217.png", "218.png", "219.png", "220.png", "222.png", "223.png", "351.png", "341.png",
    "352.png", "353.png", "355.png", "356.png", "357.png", "359.png", "366.png", "367.png",
    "374.png", "375.png", "376.png", "377.png", "383.png", "96.png", "410.png", "411.png",
    "412.png", "413.png", "414.png", "415.png", "405.png", "487.png", "488.png", "489.png",
    "490.png", "491.png", "492.png", "493.png", "494.png", "495.png",
    // the rest of the 100 entries are empty
};
// 73 names are filled in; slots 73 to 99 are empty strings, as are 78 to 99 in strBlendPic,
// because missing initialisers leave default-built strings. A scan over the full 100 is in range,
// but an empty file name would match the first spare slot. Compare whole names: "0.png" is also
// the tail of "130.png", so a suffix or substring test would pick wrong pictures. "374.png" is in
// both this list and strBlendPic, so membership of one does not exclude the other. "0.png" is
// listed twice, at 0 and 21, which does not alter a yes-or-no lookup.
const std::string strPic8888[100] = {
    "0.png", "9.png", "16.png", "17.png", "24.png", "78.png", "79.png", "80.png",
    "81.png", "104.png", "109.png", "236.png", "229.png", "230.png", "239.png", "253.png",
    "252.png", "263.png", "264.png", "312.png", "318.png", "0.png", "336.png", "346.png",
    "416.png", "417.png", "mw-logo.jpg", "418.png", "419.png", "330.png", "loading1.jpg", "374.png",
    "300.jpg", "450.png", "451.png", "452.png", "453.png", "454.png", "458.png", "58.png",
    "59.png", "60.png", "101.png", "343.png", "275.png", "443.png", "444.png", "370.png",
    "463.png", "464.png", "465.png", "466.png", "467.png", "470.png", "471.png", "472.png",
    "473.png", "459.png", "460.png", "474.png", "475.png", "476.png", "478.png", "479.png",
    "481.png", "482.png", "484.png", "498.png", "392.png", "396.png", "227.png", "500.png",
    "501.png",
    // the rest of the 100 entries are empty
};
// 15 names, then 85 empty slots, so a scan can stop at the first empty one as long as new names
// are added directly after the last. Leaving a gap would hide the later names from such a scan.
// None of these names occurs in the other two lists.
const std::string strPic888[100] = {
    "14.png", "29.png", "55.png", "56.png", "57.png", "71.png", "72.png", "73.png",
    "74.png", "99.png", "110.png", "231.png", "461.png", "462.png", "477.png",
    // the rest of the 100 entries are empty
};

// Achievements
const std::string strAchieveName[16] = {
    "升级达人",
    "杀死魔族酋长",
    "火炮兰必须死",
    "哥布林王勋章",
    "火龙王勋章",
    "炎神勋章",
    "海王将勋章",
    "火炮兰勋章",
    "古代火神勋章",
    "套装收集者",
    "技能升级",
    "锻造大师",
    "强化能手",
    "驱魔人",
    "光明裁决者",
    "哥布林猎人",
};
// Lines up with strAchieveName and strAchieveGoal by index. Index 3 joins the goblin king medal,
// the condition that this pet reaches a level, and the goals 1级, 5级 and 10级. The condition breaks
// off before the amount, which comes from the goal row. Inserting an achievement means inserting
// at the same place in the three arrays.
const std::string strAchieveCond[16] = {
    "主角等级达到",
    "杀死魔族酋长",
    "杀死火炮兰",
    "宠物哥布林王达到等级",
    "宠物火龙王达到等级",
    "宠物炎神达到等级",
    "宠物海王将达到等级",
    "宠物火炮兰达到等级",
    "宠物古代火神达到等级",
    "获得墨川套装",
    "升级技能",
    "打造装备",
    "强化装备",
    "杀死魔族",
    "杀死光明军",
    "杀死哥布林",
};
// One row per achievement and three goals of rising size. Each goal includes its counting unit,
// chosen to suit the condition: row 0 counts levels (级), row 1 times (次), row 9 pieces (件), row 13
// kills (个). To show the second stage of row 0, take [0][1] and get 主角等级达到 plus 45级. Since the
// unit is in the text, do not append another. A numeric parse such as atoi stops at the unit and
// gives 45.
const std::string strAchieveGoal[16][3] = {
    {"10级", "45级", "90级"},
    {"1次", "5次", "10次"},
    {"1次", "5次", "10次"},
    {"1级", "5级", "10级"},
    {"1级", "5级", "10级"},
    {"1级", "5级", "10级"},
    {"1级", "5级", "10级"},
    {"1级", "5级", "10级"},
    {"1级", "5级", "10级"},
    {"1件", "2件", "4件"},
    {"1次", "10次", "100次"},
    {"1件", "3件", "5件"},
    {"3级", "6级", "10级"},
    {"10个", "300个", "1000个"},
    {"10个", "300个", "1000个"},
    {"10个", "300个", "1000个"},
};

// Single texts

// Front end, options and saving
const std::string txtDeleteData = "Delete Data?";
const std::string txtLoadingDataFail = "Loading Data Fail";
const std::string txtSkip = "Skip";
// The ellipsis is one character but three bytes in UTF-8, so size() is 9 for 7 visible characters.
// Cutting or revealing this text byte by byte would split it; txtLoading ends the same way.
const std::string txtSaving = "Saving…";
const std::string txtOperateSuccessSave = "Operate successfully,please save";
const std::string txtSlotOverwriteWarn = "选择此存档进入游戏后，保存记录将覆盖原有存档";
const std::string txtMapCannotSave = "Map can not be saved";
const std::string txtMusicOffHint = "Off the game music can increase game speed";
const std::string txtMusicOff = "Music Off";
const std::string txtIncreaseSpeed = "Increase game speed";
const std::string txtMusic = "Music";
const std::string txtEffect = "Effect";
const std::string txtAutoHpRecover = "Auto HP recover";
const std::string txtAutoMpRecover = "Auto MP recover";
const std::string txtJoystickFloatingOff = "Joystick floating off";
const std::string txtImageQuality = "Image Quality";
const std::string txtOn = "On";
const std::string txtOff = "Off";
const std::string txtGood = "Good";
const std::string txtBad = "Bad";
const std::string txtSelectCharacter = "Select Character";
const std::string txtSelectSavedGame = " Select saved game to start";
const std::string txtRecommendedLevel = "Recommended level";
// The leading space separates it from a name or number placed before it. txtLevelLower is the
// spaceless, lower-case counterpart, so exchanging the two changes the spacing of a joined line.
const std::string txtSpaceLevel = " Level";
const std::string txtTips = "Tips:";
const std::string txtAutoSaveSuccess = "Auto Save Successful";
const std::string txtAutoSaveFail = " Auto Save Fail";
const std::string txtOverwriteSave = "Save the game,Are you sure want to overwrite the existing data?";
const std::string txtLoading = "Loading…";
const std::string txtDelete = "Delete";

// Dialog words and general states
const std::string txtCancel = "Cancel";
const std::string txtYes = "Yes";
const std::string txtNo = "No";
const std::string txtConfirm = "Confirm";
const std::string txtReturn = "Return";
const std::string txtConfirmAsk = "Confirm?";
const std::string txtFail = "Fail";
// An ordinary four-letter text to show, not a null pointer or an empty string: empty() on it is
// false.
const std::string txtNull = "Null";
const std::string txtLevelLower = "level";
const std::string txtLV = "LV";
const std::string txtOpenNetwork = "Please open wifi or allow the game using network ";
const std::string txtFeatureNotOpen = "This feature has yet to open";
const std::string txtFunctionNotOpen = "function not open yet";
const std::string txtNotOpenYet = "Not open yet";
const std::string txtVersionNotOpen = "The current version yet open,please wait for next update, thank you for your participation!";

// Money, soul and loot
const std::string txtLost = "Lost";
const std::string txtGain = "Gain";
const std::string txtSoul = "Soul";
// Equal to txtSoul in content but a separate object, as txtGold2 is to txtGold. Editing one leaves
// the other as it was, so a changed currency name has to be entered in both.
const std::string txtSoul2 = "Soul";
const std::string txtGold = "Gold";
const std::string txtGold2 = "Gold";
const std::string txtDiamond = "Diamond";
const std::string txtLostSoul = "Lost soul";
const std::string txtReceivedSoul = "Received soul";
const std::string txtCannotPickUpMore = "You cann't pick up this more.";
const std::string txtInsufficientGold = "Insufficient Gold";
const std::string txtInsufficientDiamonds = "Insufficient Diamonds";
const std::string txtCost = "Cost";
const std::string txtUpdateReward = "You have successfully update to versions get 50 diamond reward, thank you for your participation!";
// The 30,000 gold is part of the sentence, as the 50 diamonds are in txtUpdateReward. A change to
// the amount granted has to be repeated in the wording.
const std::string txtRateUs = "Please rate us, we will give you 30,000 gold, thanks.";
const std::string txtTooMuchGold = "您的金币已经过多，无法购买。";

// Equipment slots, items, bag and selling
const std::string txtEnchantsLine = "\n Enchants：";
// Starts with a newline, like txtEnchantsLine and txtRefineLine, so that it opens a fresh line
// when appended to an item description. Placed first in a text it would leave a blank line at the
// top.
const std::string txtSlotLine = "\nSlot";
const std::string txtWeapon = "Weapon";
const std::string txtArmor1 = "Armor1";
const std::string txtArmor2 = "Armor2";
const std::string txtArmor3 = "Armor3";
const std::string txtArmor4 = "Armor4";
const std::string txtRing = "Ring";
const std::string txtNecklace = "necklace";
const std::string txtGuardianStone = "Guardian stone";
const std::string txtItem = "Item";
const std::string txtExcellent = "Excellent";
// Ends in a plus sign for the refine level: with level 5 appended the description gains a line
// reading "Refine:+5". A negative number would read "+-1".
const std::string txtRefineLine = "\nRefine:+";
const std::string txtAttack = "Attack";
const std::string txtDefence = "Defence";
const std::string txtCannotEquipClass = "Cannot equip on this character";
const std::string txtLevelNotEnoughEquip = "Level not enough equip";
const std::string txtAlreadyEquipped = "it is already equiped";
const std::string txtCannotSell = "you can't sold it！";
const std::string txtEquipped = "equiped";
const std::string txtCannotEnhance = "it can't be enchanced！";
const std::string txtCannotEquip = "it can't be equiped！";
// The trailing space is there for the amount that follows: 500 gives "Sold success, get 500".
// txtSellConfirm below also expects an amount but ends without a space.
const std::string txtSoldSuccess = "Sold success, get ";
const std::string txtItemValue = "Item Value";
const std::string txtSellConfirm = "Are you sure want sell the item?Total available gold";
const std::string txtPurchaseWeapon = "Purchase Weapon";
const std::string txtOpenChest = "Open Chest";
const std::string txtChestLocked = "Chest has been locked ";
const std::string txtStoryItemsSealed = "The story is not open,items are sealed ";
const std::string txtGotReward = "Congratulations you got reward";
const std::string txtBlessingBagEmpty = " Nothing in Blessing bag,Good Luck ";
const std::string txtHpFull = "HP full,unable to use the HP potion";
const std::string txtMpFull = "MP full,unable to use the MP potion";
// Refusal because of the waiting time between potions, distinct from txtHpFull, which refuses
// because there is nothing to heal. Mana has the same pair, so the four texts cover two reasons
// for two potions.
const std::string txtHpPotionDelay = "Unable to use HP potion in short time";
const std::string txtMpPotionDelay = "Unable to use MP potion in short time";
const std::string txtBagFull = "the bag is full";
const std::string txtBagFullBuyAsk = "bag is full. Would you like to spend 20 diamonds to get another equip bags?";
// The same question as the end of txtBagFullBuyAsk, without the remark that the bag is full. The
// price of 20 diamonds stands in both, so they must be changed together.
const std::string txtBuyBagAsk = "Would you like to spend 20 diamonds to get another equip bags?";
const std::string txtBuySuccess = "buy success！";
const std::string txtAllBagsOpen = "you've already open all bags.！";
const std::string txtPurchaseEquipped = "purchase success, and equiped now.";
const std::string txtPackageFullWarn = "Package all full, please mind your equipments lost！";
const std::string txtEquipGearsAsk = "Do you equip the gears?";
const std::string txtNotActive = "(Not active)";
const std::string txtActive = "(Active)";
const std::string txtSuccessfulPurchase = "Successful purchase";
// Begins with a comma because it continues another message: after txtInsufficientGold it reads
// "Insufficient Gold,Can't buy". It is not a full message alone.
const std::string txtCannotBuy = ",Can't buy";

// Refining, forging, enhancing and enchanting
const std::string txtNoMaterial = "No material";
const std::string txtRefineSuccess = "Refining success，Refine level+1";
// Failure that leaves the level as it was; txtRefineFailDown is the failure that lowers it. With
// txtRefineSuccess they describe the three outcomes +1, 0 and -1, so the choice between the two
// failure texts must follow what happened to the level.
const std::string txtRefineFailKeep = "Refining fail，Refine Level unchanged";
const std::string txtRefineFailDown = "Refining fail，Refine level-1";
const std::string txtRefineMax = "Refined has reached the highest level";
const std::string txtIronsmithLevelLow = "???? Ironsmith level is not enough";
const std::string txtCraftingFail = "Crafting Fail！";
const std::string txtIronsmithLevel = "Ironsmith Level ";
// Stops before what is consumed, so the amount and its unit have to be appended. The question mark
// is not included either.
const std::string txtConsumeAsk = "Are you sure want to Consume";
const std::string txtEnhanceMax = "already enhanced max level, can't enhance anymore！";
const std::string txtEnhance = "Enhance:";
const std::string txtNext = "Next:";
const std::string txtEnchantingSoon = "Enchanting will open soon.";
const std::string txtLv20Unlock = "lv20 unlock";
const std::string txtLv25Unlock = "lv25 unlock";
const std::string txtLv30Unlock = "lv30 unlock";
const std::string txtEvolved = "Evolved!";

// Attributes, skills and talents
const std::string txtResetPetPointsAsk = "Cost 10000 gold to reset pet attributes points？";
const std::string txtPetPointsReset = "Attributes points is a reset,Please re-assign petattributes points";
const std::string txtResetPetPoints = "reset pet status points";
const std::string txtTalent = "Talent:";
const std::string txtSkill = "Skill：";
const std::string txtAttributesMax = "All attributes have been perfected to the highest";
const std::string txtSkillNotOpen = " This skill is not yet open";
const std::string txtNeedCharacterLevel = "Need character level reached";
// The 10000 gold is written into the question, here and in the pet and attribute versions. These
// are three separate texts, so a price change has to reach each of them as well as the code that
// takes the gold.
const std::string txtResetSkillPointsAsk = "Cost 10000 gold reset skill points.?";
const std::string txtSkillPointsReset = " Skill points is all to reset, please re-assignskill points";
const std::string txtSkillNeedPoints = "Required 5points for skill level up";
const std::string txtResetAttrPointsAsk = "Cost 10000 gold reset attribute points?";
const std::string txtNotEnoughMana = "Not enough mana release skill";
const std::string txtCurrentSkillDmg = "current skill dmg:";
const std::string txtNextLevel = "next level:";
const std::string txtCurrentLevel = "current level:";
// Opening of a refusal that needs the required level after it. txtNeedCharacterLevel is also left
// open for a number.
const std::string txtLevelLimited = "level limited, it need level";
const std::string txtAddPoint = "add point：";
const std::string txtLevelRequest = "Level Request:";
const std::string txtPower = "Power: ";

// Pets
const std::string txtPetDeath = "Pet death";
const std::string txtPetOutOfChallenge = "The pet out of the challenge";
const std::string txtMonsterDeath = "Monster death";
const std::string txtPetChallengeSuccess = "Pet challenge success。";
const std::string txtPetBattleFull = "宠物出战已达上限！";
const std::string txtSummonSuccess = "Summon success！";
const std::string txtNotEnoughPetSoul = "not enough pet soul";
const std::string txtLevelUp = "level up！";
const std::string txtPetMaxLevel = "pet already max level！";
const std::string txtNotEnoughPieces = "Not enough pieces";
// First half of a question that txtPetMaxLevelAsk completes, with the diamond price between them.
// For a price of 30 the result is "Not enough pet pieces, do you want to spend 30 diamond, upgrade
// the pet to level max?", where the spaces around 30 have to come from the caller.
const std::string txtPetPiecesSpendAsk = "Not enough pet pieces, do you want to spend";
const std::string txtPetMaxLevelAsk = "diamond, upgrade the pet to level max?";
const std::string txtNotEnoughPetPieces = "Not Enough Pet Pieces";

// Stages, challenges, death and revival
const std::string txtChallengeFail = "Challenge fail";
const std::string txtChallengeSuccessReceive = "Challenge successful,Receive";
const std::string txtChallengeSuccess = "Challenge successful";
const std::string txtFreeReviveAsk = "Mission Failed?Free revive!";
const std::string txtYouAlsoHave = "You also have";
// Follows a count that itself follows txtYouAlsoHave, and starts with the counting word 次, so the
// number goes directly before it. The assembled question is English at the front and Chinese at
// the end.
const std::string txtReviveChancesAsk = "次原地复活的机会，是否使用？";
const std::string txtDiedSentToMap = "You have died, will be automatically sent to world map";
const std::string txtDiedReviveAsk = "You have died,use 20 diamonds to revive?";
const std::string txtStageTime = "Stage Time：";
// Unit to place after the number that follows txtStageTime: 95 gives "Stage Time：95Seconds" unless
// a space is added. The colon there is the full-width one.
const std::string txtSeconds = "Seconds";
const std::string txtReceivedExp = " Received Exp：";
const std::string txtReceivedGold = "Received Gold：";
const std::string txtReceivedSoulColon = "Received Soul：";
const std::string txtStageNotOpen = "Stage Not Open";
const std::string txtEllite = "(Ellite)";
const std::string txtElite = "(ELITE)";
const std::string txtStoryLevelLocked = "Locked,  please finish the story mode  level first";
const std::string txtTimesOver = "Times are over, please try tomorrow.";
// Contains "10%gold" with an ASCII percent sign. In printf "%g" reads a double, so this text has
// to go in as an argument and not as the format. The minus sign is a full-width character and is
// not recognised when parsing a number. The share lost is fixed in the wording.
const std::string txtDeathPunishment = "Death Punishment: －10%gold, if you not revive. ";
const std::string txtLv100Gear = "Lv 100 gear";
const std::string txtDropPer10Level = "increase drop per 10 level";
const std::string txtAlsoInChest = "also can get in chest";
const std::string txtRemainingTimes = "Remaining times:";
const std::string txtNoTimeLeft = "You have no time, please try tomorrow.";
const std::string txtAlreadyInTrial = "you are already in trial copy";
const std::string txtDoubleReward = "Get double reward!";
const std::string txtOpenDreamlandAsk = "Are you sure want to open a dreamland??Need to Consume the Gold";
const std::string txtReturnCityAsk = "Are you sure want to return to the current area of the city?Need to Consume the Gold";
// The free form of txtReturnCityAsk, complete as it stands. The paid form ends in "Gold" and needs
// the price appended; adding a price here would contradict the text.
const std::string txtReturnCityFree = "Are you sure want to return to the current area of the city? (Free transmit）";

// Tasks, achievements, daily and online rewards
const std::string txtNoMission = "No mission";
const std::string txtReached = "Reached";
const std::string txtNotReached = "Not reached";
const std::string txtAchievementPoints = "Achievement Points：";
const std::string txtObjectives = "Objectives";
const std::string txtDescription = "Description";
const std::string txtMissionRewards = "Mission Rewards :";
const std::string txtMissionGold = "Mission compelete, obtain gold";
// Diamond counterpart of txtMissionGold; the amount follows in both. The currency is in the text,
// so choosing between the two has to follow the kind of reward paid out.
const std::string txtMissionDiamond = "Mission compelete, obtain diamond";
const std::string txtTryTomorrow = "please try tomorrow！";
const std::string txtRewardsAlreadyTaken = "You've already get the rewards！";
const std::string txtDailyRewardsOk = "Get daily rewards ok";
const std::string txtRequestComplete = "Request complete, get rewards";
const std::string txtOnlineRewards = "Get Online Rewards";
const std::string txtRewardNotMet = "not meet the reward request";
const std::string txtOfflineRewardOk = "领取离线奖励成功！";

// Warehouse
const std::string txtWarehouseRowAsk = "金多开启一行仓库？";
// Result message for the purchase. The question txtWarehouseRowAsk starts with its unit 金, so the
// price has to be put in front of it, not behind: 500 gives 500金多开启一行仓库？
const std::string txtWarehouseExpanded = "Warehouse has been expanded";
const std::string txtWarehouseFull = "Warehouse is full";

// Skill cards
const std::string txtCardFullAsk = "Card level full could also use the same card upgrade,continue？";
const std::string txtHighGradeCardAsk = "You’ve picked some high grade card,Continue?";
const std::string txtCardName = "卡牌名称：";
const std::string txtCardClass = "适用职业：";
const std::string txtCardAttr = "属性：";
// One of four element names, each a single character of three bytes. They complete txtCardAttr,
// for example 属性：风, where the full-width colon already brings its own spacing.
const std::string txtWind = "风";
const std::string txtWater = "水";
const std::string txtFire = "火";
const std::string txtEarth = "地";
const std::string txtEnergy = "能量值：";
const std::string txtCardSkill = "技能：";
const std::string txtExp = "经验";
const std::string txtGainedExp = "获得经验：";
const std::string txtExpToMax = "满级还需经验：";
const std::string txtSkillUpChance = "技能升级几率：";

// Unlocks bought with diamonds
const std::string txtBurstUnlockAsk = "You have been corrupted by the evil force, do you want to spen  60diamond to release the burst skill forever?";
// Differs from txtBurstUnlockAsk only in lacking the final question mark. The price of 60 appears
// in both and again in txtDoubleGoldAsk, so keep the first two in step when rewording.
const std::string txtBurstUnlockAsk2 = "You have been corrupted by the evil force, do you want to spen  60diamond to release the burst skill forever";
const std::string txtDoubleGoldAsk = "Do you want to spend 60diamond to double the monster-dropped gold forever?";

// Tutorial texts, English
const std::string txtTutEnterSkills = "Enter Skills menu";
const std::string txtTutMoveFinger = " Move your finger to select skills";
const std::string txtTutConfirmShortcut = "Confirm to open the menu,and set the shortcut";
const std::string txtTutPressSkillButtons = "Press buttons at bottom of the screen to release the skills";
const std::string txtTutEnterCrafting = "Enter Crafting menu ";
const std::string txtTutSelectCraftItem = "Select item to craft";
const std::string txtTutChooseCraft = "Choose Craft or God Craft";
const std::string txtTutEnterItems = "Enter Items menu";
const std::string txtTutSelectItem = "Select Item";
const std::string txtTutSelectEquip = "Select Item to open the menu,select equip button";
const std::string txtTutItemsWeapon = "Enter Items menu,select weapon";
const std::string txtTutSelectEnchants = "Select Item to open the menu,select Enchants button ";

// Tutorial texts, Chinese
const std::string txtTutChooseScroll = "选择卷轴，确认";
const std::string txtTutItemsChooseEquip = "进入物品菜单，选择某件装备";
const std::string txtTutOpenRefine = "确认键打开详细菜单，选择精炼";
const std::string txtTutChooseRefineStone = "选择精炼石，确认";
const std::string txtTutEnterAttributes = "进入属性菜单";
const std::string txtTutAddPoints = "可选中4属性，确认加点，菜单下方显示属性详细说明";
const std::string txtTutMonsterName = "这里是可以挑战的怪物名字";
const std::string txtTutChallengeGold = "这里是挑战需要的金币";
const std::string txtTutWinReward = "每次打赢都可以获得一定奖励";
const std::string txtTutBattleScreen = "下面进入战斗界面，你可以等待战斗信息显示完毕或者按右软键直接跳过看结果";
const std::string txtTutEnterSpirits = "进入精灵菜单";
const std::string txtTutSummonSpirit = "这里可以召唤或者解散精灵";
const std::string txtTutSpiritPoints = "这里可选中精灵4属性，确认加点";
const std::string txtTutSpiritFruit = "这里可以使用精灵果实，增加精灵属性";

// First-battle tutorial
const std::string txtGuideMove = "Slice the rocker, move the character.";
const std::string txtGuideAttack = "Click the attack buttom, normal attack.";
const std::string txtGuideSkill = "Click the skill buttom, cast skills.";
// Two newlines split this into three lines, so its box must have room for them. It states the
// exchange rate of 100 rage for 1 burst ball, on which the next two texts build: each describes
// spending 1 ball, one for a super skill and one for a burst.
const std::string txtGuideHud = "Here is your HP, Rage, EXP, Burst Ball.\nNormal attack can increase rage.\n100 rage can increase 1 burst ball.";
const std::string txtGuideUltimate = "Consuming 1 burst ball \nCast super skill.";
// Contains "20% attack": as a printf format, "% a" would be taken as a floating-point conversion.
// Keep it as plain text. The 20 percent is wording and has to follow the actual bonus.
const std::string txtGuideBurst = "Consuming 1 burst ball\nBurst\nIncrease 20% attack ";

// Other texts
const std::string txtAmos = "Amos";
const std::string txtNoFlightStory = "未开启飞行剧情";

}  // namespace GameText
