/*
 * Turns a key or touch into a command and acts on it: switch tab, claim a reached step, jump to
 * the screen where a step is done, or leave. Progress lives in the records and counters of the
 * shared Catdisp, which claims change and the drawing reads back each frame. A claim pays first,
 * then moves the record on, then has the tasks checked again and the settings saved. Jumps note
 * the task screen as the place to return to.
 */
#include "screens/UI_Task.h"

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "screens/GrowthLayout.h"
#include "screens/UI_Combining.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pet.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_Status.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kClickSound = 57;
constexpr int kBack = -7, kTabMain = 101, kTabDaily = 102, kMainRow = 201, kDailyRow = 301;
constexpr int kDailyGold = 1000, kDailyDiamonds = 5;

}  // namespace

UI_Task* UI_Task::getInstance(Games* game) {
    static UI_Task* instance = new UI_Task(game);
    return instance;
}

// The settings file is read again here so that the daily steps it holds are
// the ones the screen starts from.
UI_Task::UI_Task(Games* game) : GameUI(game) {
    if (!catdisp) return;
    // The zeros go in before the load; in the other order they would wipe the steps just read.
    for (int32_t& s : catdisp->dailyTaskCounters) s = 0;
    RMSMg::getInstance(games)->loadSetting();
}

// The chains are checked before the save, so that whatever a check changes goes into the same
// write.
void UI_Task::initMain() {
    if (!games) return;
    for (int chain = 0; chain < 3; ++chain) games->checkMainTask(chain);
    if (catdisp) RMSMg::getInstance(games)->saveSetting();
}

// claimDaily relies on this to get its new step into the settings file.
void UI_Task::initDaily() {
    if (!games) return;
    for (int slot = 0; slot < 3; ++slot) games->checkDailyTask(slot);
    if (catdisp) RMSMg::getInstance(games)->saveSetting();
}

std::string UI_Task::getStageName(int row) const { return tableText(catdisp ? catdisp->vecStage : nullptr, row, 0); }

std::string UI_Task::titleText(int tab, int r) const {
    if (r < 0 || r > 2) return {};
    if (tab == 0) return GameText::strMainTaskTitle[r];
    const int step = catdisp ? catdisp->dailyTaskCounters[r] : 0;
    // The six titles lie flat, three for the first step and then three for the second: row 2 on
    // its second step reads 1 * 3 + 2 = 5.
    return GameText::strDailyTaskTitle[(step > 0 ? 1 : 0) * 3 + r];
}

std::string UI_Task::conditionText(int tab, int r) const {
    if (r < 0 || r > 2 || !catdisp) return {};
    if (tab != 0) return GameText::strDailyTaskCond[(catdisp->dailyTaskCounters[r] > 0 ? 1 : 0) * 3 + r];
    const int steps = catdisp->mainTaskRecords[r].nSteps;
    const std::string& cond = GameText::strMainTaskCond[r];
    if (r == 0) return cond + getStageName(steps);
    // Chain 1 shows the step being worked on, so 0 claimed steps give 1 and 30 give 31; at 31, the
    // chain's length, the number is dropped.
    if (r == 1) return steps >= nMainTaskLength[1] ? cond : cond + std::to_string(steps + 1);
    // The target rises by five per step: 0 steps give 5, 18 give 95. From 19 on it reads 99, where
    // the formula would give 100.
    return cond + (steps >= 19 ? std::string("99") : std::to_string(5 * (steps + 1)));
}

void UI_Task::claimMain(int k) {
    if (!catdisp || k < 0 || k > 2) return;
    MainTaskRecord& m = catdisp->mainTaskRecords[k];
    // Stops a second payment: a step not yet reached, or a chain already finished, leaves the
    // record and the diamonds alone.
    if (!m.isReached || m.isFinished) return;
    catdisp->nDiamond += k + 1;
    ++m.nSteps;
    // With steps left, the flag drops and initMain below checks the new step. Chain 2 has 20
    // steps, so the claim made at count 19 closes it with both flags set.
    if (m.nSteps < nMainTaskLength[k]) {
        m.isReached = 0;
    } else {
        m.isReached = 1;
        m.isFinished = 1;
    }
    CommonAnimation::flashString(GameText::txtRequestComplete + std::to_string(k + 1) + "Diamond", false);
    initMain();
    if (games) games->judgeTaskComplete();
}

