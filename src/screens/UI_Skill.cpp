/*
 * Shows a hero's skills as a grid with a detail panel over it, and spends gold or diamonds to
 * raise them. openDetail sets nSkillRow, which the buying and quick-slot methods then act on.
 * refreshValues copies that row's figures into the fields drawDetail prints, so it must run after
 * each level change. doKey serves the guide lesson first, then waits out loading and the opening,
 * and only then handles normal input. Levels are kept in the hero's records (r[1]), while texts,
 * prices and percentages come from the skill table.
 */
#include "screens/UI_Skill.h"

#include <vector>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "objects/XPlayer.h"
#include "screens/GrowthLayout.h"
#include "screens/UI_Task.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kClickSound = 57;
// Commands sent by the touch areas. Grid cell i sends 301 + i, and doKey tests that range first,
// so a class needs fewer than 20 skills or its cells would run into kQuickSlot.
constexpr int kBack = -7, kFirstSkill = 301, kQuickSlot = 320, kLevelUp = 321, kTopLevelBuy = 322, kGuideNext = 28;
constexpr int kActiveSkills = 10, kTop = 10;
constexpr int kSkillUpsToday = 3;   // daily counter: skill levels bought

}  // namespace

UI_Skill* UI_Skill::getInstance(Games* game) {
    static UI_Skill* instance = new UI_Skill(game);
    return instance;
}

void UI_Skill::initSkill() {
    if (games) games->nTouchDelay = 0;
    nSkillIndex = 0;
    isSkillDetail = 0;
    isLoading = 0;
}

// Null when there is no hero, no skill list or no such row. A non-null result therefore proves
// that games and its player are set, which levelUp and putInQuickSlot rely on.
int16_t* UI_Skill::record(int row) const {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->skills || row < 0 || row >= hero->nSkillCount) return nullptr;
    return hero->skills[row];
}

int UI_Skill::skillLevel(int row) const {
    const int16_t* r = record(row);
    return r ? r[1] : 0;
}

int UI_Skill::heroAttack() const {
    return games && games->player ? games->CalculationFormula(0, games->player) : 0;
}

static GTW::Vector* skillTable() { return disp ? disp->vecSkill : nullptr; }

// A percentage of the hero's attack: column 30 at level 1, plus column 43 for each further level.
// With attack 200, columns 120 and 10 and level 3 it is 200 * (120 + 20) / 100 = 280. The product
// is taken in 64 bits before dividing; an unlearned skill gives 0.
int UI_Skill::getSkillCurrentAttak(int row) const {
    const int level = skillLevel(row);
    if (level == 0) return 0;
    return static_cast<int>(static_cast<long long>(heroAttack()) *
                            (tableInt(skillTable(), row, 30) + tableInt(skillTable(), row, 43) * (level - 1)) / 100);
}

// The same formula one level on: the level 3 example gives 200 * (120 + 30) / 100 = 300. At level
// 10 there is no next level, hence -1.
int UI_Skill::getSkillNextAttack(int row) const {
    const int level = skillLevel(row);
    if (level > 9) return -1;
    return static_cast<int>(static_cast<long long>(heroAttack()) *
                            (tableInt(skillTable(), row, 30) + tableInt(skillTable(), row, 43) * level) / 100);
}

// Passive skills don't use the hero's attack: column 43 times the level, so 5 at level 3 gives 15.
int UI_Skill::getSkillCurrentPassiveAttak(int row) const { return tableInt(skillTable(), row, 43) * skillLevel(row); }

int UI_Skill::getSkillNextPassiveAttak(int row) const {
    const int level = skillLevel(row);
    return level > 9 ? -1 : tableInt(skillTable(), row, 43) * (level + 1);
}

// Gold price of one level, the same cell at each level below 10. The -1 at level 10 is no price,
// so a buyer must rule out the top level first.
int UI_Skill::getNextSkillValue(int row) const { return skillLevel(row) > 9 ? -1 : tableInt(skillTable(), row, 5); }

int UI_Skill::getMaxSkillValue(int row) const { return skillLevel(row) > 9 ? -1 : tableInt(skillTable(), row, 6); }

std::string UI_Skill::getSkillName(int row) const { return tableText(skillTable(), row, 0); }

