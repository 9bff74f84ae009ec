// The per-tick run: its order, the dispatch on the status, slow motion,
// the video reward, the tower's delayed map change and the tail.
#include <vector>

#include "engine/Display.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_EndlessMode.h"
#include "screens/UI_Enchant.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_IAP.h"
#include "screens/UI_Pause.h"
#include "screens/UI_Pet.h"
#include "screens/UI_Ranking.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"
#include "screens/UI_Status.h"
#include "screens/UI_System.h"
#include "screens/UI_Talent.h"
#include "screens/UI_Task.h"
#include "screens/UI_WareHouse.h"
#include "world/CanvasWorldFixture.h"
#include "world/GameShare.h"

namespace {

// Plays Games::run one tick at a time on a newly started game and checks what each tick changed. A
// test sets a status and a few counters, calls run, then reads the game, the canvas, the display's
// time scale and the call counters of the screens. Two marks show how far a tick got: the frame
// counter, and a prompt text that the tail moves up by 2 pixels. Screens and the display are
// reached through getInstance and not through the fixture, so call counts are compared with a
// value read just before.
float timeScale() { return eng::Display::getInstance()->getTimeScale(); }

class GamesRun : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        ASSERT_EQ(game->newGame(), 1);
        // newGame may leave the canvas on the loading screen, because its script changes the map.
        // The tests need it back in the game, and the tower test checks that it leaves this status
        // only on the third tick.
        canvas->nCanvasStatus = CANVAS_GAME;
    }
    // The first word of the status record goes up by one in a tick that reaches the counter, so a
    // difference of 0 shows that the tick ended early.
    int frames() const { return game->statusRecord.words[0]; }
};

TEST_F(GamesRun, SlowMotionRampsBackToNormalSpeed) {
    game->setGlobalSpeed(0.1f);
    std::vector<float> scales;
    for (int tick = 0; tick < 26; ++tick) {
        // The ramp is stepped directly, without the rest of the tick. The speed holds at 0.1 for
        // 11 calls, then gains 0.3 at calls 12, 18 and 24, giving 0.4, 0.7 and 1.0; the last calls
        // show that it stays at 1.0.
        game->runSlowMotion();
        scales.push_back(timeScale());
    }
    for (int t = 0; t < 11; ++t) EXPECT_FLOAT_EQ(scales[t], 0.1f) << t;
    for (int t = 11; t < 17; ++t) EXPECT_NEAR(scales[t], 0.4f, 1e-5) << t;
    for (int t = 17; t < 23; ++t) EXPECT_NEAR(scales[t], 0.7f, 1e-5) << t;
    for (int t = 23; t < 26; ++t) EXPECT_FLOAT_EQ(scales[t], 1.0f) << t;
    EXPECT_FLOAT_EQ(game->fGlobalSpeed, 1.0f);
}

