// The stage select screen's rules: opening and its marker, the information
// panel, the battle-pet team, starting a stage, its input gates, and the
// battle pets' HP bonus that must never stay on the hero.
#include <gtest/gtest.h>

#include "objects/GameFixture.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "save/GameSaveRecord.h"
#include "screens/BattlePetTeam.h"
#include "screens/UI_Pause.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_WareHouse.h"
#include "world/Games.h"

namespace {

// A real new game on the first map is the base, and each test then sets stage flags, pet records
// or table cells and drives the stage select by its init methods, doKey or enterStage. Choosing a
// stage moves nPanel from 0, the grid, to 1, the information, and 2, the team; starting writes the
// entry values to the canvas and asks for a load. The pause and death dialogs are wired up too,
// because they are the ways out that must take the pets' HP bonus off again.
class StageSelect : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null game
        // or hero.
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->player, nullptr);
        select = UI_SelectStage::getInstance(g);
        select->games = g;
        select->catdisp = disp;
        // A pending unlock lowers the marker by one and would shift the expected stages.
        select->isUnlocking = 0;
        UI_Pause::getInstance(g)->games = g;
        UI_Pause::getInstance(g)->catdisp = disp;
        UI_WareHouse::getInstance(g)->catdisp = disp;
        // Every stage starts closed and not cleared, so a test opens just the ones it names.
        for (StageProgress& p : disp->stageProgress) p = StageProgress{0, 0, 4, 4};
        // -1 is an empty team slot; 0 would be pet 0.
        for (int& s : disp->nBattlePet) s = -1;
    }
    // Overwrites one table cell, so that the expected numbers do not hang on the game's own data.
    void setCell(GTW::Vector* set, int row, int column, int value) {
        Catdisp::vecGetSetData(set, row, column, value, nullptr, true);
    }
    // Pet 1 on the team with an HP bonus of its own.
    int teamWithHpBonus() {
        PetRecord& p = disp->petRecords[1];
        p.isOwned = 1;
        p.nBonusKind = 4;
        p.nDefLv = 3;
        p.nEvolve = 0;
        setCell(disp->vecPet, 1, 18, 40);
        disp->nBattlePet[0] = 1;
        // The bonus is returned as computed from the record and the table, so the test compares
        // with it and needs no fixed number.
        return g->pet->addPlayerHP();
    }
    // Takes the maximum HP from a newly captured save record, the value a save would hold, which
    // may differ from the hero's live one.
    int savedMaxHp() { return GameSaveRecord::capture(*disp, *g).hero.stats[1]; }

    Games* g = nullptr;
    UI_SelectStage* select = nullptr;
};

TEST_F(StageSelect, MarkerStandsOnTheLastOfTheLeadingOpenRun) {
    for (int s = 0; s <= 5; ++s) disp->stageProgress[s].isNormalOpen = 1;
    // Stage 9 is open behind a gap; the marker must stop at 5 and not jump to the highest open
    // stage.
    disp->stageProgress[9].isNormalOpen = 1;
    select->initStage();
    EXPECT_EQ(select->nLatestStage, 5);
    EXPECT_EQ(select->nSelectedStage, 5);
    EXPECT_EQ(select->nStagePage, 0);
    EXPECT_EQ(select->nStageSlot, 5);
    EXPECT_EQ(select->nPanel, 0);

    // A stage cleared but not flagged open opens; an unlock pending starts the marker one lower.
    disp->stageProgress[6].nBestNormal = 2;
    select->isUnlocking = 1;
    select->initStage();
    EXPECT_EQ(disp->stageProgress[6].isNormalOpen, 1);
    EXPECT_EQ(select->nLatestStage, 5) << "stages 0-6 open, lowered by the pending unlock";

    // The elite view reads the elite flags only.
    select->isUnlocking = 0;
    // Stages 0 to 6 are open in the normal view by now, so a marker on 0 shows that those flags
    // were not read.
    disp->stageProgress[0].isEliteOpen = 1;
    select->initElliteStage();
    EXPECT_EQ(select->nLatestStage, 0);
    EXPECT_EQ(select->nViewMode, 1);
    EXPECT_EQ(select->nEnterMode, 1);
}

TEST_F(StageSelect, InformationPanelTakesTheEliteFactorAndTheHerosDrops) {
    // The elite factor adds a fifth and the result is cut to a whole number: 101 gives 121.2,
    // shown as 121, and 55 gives 66.
    setCell(disp->vecStage, 3, 9, 101);
    setCell(disp->vecStage, 3, 10, 55);
    // Drops 2 and 3 come from columns 17 and 18 for hero 0 and from 21 and 22 for hero 1.
    setCell(disp->vecStage, 3, 17, 12);
    setCell(disp->vecStage, 3, 18, 65535);
    setCell(disp->vecStage, 3, 21, 40);
    setCell(disp->vecStage, 3, 22, 41);
    select->nSelectedStage = 3;
    select->setStageInfo(3, 1);
    EXPECT_EQ(select->nStageExp, 121);
    EXPECT_EQ(select->nStageGold, 66);
    select->setStageInfo(3, 0);
    EXPECT_EQ(select->nStageExp, 101);
    EXPECT_EQ(select->normalDrops[2].nId, 12);
    EXPECT_EQ(select->normalDrops[2].nKind, 4);
    EXPECT_EQ(select->normalDrops[3].nId, -1) << "65535 is an empty drop";
    g->nHeroIndex = 1;
    select->setStageInfo(3, 0);
    EXPECT_EQ(select->normalDrops[2].nId, 40);
    EXPECT_EQ(select->normalDrops[3].nId, 41);
    EXPECT_EQ(select->eliteDrops[2].nId, 40);
    g->nHeroIndex = 0;
}