// Places 0 to 9 within a class are active skills and the rest passive, which decides the formula.
// nSkillRow must be set before the call.
void UI_Skill::refreshValues() {
    const bool active = nSkillRow % nSkillsPerClass < kActiveSkills;
    nSkillValue = active ? getSkillCurrentAttak(nSkillRow) : getSkillCurrentPassiveAttak(nSkillRow);
    nSkillNextValue = active ? getSkillNextAttack(nSkillRow) : getSkillNextPassiveAttak(nSkillRow);
    nLevelUpGold = getNextSkillValue(nSkillRow);
    nMaxLevelDiamonds = getMaxSkillValue(nSkillRow);
    nSkillLevel = skillLevel(nSkillRow);
}

void UI_Skill::openDetail(int index) {
    if (index < 0 || index >= nSkillsPerClass || !games) return;
    isSkillDetail = 1;
    nSkillIndex = index;
    // Rows run class after class: with 12 skills per class, hero index 2 and place 4, the row is
    // 28.
    nSkillRow = nSkillsPerClass * games->nHeroIndex + index;
    std::vector<std::string> lines;
    Catdisp::splitString(tableText(skillTable(), nSkillRow, 7), '\n', lines);
    nDescLines = 0;
    for (const std::string& line : lines) {
        if (nDescLines >= 20) break;
        descLines[nDescLines++] = line;
    }
    strSkillName = getSkillName(nSkillRow);
    refreshValues();
    nRequiredLevel = tableInt(skillTable(), nSkillRow, 2);
}

bool UI_Skill::levelUp() {
    int16_t* r = record(nSkillRow);
    // The top level has to be ruled out before the price is read: at level 10 the price is -1,
    // which the gold test would let through and the subtraction would turn into a gain.
    if (!r || !catdisp || r[1] >= kTop) return false;
    const int required = tableInt(skillTable(), nSkillRow, 2);
    if (games->player->heroLevel() < required) {
        CommonAnimation::flashString(GameText::txtLevelLimited + std::to_string(required), false);
        return false;
    }
    const int price = getNextSkillValue(nSkillRow);
    if (catdisp->nGold < price) return false;
    ++catdisp->nDailyTaskCount[kSkillUpsToday];
    catdisp->nGold -= price;
    // Raised before refreshValues so the panel shows the new level and its figures; the save comes
    // last so that gold, counter and level are all changed by then.
    ++r[1];
    refreshValues();
    catdisp->AutoSave();
    return true;
}

bool UI_Skill::buyTopLevel() {
    int16_t* r = record(nSkillRow);
    if (!r || !catdisp || r[1] >= kTop) return false;
    const int price = getMaxSkillValue(nSkillRow);
    if (catdisp->nDiamond < price) return false;
    catdisp->nDiamond -= price;
    // Counts as one purchase however many levels are gained: going from 3 to 10 adds 1.
    ++catdisp->nDailyTaskCount[kSkillUpsToday];
    r[1] = kTop;
    refreshValues();
    catdisp->AutoSave();
    return true;
}

// Skills share quick slots in threes: 0-2 slot 0, 3-5 slot 1, 6-8 slot 2 and
// skill 9 (the ultimate) slot 3.
bool UI_Skill::putInQuickSlot(bool needLearned) {
    const int index = nSkillRow % nSkillsPerClass;
    int16_t* chosen = record(nSkillRow);
    if (!chosen || index >= kActiveSkills || (needLearned && chosen[1] == 0)) return false;
    const int k = index / 3;
    const int first = nSkillsPerClass * games->nHeroIndex + 3 * k;
    // The whole group loses its mark before the chosen skill gets one. The chosen skill is in that
    // group, so marking it first would wipe its own mark.
    for (int j = 0; j < 3; ++j)
        if (int16_t* r = record(first + j)) r[6] = 0;
    chosen[6] = 1;
    int16_t* slot = games->player->quickSlots[k];
    slot[0] = static_cast<int16_t>(nSkillRow);
    slot[1] = static_cast<int16_t>(nSkillRow);
    slot[2] = slot[4] = chosen[2];
    slot[3] = static_cast<int16_t>(tableInt(catdisp ? catdisp->vecCard : nullptr, nSkillRow, 3));
    slot[5] = static_cast<int16_t>(tableInt(skillTable(), nSkillRow, 30));
    isSkillDetail = 0;
    return true;
}