TEST_F(GamesRun, LeavingPlayEndsSlowMotionInTheSameTick) {
    // The scale is set on the display itself, without setGlobalSpeed, so it is the tick outside
    // play that must bring it back to 1.
    eng::Display::getInstance()->setTimeScale(0.4f);
    game->setStatus(GS_UI_GOODS);
    game->run(0, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(game->player->nJoyState, 255);
}

// A screen status runs the countdowns before the dispatch, the screen, and
// the tail; nothing of the play tick.
TEST_F(GamesRun, AScreenStatusRunsOnlyItsScreenAndTheTail) {
    UI_Goods* goods = UI_Goods::getInstance(game.get());
    UI_Skill* skill = UI_Skill::getInstance(game.get());
    // Both counts are read first, since only their change tells which screen this tick called.
    const int goodsCalls = goods->nDoKeyCalls, skillCalls = skill->nDoKeyCalls;
    game->setStatus(GS_UI_GOODS);
    game->nPotionDelay = 5;
    game->nTouchDelay = 8;
    game->nStageTicks = 0;
    // The prompt is here for its height: if it has risen by 2 after the tick, the tail ran.
    game->addWord2("prompt");
    const int before = frames();
    const int y = game->vecPromptWords.back().y;
    EXPECT_EQ(game->run(-6, 0), 0);   // a key: the bag screen takes every touch and would restart the lock
    EXPECT_EQ(goods->nDoKeyCalls, goodsCalls + 1);
    EXPECT_EQ(goods->nLastKey, -6);
    EXPECT_EQ(goods->nLastStatus, GS_UI_GOODS);
    EXPECT_EQ(skill->nDoKeyCalls, skillCalls);
    EXPECT_EQ(GameUI::nDrawClass, 1);
    EXPECT_EQ(frames(), before + 1);
    EXPECT_EQ(game->nTouchDelay, 7);      // counted before the screen runs
    EXPECT_EQ(game->nPotionDelay, 5);     // play-tick countdowns stand still
    EXPECT_EQ(game->nStageTicks, 0);
    EXPECT_EQ(game->vecPromptWords.back().y, y - 2);   // the tail ran
}

TEST_F(GamesRun, EachScreenGetsItsStatusAndFamily) {
    // The case keeps pointers to the screen's fields, not their values, so the loop can read them
    // before and after its own tick.
    struct Case {
        int status;
        int* calls;
        int* lastStatus;
        int drawClass;   // -1: not set by the dispatch
    };
    Games* g = game.get();
    const Case cases[] = {
        {6, &UI_Status::getInstance(g)->nDoKeyCalls, &UI_Status::getInstance(g)->nLastStatus, 0},
        {7, &UI_Goods::getInstance(g)->nDoKeyCalls, &UI_Goods::getInstance(g)->nLastStatus, 1},
        {8, &UI_Skill::getInstance(g)->nDoKeyCalls, &UI_Skill::getInstance(g)->nLastStatus, 2},
        {9, &UI_Pet::getInstance(g)->nDoKeyCalls, &UI_Pet::getInstance(g)->nLastStatus, 4},
        {10, &UI_Combining::getInstance(g)->nDoKeyCalls, &UI_Combining::getInstance(g)->nLastStatus, 5},
        {24, &UI_StageClear::getInstance(g)->nDoKeyCalls, &UI_StageClear::getInstance(g)->nLastStatus, 10},
        {100, &UI_Task::getInstance(g)->nDoKeyCalls, &UI_Task::getInstance(g)->nLastStatus, 3},
        {12, &UI_System::getInstance(g)->nDoKeyCalls, &UI_System::getInstance(g)->nLastStatus, -1},
        {18, &UI_WareHouse::getInstance(g)->nDoKeyCalls, &UI_WareHouse::getInstance(g)->nLastStatus, -1},
        {30, &UI_IAP::getInstance(g)->nDoKeyCalls, &UI_IAP::getInstance(g)->nLastStatus, -1},
        {31, &UI_Huodong::getInstance(g)->nDoKeyCalls, &UI_Huodong::getInstance(g)->nLastStatus, -1},
        {32, &UI_GAMBLE::getInstance(g)->nDoKeyCalls, &UI_GAMBLE::getInstance(g)->nLastStatus, -1},
        {34, &UI_Pause::getInstance(g)->nDoKeyCalls, &UI_Pause::getInstance(g)->nLastStatus, -1},
        {35, &UI_Talent::getInstance(g)->nDoKeyCalls, &UI_Talent::getInstance(g)->nLastStatus, -1},
        {40, &UI_EndlessMode::getInstance(g)->nDoKeyCalls, &UI_EndlessMode::getInstance(g)->nLastStatus, -1},
        {41, &UI_StageClearRandom::getInstance(g)->nDoKeyCalls, &UI_StageClearRandom::getInstance(g)->nLastStatus, -1},
        {42, &UI_Enchant::getInstance(g)->nDoKeyCalls, &UI_Enchant::getInstance(g)->nLastStatus, -1},
        {43, &UI_Ranking::getInstance(g)->nDoKeyCalls, &UI_Ranking::getInstance(g)->nLastStatus, -1},
    };
    for (const Case& c : cases) {
        // 200 is none of the classes in the table, so finding it unchanged after the tick proves
        // that the dispatch did not write the field.
        GameUI::nDrawClass = 200;
        const int calls = *c.calls;
        game->setStatus(c.status);
        game->run(0, 0);
        EXPECT_EQ(*c.calls, calls + 1) << "status " << c.status;
        EXPECT_EQ(*c.lastStatus, c.status) << "status " << c.status;
        EXPECT_EQ(GameUI::nDrawClass, c.drawClass < 0 ? 200 : c.drawClass) << "status " << c.status;
    }
    // The stage selection stands outside the table because only its call count is checked, not a
    // status or a draw class.
    const int stageCalls = UI_SelectStage::getInstance(g)->nDoKeyCalls;
    game->setStatus(GS_UI_SELECT_STAGE);
    game->run(0, 0);
    EXPECT_EQ(UI_SelectStage::getInstance(g)->nDoKeyCalls, stageCalls + 1);
}

TEST_F(GamesRun, AnUnknownStatusRunsOnlyTheTail) {
    game->setStatus(11);
    game->addWord2("prompt");
    const int y = game->vecPromptWords.back().y;
    const int before = frames();
    // No screen belongs to status 11, yet the tick returns 0, keeps the status, and still counts
    // its frame and moves the prompt.
    EXPECT_EQ(game->run(0, 0), 0);
    EXPECT_EQ(game->getStatus(), 11);
    EXPECT_EQ(frames(), before + 1);
    EXPECT_EQ(game->vecPromptWords.back().y, y - 2);
}

TEST_F(GamesRun, MapEntryLeadsToTheMapStartScriptAndBackToPlay) {
    game->setMapStates(3, 2);
    game->getSetStatus(STATUS_MAP, 3, true);
    game->setStatus(GS_ENTER_MAP_FIRST);
    game->run(0, 0);
    EXPECT_EQ(game->getStatus(), GS_MAP_START);
    game->run(0, 0);
    EXPECT_EQ(game->getStatus(), GS_SCRIPT);
    // The tick that switches to the script status only queues the record. It is still there to be
    // read, and the next tick runs it.
    ASSERT_EQ(game->triggerQueue->size(), 1);
    const GameShare* record = static_cast<GameShare*>(game->triggerQueue->lastElement());
    EXPECT_EQ(record->nKind, TK_MAP_START);
    EXPECT_EQ(record->nScriptIndex, 1);
    EXPECT_EQ(canvas->nGameReturnStatus, GS_PLAY);
    game->run(0, 0);   // the record runs to its end
    game->run(0, 0);   // the queue is empty: back to the return status
    EXPECT_EQ(game->getStatus(), GS_PLAY);

    // With this flag set, entering a map leads to play in one tick, without passing through
    // GS_MAP_START or queuing a script.
    game->isSkipMapStart = 1;
    game->setStatus(GS_ENTER_MAP_AGAIN);
    game->run(0, 0);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

TEST_F(GamesRun, TheTowerChangesRoomOnTheThirdDelayedTick) {
    // Each tick takes one off the delay. The first two must leave the canvas and the room count
    // alone, and the third reaches 0 and starts the map change.
    game->nDirectMapDelay = 3;
    canvas->nChallengeDifficulty = 1;
    const int before = frames();
    game->run(0, 0);
    game->run(0, 0);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(game->nChallengeRooms, 0);
    game->run(0, 0);
    EXPECT_EQ(game->nDirectMapDelay, 0);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(canvas->nLoadType, 3);
    EXPECT_EQ(game->nChallengeRooms, 1);
    EXPECT_EQ(game->nChallengeFloor, 4);
    // The room may be any of five maps, 146 to 150, so the test checks the range, while the entry
    // cell is fixed.
    EXPECT_GE(canvas->nEntryMap, 146);
    EXPECT_LE(canvas->nEntryMap, 150);
    EXPECT_EQ(canvas->nEntryCol, 22);
    EXPECT_EQ(canvas->nEntryRow, 15);
    EXPECT_EQ(frames(), before);   // the delayed ticks end before the frame counter
}

TEST_F(GamesRun, WatchedVideosPayByKind) {
    const int videos = canvas->nVideosToday;
    canvas->nDiamond = 10;
    canvas->nRewardVideoKind = 3;
    // The kind has to be in place before the flag goes up: the next tick pays by the kind, clears
    // the flag and counts the video. Kind 3 adds 2 diamonds, from 10 to 12.
    canvas->isRewardVideoDone = 1;
    game->run(0, 0);
    EXPECT_EQ(canvas->nDiamond, 12);
    EXPECT_EQ(canvas->isRewardVideoDone.load(), 0);
    EXPECT_EQ(canvas->nVideosToday, videos + 1);

    canvas->nRewardVideoKind = 1;
    // With challenge mode 0 the double reward goes to the normal stage clear screen, and the
    // random one must stay untouched.
    canvas->nChallengeMode = 0;
    canvas->isRewardVideoDone = 1;
    game->run(0, 0);
    EXPECT_EQ(UI_StageClear::getInstance(game.get())->isDoubleReward, 1);
    EXPECT_EQ(UI_StageClearRandom::getInstance(game.get())->isDoubleReward, 0);

    canvas->nRewardVideoKind = 2;
    UI_WareHouse::getInstance(game.get())->isVideoOffered = 1;
    // The status to go back to is set before the tick, which is expected to end in play and not on
    // the warehouse screen.
    canvas->nGameReturnStatus = GS_PLAY;
    game->setStatus(GS_UI_WAREHOUSE);
    canvas->isRewardVideoDone = 1;
    game->run(0, 0);
    EXPECT_EQ(game->player->nInvincible, 199);   // 200, then this tick's play counts it
    EXPECT_EQ(game->getStatus(), GS_PLAY);   // the death dialog closed
    EXPECT_EQ(UI_WareHouse::getInstance(game.get())->isVideoOffered, 0);

    canvas->nRewardVideoKind = 9;   // any other kind only counts
    canvas->isRewardVideoDone = 1;
    game->run(0, 0);
    // Four videos were watched, three with a reward and one of an unknown kind, and each one
    // counts. The diamonds still stand at 12 because only kind 3 paid any.
    EXPECT_EQ(canvas->nVideosToday, videos + 4);
    EXPECT_EQ(canvas->nDiamond, 12);
}

TEST_F(GamesRun, CountdownsAndMoneyFloors) {
    // An idle status is enough here: the money floors, the boss intro and the clock do not wait
    // for a play tick.
    game->setStatus(GS_IDLE);
    canvas->nGold = -5;
    canvas->nDiamond = -1;
    canvas->isBossFight = 1;
    // At 1 the timer runs out within this single tick, and that clears the boss fight flag.
    canvas->nBossIntroTimer = 1;
    canvas->isClockOn = 1;
    canvas->nClockTicks = 0;
    game->run(0, 0);
    EXPECT_EQ(canvas->nGold, 0);
    EXPECT_EQ(canvas->nDiamond, 0);
    EXPECT_EQ(canvas->isBossFight, 0);   // the intro ended this tick
    EXPECT_EQ(canvas->nClockTicks, 1);
}

TEST_F(GamesRun, PlayCountsItsTimers) {
    game->setStatus(GS_PLAY);
    game->nPotionDelay = 2;
    game->nStageTicks = 0;
    // The combo time is on its last tick, so its end must wipe the count of 7. The stage time
    // below is set to 1 for the same reason and raises the time-over mark on the warehouse screen.
    game->player->nComboTime = 1;
    game->player->nComboCount = 7;
    canvas->nStageTimeLeft = 1;
    game->run(0, 0);
    EXPECT_EQ(game->nPotionDelay, 1);
    EXPECT_EQ(game->nStageTicks, 1);
    EXPECT_EQ(game->player->nComboCount, 0);   // the combo window ran out
    EXPECT_EQ(UI_WareHouse::getInstance(game.get())->isTimeOver, 1);
}

// A running enchant effect ends into a 300-tick cool-down that then runs out.
TEST_F(GamesRun, EnchantEffectEndsIntoItsCoolDown) {
    game->setStatus(GS_PLAY);
    EnchantHandler* enchant = EnchantHandler::getInstance(game.get());
    // Two ticks are left so that the first can show a running effect, with time 1 and no cool-down
    // yet, and the second its end.
    enchant->nFmTime = 2;
    enchant->nFmCooldown = 0;
    enchant->nFmStatus = 5;
    game->run(0, 0);
    EXPECT_EQ(enchant->nFmTime, 1);
    EXPECT_EQ(enchant->nFmCooldown, 0);
    EXPECT_EQ(enchant->nFmStatus, 5);
    game->run(0, 0);
    EXPECT_EQ(enchant->nFmTime, 0);
    EXPECT_EQ(enchant->nFmCooldown, 299);   // 300, counted once in the same tick
    EXPECT_EQ(enchant->nFmStatus, 0);
    // The cool-down stands at 299 here, so 299 more ticks bring it exactly to 0.
    for (int t = 0; t < 299; ++t) game->run(0, 0);
    EXPECT_EQ(enchant->nFmCooldown, 0);   // no effect running: the cool-down does not start again
    game->run(0, 0);
    EXPECT_EQ(enchant->nFmCooldown, 0);
    // Whatever value the effect keeps, its end starts the cool-down.
    enchant->nFmTime = 1;
    // nFmStatus is already 0 from the first effect, so the time running out is enough by itself to
    // start the 300 ticks, again counted once.
    game->run(0, 0);
    EXPECT_EQ(enchant->nFmCooldown, 299);
    // The handler is shared through getInstance, so the cool-down is cleared rather than left
    // running in it.
    enchant->nFmCooldown = 0;
}

TEST_F(GamesRun, RisingTextsFadeInAndGoAtTheirLine) {
    game->setStatus(GS_IDLE + 6);   // 11: only the tail
    const int h = canvas->nScreenHeight;
    RisingWord w;
    w.text = "map";
    // One tick lifts the text by 2, from h - 61 to h - 63. That is 17 pixels short of the line at
    // h - 80, which gives the 17 in the alpha sum: 144 + 140 = 284, cut to 255.
    w.y = h - 61;
    game->vecMapNameWords.push_back(w);
    game->run(0, 0);
    ASSERT_EQ(game->vecMapNameWords.size(), 1u);
    EXPECT_EQ(game->vecMapNameWords[0].y, h - 63);
    EXPECT_EQ(game->vecMapNameWords[0].alpha, 255);   // (17 x 255 / 30 + 140) kept to one byte
    // The text is placed on its line by hand instead of being ticked there, and the next tick must
    // remove it from the list.
    game->vecMapNameWords[0].y = h - 80;
    game->run(0, 0);
    EXPECT_TRUE(game->vecMapNameWords.empty());
}

}  // namespace