void UI_Task::claimDaily(int j) {
    if (!catdisp || j < 0 || j > 2) return;
    DailyTaskRecord& d = catdisp->dailyTaskRecords[j];
    if (!d.isDone || d.isCollected) return;
    int32_t& step = catdisp->dailyTaskCounters[j];
    if (step == 0) {
        // The daily reward is not held to the cap of other gold gains.
        catdisp->nGold += kDailyGold;
        // The record now describes the second step's prize; drawUI takes the reward icon from
        // nVariant and the number from nReward.
        d.nVariant = 1;
        d.nReward = kDailyDiamonds;
    } else {
        catdisp->nDiamond += kDailyDiamonds;
    }
    ++step;
    // The first claim takes the counter from 0 to 1 and reopens the task. The second takes it to
    // 2, marks the task collected and puts it back to 1, so the texts stay those of the second
    // step.
    if (step == 1) {
        d.isDone = 0;
    } else {
        d.isDone = 1;
        d.isCollected = 1;
        step = 1;
    }
    initDaily();
    if (games) games->judgeTaskComplete();
}

// Needs games and catdisp set, which doKey has checked. Chain 2 has no screen to go to and just
// reaches the final check.
void UI_Task::goMain(int k) {
    const int stage = catdisp->mainTaskRecords[k].nSteps;
    if (k == 0) {
        // The claimed step count doubles as the stage index, so its range is tested before it
        // indexes stageProgress.
        if (stage < 0 || stage >= 200 || !catdisp->stageProgress[stage].isNormalOpen) {
            CommonAnimation::flashString(GameText::txtNotOpenYet, false);
            return;
        }
        games->setStatus(GS_UI_SELECT_STAGE);
        catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_TASK);
        UI_SelectStage* select = UI_SelectStage::getInstance(games);
        select->initDirectStage(stage, 0);
        select->isFadeIn = 1;
        select->nFadeAlpha = 150;
        select->isLoading = 0;
    } else if (k == 1) {
        UI_GAMBLE::getInstance(games)->initGambel();
        games->setScaleScreen(static_cast<float>(catdisp->nScreenWidth), static_cast<float>(catdisp->nScreenHeight));
        catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_TASK);
        games->setStatus(GS_UI_GAMBLE);
    }
    games->judgeTaskComplete();
}

// Task 0 leads to gambling, then skills; task 1 to goods, then combining; task 2 to status, then
// pets. The return status is set once, after the branches.
void UI_Task::goDaily(int j) {
    const int step = catdisp->dailyTaskCounters[j];
    if (j == 0 && step == 0) {
        UI_GAMBLE::getInstance(games)->initGambel();
        games->setScaleScreen(static_cast<float>(catdisp->nScreenWidth), static_cast<float>(catdisp->nScreenHeight));
        games->setStatus(GS_UI_GAMBLE);
    } else if (j == 0) {
        UI_Skill::getInstance(games)->initSkill();
        games->setStatus(GS_UI_SKILL);
    } else if (j == 1 && step == 0) {
        UI_Goods::getInstance(games)->initGoods();
        games->setStatus(GS_UI_GOODS);
    } else if (j == 1) {
        UI_Combining::getInstance(games)->initCombine();
        games->setStatus(GS_UI_COMBINING);
    } else if (step == 0) {
        UI_Status::getInstance(games)->initStatus();
        games->setStatus(GS_UI_STATUS);
    } else {
        UI_Pet::getInstance(games)->initPet();
        games->setStatus(GS_UI_PET);
    }
    catdisp->nShortcutReturnStatus = static_cast<int8_t>(GS_UI_TASK);
    games->judgeTaskComplete();
}