// Runs lesson steps 2 to 4, each with a single touch area. A call without a touch only lays the
// area, and a hit on it advances the lesson. At other steps the input is just cleared.
void UI_Skill::guideStep(int packedTouch) {
    XPlayer* hero = games->player;
    catdisp->clearKey();
    catdisp->clearPointer();
    Catdisp::ClearPointerRect();
    const int step = hero->nGuideStep;
    if (step == 2) growth::rect(catdisp, 0, growth::anchor(catdisp, 2, 81), 100, 100, kGuideNext);
    else if (step == 3) growth::rect(catdisp, 0, growth::anchor(catdisp, 30, 3), 156, 80, kGuideNext);
    else if (step == 4) growth::rect(catdisp, 0, growth::anchor(catdisp, 30, 5), 156, 80, kGuideNext);
    else return;
    if (packedTouch == 0 || commandAt(packedTouch) != kGuideNext) return;
    // The local step keeps the old value, so the branches below still act on the step just
    // finished; the last one overwrites the counter with -1.
    ++hero->nGuideStep;
    catdisp->playSound(kClickSound);
    if (step == 2) {
        openDetail(1);
    } else if (step == 3) {
        nSkillRow = nSkillsPerClass * games->nHeroIndex + 1;
        if (int16_t* r = record(nSkillRow)) ++r[1];   // the lesson's level is free
        refreshValues();
    } else {
        nSkillRow = nSkillsPerClass * games->nHeroIndex + 1;
        putInQuickSlot(false);
        isSkillDetail = 0;
        hero->nGuideStep = -1;
        hero->isGuideSkillScreen = 0;
        games->isGuideInputLock = 0;
    }
}

void UI_Skill::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || !games->player) return;
    if (games->player->isGuideSkillScreen) {
        guideStep(packedTouch);
        return;
    }
    if (isLoading) return;
    if (isFadeIn) {
        tickOpening();
        return;
    }
    Catdisp::ClearPointerRect();
    int code = key;
    // Without a touch the key itself is the command. For a touch, the areas are laid in the same
    // call that looks them up, so they match the view now in front.
    if (packedTouch != 0) {
        catdisp->clearPointer();
        games->nTouchDelay = 8;
        nTouchX = touchX(packedTouch);
        nTouchY = touchY(packedTouch);
        Catdisp* c = catdisp;
        if (!isSkillDetail) {
            growth::rect(c, 1, growth::anchor(c, 2, 115), 80, 80, kBack);
            for (int i = 0; i < nSkillsPerClass; ++i)
                growth::rect(c, 2 + i, growth::anchor(c, 2, 80 + i), 60, 60, kFirstSkill + i);
        } else {
            growth::rect(c, 1, growth::anchor(c, 30, 11), 80, 80, kBack);
            const int16_t* r = record(nSkillRow);
            // A skill at the top level gets no buying areas, and a passive skill or one already in
            // its quick slot gets no slot area.
            if (nSkillLevel < kTop) {
                growth::rect(c, 2, growth::anchor(c, 30, 3), 130, 50, kLevelUp);
                growth::rect(c, 3, growth::anchor(c, 30, 1), 130, 50, kTopLevelBuy);
            }
            if (nSkillIndex < kActiveSkills && r && r[6] == 0)
                growth::rect(c, 4, growth::anchor(c, 30, 5), 130, 50, kQuickSlot);
        }
        code = commandAt(packedTouch);
    }
    if (code == 0) return;
    catdisp->playSound(kClickSound);
    if (code >= kFirstSkill && code < kFirstSkill + nSkillsPerClass) {
        openDetail(code - kFirstSkill);
    } else if (code == kQuickSlot && isSkillDetail) {
        putInQuickSlot();
    } else if (code == kLevelUp && isSkillDetail) {
        levelUp();
    } else if (code == kTopLevelBuy && isSkillDetail) {
        buyTopLevel();
    } else if (code == kBack) {
        // Back closes the panel first. From the grid it goes to the task screen if that is the
        // recorded return status, which is cleared so it is used once; otherwise it leaves the
        // screen and updates the red points and tasks.
        if (isSkillDetail) {
            isSkillDetail = 0;
        } else if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
            catdisp->nShortcutReturnStatus = 0;
            games->setStatus(GS_UI_TASK);
            UI_Task::getInstance(games)->initDaily();
        } else {
            games->isUIOpen = 0;
            games->player->judgeRedPoint(6);
            games->player->judgeRedPoint(5);
            games->judgeTaskComplete();
            ExitGameUI();
        }
    }
}