TEST_F(StageSelect, TeamAddsRemovesRefusesAFifthAndIgnoresAMissingCandidate) {
    for (int p = 0; p < 6; ++p) disp->petRecords[p].isOwned = 1;
    int candidates[petTeam::kMaxCandidates];
    const int count = petTeam::buildCandidates(candidates);
    // With six candidates, index 5 is a real pet, so its refusal below comes from the full team
    // and not from a missing entry.
    ASSERT_GE(count, 6);
    struct Case {
        int index;
        bool changed;
        int team[4];
    };
    // The rows build on one another, each expecting the team the row before left. Touching
    // candidate 0 again removes it and leaves a hole in slot 0, which candidate 2 then fills. Once
    // four pets are in, a fifth is refused, and so are the indexes just outside the list.
    const Case cases[] = {
        {0, true, {0, -1, -1, -1}},   {1, true, {0, 1, -1, -1}},  {0, true, {-1, 1, -1, -1}},
        {2, true, {2, 1, -1, -1}},    {3, true, {2, 1, 3, -1}},   {4, true, {2, 1, 3, 4}},
        {5, false, {2, 1, 3, 4}},     {count, false, {2, 1, 3, 4}}, {-1, false, {2, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(petTeam::touchCandidate(candidates, count, c.index), c.changed) << "candidate " << c.index;
        for (int s = 0; s < 4; ++s) EXPECT_EQ(disp->nBattlePet[s], c.team[s]) << "candidate " << c.index;
    }
    // The result tells whether a pet was taken out: slot 2 held pet 3 the first time and nothing
    // the second time. The other slots do not move up.
    EXPECT_TRUE(petTeam::emptySlot(2));
    EXPECT_FALSE(petTeam::emptySlot(2));
    EXPECT_EQ(disp->nBattlePet[2], -1);
}

TEST_F(StageSelect, SixtyOwnedRecordsGiveAtMostFortyCandidatesOfTheTable) {
    // Being owned is not enough to be listed: a record needs a row in the pet table, and the list
    // ends at the size of its array.
    for (PetRecord& p : disp->petRecords) p.isOwned = 1;
    select->initStage();
    EXPECT_LE(select->nTeamCandidateCount, petTeam::kMaxCandidates);
    EXPECT_EQ(select->nTeamCandidateCount, std::min(petTeam::petRows(), petTeam::kMaxCandidates));
    for (int i = 0; i < select->nTeamCandidateCount; ++i) EXPECT_LT(select->teamCandidates[i], petTeam::petRows());
    // This is the index of the last page, not the number of pages: 40 candidates give 3, for pages
    // 0 to 3.
    EXPECT_EQ(select->nTeamPageCount, select->nTeamCandidateCount / 12);

    // Exactly 12 pets: a second, empty page, and the page turn stops at it.
    for (PetRecord& p : disp->petRecords) p.isOwned = 0;
    for (int p = 0; p < 12; ++p) disp->petRecords[p].isOwned = 1;
    select->initStage();
    EXPECT_EQ(select->nTeamPageCount, 1);
    petTeam::turnPage(742, select->nTeamPage, select->nTeamPageCount);
    // Key 742 turns forward; the second turn is already at the last page and changes nothing.
    petTeam::turnPage(742, select->nTeamPage, select->nTeamPageCount);
    EXPECT_EQ(select->nTeamPage, 1);
    // Index 12 is the first place on the empty page, one past the last candidate.
    EXPECT_FALSE(petTeam::touchCandidate(select->teamCandidates, select->nTeamCandidateCount, 12));
}

TEST_F(StageSelect, EnterStageSetsTheEntryAndClearsTheStageValues) {
    // Columns 1, 2, 3 and 14 of a stage's row hold the map, the column, the row and the direction
    // of the entry.
    setCell(disp->vecStage, 1, 1, 7);
    setCell(disp->vecStage, 1, 2, 11);
    setCell(disp->vecStage, 1, 3, 12);
    setCell(disp->vecStage, 1, 14, 3);
    // Leftovers of an earlier stage are put in first, so that each zero below shows a reset by
    // enterStage.
    disp->nStageEndCount = 2;
    disp->nChallengeChoice = 3;
    disp->nChallengeDifficulty = 2;
    disp->isStageOver = 1;
    g->nStageTicks = 999;
    g->isResultShown = 1;
    select->enterStage(1, 1);
    EXPECT_EQ(disp->nEntryMap, 7);
    EXPECT_EQ(disp->nEntryCol, 11);
    EXPECT_EQ(disp->nEntryRow, 12);
    EXPECT_EQ(disp->nEntryDir, 3);
    EXPECT_EQ(disp->nStageMode, 1);
    EXPECT_EQ(disp->nCurStage, 1);
    EXPECT_EQ(disp->nLoadType, 3);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(disp->nPotionsLeft, 1);
    EXPECT_EQ(disp->nStageEndCount, 0);
    EXPECT_EQ(disp->nChallengeChoice, 0);
    EXPECT_EQ(disp->nChallengeDifficulty, 0);
    EXPECT_EQ(disp->isStageOver, 0);
    EXPECT_EQ(g->nStageTicks, 0);
    EXPECT_EQ(g->isResultShown, 0);
    EXPECT_EQ(UI_StageClear::getInstance(g)->isVideoOffered, 1);
}

TEST_F(StageSelect, PetHpBonusNeverPilesUpNorReachesTheSlot) {
    XPlayer* hero = g->player;
    const int bonus = teamWithHpBonus();
    ASSERT_GT(bonus, 0);
    // Read before any stage is entered, so it is the hero's maximum without the bonus.
    const int base = hero->stats[1];

    // Three stages in a row: the bonus is on once, the slot never holds it.
    for (int i = 0; i < 3; ++i) {
        // Each start follows the last with no way out between them. The result must stay base +
        // bonus, not base + 2 * bonus on the second pass.
        select->enterStage(0, 0);
        EXPECT_EQ(hero->stats[1], base + bonus);
        EXPECT_EQ(hero->stats[0], base + bonus);
        // The live maximum contains the bonus at this point, so the capture has to leave it out;
        // otherwise a reload would keep it for good.
        EXPECT_EQ(savedMaxHp(), base);
    }
    // Started by the team panel's start button (713), saved right after.
    select->nPanel = 2;
    select->doKey(713, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(hero->stats[1], base + bonus);
    EXPECT_EQ(savedMaxHp(), base);

    // The death dialog's give-up takes it off once.
    disp->nChallengeMode = 0;
    UI_WareHouse* death = UI_WareHouse::getInstance(g);
    // Cleared before each press, so that the dialog takes the key and the second press really
    // tests a repeated way out.
    g->nTouchDelay = 0;
    death->doKey(-7, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(hero->stats[1], base);
    EXPECT_EQ(savedMaxHp(), base);
    g->nTouchDelay = 0;
    death->doKey(-7, GS_UI_WAREHOUSE, 0);
    EXPECT_EQ(hero->stats[1], base) << "a second way out takes nothing more";

    // The pause menu's give-up as well.
    select->enterStage(0, 0);
    // enterStage put the bonus back on, so the pause menu has one to take off.
    g->nTouchDelay = 0;
    UI_Pause::getInstance(g)->doKey(3, GS_UI_PAUSE, 0);
    EXPECT_EQ(hero->stats[1], base);
}

TEST_F(StageSelect, InputGatesClosedStagesAndTheShortcutBack) {
    disp->stageProgress[0].isNormalOpen = 1;
    select->initStage();
    // The fade and the lock are both out of the way, so the refusal of 701 comes from the closed
    // stage alone.
    select->isFadeIn = 0;
    g->nTouchDelay = 0;
    // Key 700 + n picks place n of the page shown.
    select->doKey(701, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(select->nPanel, 0) << "stage 1 is not open";
    select->doKey(700, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(select->nPanel, 1);
    EXPECT_EQ(select->nSelectedStage, 0);

    // While the touch lock runs nothing is taken.
    g->nTouchDelay = 3;
    // Key 712 leads from the information to the team; the same press works as soon as the lock is
    // gone.
    select->doKey(712, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(select->nPanel, 1);
    g->nTouchDelay = 0;
    select->doKey(712, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(select->nPanel, 2);
    // Back goes one panel at a time, from the team to the information and not out of the screen.
    select->doKey(-7, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(select->nPanel, 1);

    // Opened by the crafting screen's shortcut: back returns there.
    disp->nShortcutReturnStatus = 10;
    select->initDirectStage(0, 0);
    select->doKey(-7, GS_UI_SELECT_STAGE, 0);
    EXPECT_EQ(g->getStatus(), 10);
    // The return status is used up by going back, so a later visit from elsewhere does not end at
    // the crafting screen.
    EXPECT_EQ(disp->nShortcutReturnStatus, 0);

    for (int page : {0, 9}) {
        select->nPanel = 0;
        select->nStagePage = page;
        // 714 turns back and 715 forward, each tried at the end where there is no further page.
        select->doKey(page == 0 ? 714 : 715, GS_UI_SELECT_STAGE, 0);
        EXPECT_EQ(select->nStagePage, page) << "pages stay within 0-9";
    }
}

}  // namespace