void UI_Task::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    if (isFadeIn) {
        tickOpening();
        return;
    }
    Catdisp::ClearPointerRect();
    int code = key;
    if (packedTouch != 0) {
        catdisp->clearPointer();
        games->nTouchDelay = 8;
        Catdisp* c = catdisp;
        // Slot 0 is back, 1 and 2 are the tabs, 3 to 5 the rows. Row codes follow the open tab, so
        // the same three spots mean main or daily tasks.
        growth::rect(c, 0, growth::anchor(c, 3, 2), 60, 60, kBack);
        growth::rect(c, 1, growth::anchor(c, 6, 0), 120, 70, kTabMain);
        growth::rect(c, 2, growth::anchor(c, 6, 2), 120, 70, kTabDaily);
        for (int r = 0; r < 3; ++r)
            growth::rect(c, 3 + r, growth::anchor(c, 49, r), 120, 70, (nTaskTab == 0 ? kMainRow : kDailyRow) + r);
        code = commandAt(packedTouch);
    }
    if (code == 0) return;
    catdisp->playSound(kClickSound);
    if (code == kTabMain || code == kTabDaily) {
        nTaskTab = code == kTabMain ? 0 : 1;
        if (nTaskTab == 0) initMain(); else initDaily();
        games->judgeTaskComplete();
    } else if (code >= kMainRow && code <= kMainRow + 2) {
        const int k = code - kMainRow;
        const MainTaskRecord& m = catdisp->mainTaskRecords[k];
        // Finished is tested before reached, since a finished chain keeps isReached at 1.
        if (m.isFinished) games->judgeTaskComplete();
        else if (m.isReached) claimMain(k);
        else goMain(k);
    } else if (code >= kDailyRow && code <= kDailyRow + 2) {
        const int j = code - kDailyRow;
        const DailyTaskRecord& d = catdisp->dailyTaskRecords[j];
        if (d.isCollected) games->judgeTaskComplete();
        else if (d.isDone) claimDaily(j);
        else goDaily(j);
    } else if (code == kBack) {
        games->isUIOpen = 0;
        ExitGameUI();
        catdisp->AutoSave();
    }
}

void UI_Task::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !g) return;
    Catdisp* c = catdisp;
    if (drawOpening(g, 3)) return;
    const int counter = games ? games->statusRecord.words[0] : 0;
    const growth::Point dia = growth::anchor(c, 3, 3), gold = growth::anchor(c, 3, 5);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    if (nTaskTab == 0) {
        for (int p : {0, 3, 4}) growth::piece(c, g, 6, p);
    } else {
        for (int p : {1, 2, 4}) growth::piece(c, g, 6, p);
    }
    const growth::Point tabMain = growth::anchor(c, 6, 0), tabDaily = growth::anchor(c, 6, 2);
    if (isMainRed && tabMain.ok) growth::redDot(c, g, tabMain.x + 50, tabMain.y - 20, counter);
    if (isDailyRed && tabDaily.ok) growth::redDot(c, g, tabDaily.x + 50, tabDaily.y - 20, counter);
    for (int r = 0; r < 3; ++r) {
        const growth::Point row = growth::anchor(c, 3, 11 + r);
        if (row.ok) {
            growth::text(c, g, titleText(nTaskTab, r), row.x, row.y, 20, nTaskTab == 0 ? 0xFFF600 : 0x9AFF40,
                         GTW::ANCHOR_VCENTER | GTW::ANCHOR_LEFT);
            growth::text(c, g, conditionText(nTaskTab, r), row.x, row.y + 30, 20, 0xFFFFFF,
                         GTW::ANCHOR_VCENTER | GTW::ANCHOR_LEFT);
        }
        int button;
        if (nTaskTab == 0) {
            const MainTaskRecord& m = c->mainTaskRecords[r];
            // 12 marks a finished chain, 10 a step ready to claim, 11 a jump; -1 draws nothing, as
            // goMain opens no screen for chain 2.
            button = m.isFinished ? 12 : m.isReached ? 10 : (r == 2 ? -1 : 11);
        } else {
            const DailyTaskRecord& d = c->dailyTaskRecords[r];
            button = d.isCollected ? 12 : d.isDone ? 10 : 11;
        }
        // doKey builds the row's touch rectangle on this same anchor, so picture and touch area
        // move together.
        const growth::Point at = growth::anchor(c, 49, r);
        if (button >= 0 && at.ok) growth::pieceAt(c, g, at.x, at.y, 49, button, 60);
        const growth::Point reward = growth::anchor(c, 49, 3 + r);
        if (!reward.ok) continue;
        if (nTaskTab == 0) {
            growth::pieceAt(c, g, reward.x, reward.y, 49, 7, 60);
            growth::pieceAt(c, g, reward.x + 20, reward.y, 14, r + 1, 2);
        } else {
            const DailyTaskRecord& d = c->dailyTaskRecords[r];
            // nVariant turns from 0 to 1 when claimDaily moves the prize from gold to diamonds; 7
            // is also the icon of the main rows, which pay diamonds.
            growth::pieceAt(c, g, reward.x, reward.y, 49, d.nVariant == 0 ? 6 : 7, 60);
            drawAttribute(g, reward.x + 20, reward.y, std::to_string(d.nReward), 14, 10);
        }
    }
}