void UI_Skill::drawGrid(GTW::Graphics* g, int counter) {
    Catdisp* c = catdisp;
    const int base = nSkillsPerClass * games->nHeroIndex;
    for (int i = 0; i < nSkillsPerClass; ++i) {
        const growth::Point p = growth::anchor(c, 2, 80 + i);
        if (!p.ok) continue;
        const int row = base + i;
        const int16_t* r = record(row);
        const int level = r ? r[1] : 0;
        // Holds each of the seven frames for two counts: counter 13 gives frame 6 and 14 starts
        // again at 0.
        if (i == nSkillIndex) growth::pieceAt(c, g, p.x, p.y, (counter / 2) % 7, -1, 15);
        // An active skill is coloured while it is marked for its quick slot, a passive one as soon
        // as it is learned.
        const bool coloured = i < kActiveSkills ? (r && r[6] == 1) : level > 0;
        growth::pieceAt(c, g, p.x, p.y, coloured ? 8 : 25, row, 2);
        if (level == 0) {
            // The dot marks an unlearned skill whose required hero level is reached; the gold held
            // plays no part.
            if (games->player->heroLevel() >= tableInt(skillTable(), row, 2))
                growth::redDot(c, g, p.x + 20, p.y - 20, counter);
        } else {
            growth::pieceAt(c, g, p.x - 15, p.y + 15, 14, 14, 2);
            growth::digits(c, g, p.x + 5, p.y + 15, level);
        }
    }
    const growth::Point dia = growth::anchor(c, 2, 111), gold = growth::anchor(c, 2, 113);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
}

void UI_Skill::drawDetail(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    g->fillrectUI(0, 0, c->nScreenWidth, c->nScreenHeight, 0x000000, 150);
    for (int p : {0, 7, 8, 11}) growth::piece(c, g, 30, p);
    const growth::Point a = growth::anchor(c, 30, 8);
    if (a.ok) growth::pieceAt(c, g, a.x, a.y, 8, nSkillRow, 2);
    const int16_t* r = record(nSkillRow);
    if (nSkillIndex < kActiveSkills && r && r[6] == 0 && r[1] > 0) {
        growth::piece(c, g, 30, 5);
        growth::piece(c, g, 30, 6);
    }
    if (nSkillLevel < kTop) {
        for (int p : {1, 2, 10}) growth::piece(c, g, 30, p);
        const growth::Point d = growth::anchor(c, 30, 10);
        if (d.ok) drawAttribute(g, d.x + 20, d.y - 10, std::to_string(nMaxLevelDiamonds), 14, 10);
        for (int p : {3, 4, 9}) growth::piece(c, g, 30, p);
        const growth::Point gd = growth::anchor(c, 30, 9);
        if (gd.ok) drawAttribute(g, gd.x + 20, gd.y - 10, std::to_string(nLevelUpGold), 14, 10);
    }
    // The texts are all placed relative to anchor 8, so without it the panel's pieces stay but no
    // text is drawn.
    if (!a.ok) return;
    const int topLeft = GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT;
    const int brown = 0x5F321D;
    growth::text(c, g, strSkillName, a.x + 50, a.y - 30, 18, brown, topLeft);
    growth::text(c, g, "current level:" + std::to_string(nSkillLevel), a.x + 50, a.y - 8, 18, brown, topLeft);
    growth::text(c, g, "Level Request:" + std::to_string(nRequiredLevel), a.x + 50, a.y + 14, 18, brown, topLeft);
    if (nDescLines > 0) growth::text(c, g, descLines[0], a.x - 70, a.y + 50, 18, brown, topLeft);
    if (nDescLines > 1) growth::text(c, g, descLines[1], a.x - 70, a.y + 72, 18, brown, topLeft);
    growth::text(c, g, "current skill dmg:" + std::to_string(nSkillValue), a.x - 70, a.y + 94, 18, brown, topLeft);
    if (nSkillLevel < kTop)
        growth::text(c, g, "next level:" + std::to_string(nSkillNextValue), a.x - 70, a.y + 116, 18, 0xFF0000,
                     topLeft);
}

void UI_Skill::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !g || !games || !games->player) return;
    if (drawOpening(g, 2)) return;
    const int counter = games->statusRecord.words[0];
    drawGrid(g, counter);
    if (isSkillDetail) drawDetail(g);
    // Delays 8 down to 1 become frames 0 to 3, two delay values to a frame; at 0 the touch mark is
    // gone.
    if (games->nTouchDelay > 0)
        growth::pieceAt(catdisp, g, nTouchX, nTouchY, (8 - games->nTouchDelay) / 2, -1, 49);
}
