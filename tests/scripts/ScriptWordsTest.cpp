// The event-script interpreter over assembled fixture scripts: word
// selection, branches and follow-up records, grants, tasks, timers, map
// changes, camera pans, speech lines and bad operands.
#include <string>

#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "scripts/ScriptFixture.h"
#include "world/GamesData.h"

namespace {

using ScriptWords = ScriptFixture;

// Condition 0 runs for every value, condition 5 only for value 5; value 16
// runs nothing and the record leaves the queue.
TEST_F(ScriptWords, ConditionsSelectTheWordsOfARecord) {
    load(script(R"(
        7 0 CONTROL group=5 t=1 s=1 d=1
        7 5 CONTROL group=5 t=1 s=2 d=1
    )"), {});
    struct Case {
        int value, flag1, flag2;
    } cases[] = {{0, 1, 0}, {5, 1, 1}, {3, 1, 0}, {16, 0, 0}};
    for (const Case& c : cases) {
        game->scriptFlags[0] = game->scriptFlags[1] = 0;
        GameShare* r = raise(0, TK_TALK, c.value);
        game->gameShare->trigger(r);
        EXPECT_EQ(flag(1), c.flag1) << c.value;
        EXPECT_EQ(flag(2), c.flag2) << c.value;
        EXPECT_EQ(game->triggerQueue->size(), 0) << c.value;
    }
}

// A question answered yes queues a kind-9 record that runs the script's
// kind-9 words from the first word; then the parent goes on after the question.
TEST_F(ScriptWords, AYesRunsTheYesWordsThenTheParent) {
    load(script(R"(
        7 0 ASK text=0
        9 0 CONTROL group=5 t=0 s=2 d=4     # flag 2 := 4
        10 0 CONTROL group=5 t=0 s=3 d=1    # flag 3 := 1 (no)
        7 0 CONTROL group=5 t=1 s=2 d=1     # flag 2 += 1
    )", {"Take the gold?"}));
    raise(0, TK_TALK, 0);
    game->run(0, 0);
    ASSERT_NE(Dialog::strInfo, nullptr);
    Dialog::getInstance(game.get())->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(Dialog::strInfo, nullptr);
    runScripts();
    EXPECT_EQ(flag(2), 5);
    EXPECT_EQ(flag(3), 0);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

TEST_F(ScriptWords, GrantsGoldDiamondsAndDropsWhatTheBagRefuses) {
    struct Case {
        const char* word;
        int gold, diamonds, dropped;
    } cases[] = {
        {"7 0 GIVE k=0 id=1 count=105", 500, 0, 0},
        {"7 0 GIVE k=0 id=500 count=103", 500, 3, 0},
        {"7 0 GIVE k=1 id=7 count=101", 0, 0, 1},   // equipment into a full bag
    };
    for (const Case& c : cases) {
        load(script(c.word));
        canvas->nGold = canvas->nDiamond = 0;
        game->gamesData->droppedGoods.clear();
        game->player->nBagUsed = c.dropped ? game->player->nBagCapacity : 0;   // full for the refusal
        game->gameShare->trigger(raise(0, TK_TALK, 0));
        EXPECT_EQ(canvas->nGold, c.gold) << c.word;
        EXPECT_EQ(canvas->nDiamond, c.diamonds) << c.word;
        ASSERT_EQ(static_cast<int>(game->gamesData->droppedGoods.size()), c.dropped) << c.word;
        if (c.dropped) {
            EXPECT_EQ(game->gamesData->droppedGoods[0].idOrAmount, 7);
        }
    }
}

TEST_F(ScriptWords, CollectedTasksPayTheirReward) {
    struct Case {
        int task, gold, diamonds;
    } cases[] = {{52, 0, 57}, {53, 6200, 0}, {54, 1000, 0}, {69, 1000, 0}};
    for (const Case& c : cases) {
        load(script("7 0 TASK sub=1 v=3 task=" + std::to_string(c.task)));
        canvas->nGold = canvas->nDiamond = 0;
        game->gameShare->trigger(raise(0, TK_TALK, 0));
        EXPECT_EQ(game->taskRecords[c.task].state, 3);
        EXPECT_EQ(canvas->nGold, c.gold) << c.task;
        EXPECT_EQ(canvas->nDiamond, c.diamonds) << c.task;
    }
}

// The timer counts in units of 750 ticks; its branch takes kind 9 while it runs.
TEST_F(ScriptWords, TimerAndFlagBranches) {
    load(script(R"(
        7 0 CONTROL group=0 s=1 t=4
        7 0 CONTROL group=0 s=3
        9 0 CONTROL group=5 t=0 s=1 d=1       # timer running
        9 0 CONTROL group=6 t=2 s=0 d=3       # flag 2 (0) below 3: condition set
        9 0 CONTROL group=6 t=0               # condition set: kind 10
        9 0 CONTROL group=5 t=0 s=3 d=9       # not run
        10 0 CONTROL group=5 t=0 s=4 d=2      # the flag branch
    )"));
    game->gameShare->trigger(raise(0, TK_TALK, 0));
    EXPECT_EQ(game->nScriptTimer, 3000);
    runScripts();
    EXPECT_EQ(flag(1), 1);
    EXPECT_EQ(flag(3), 0);
    EXPECT_EQ(flag(4), 2);
    EXPECT_EQ(game->isScriptCondition, 0);
}

// Map field 0 names the current map: the change happens at once; another
// map goes through the loading screen with the entry cell and direction.
TEST_F(ScriptWords, MapChangesAtOnceOrThroughTheLoadingScreen) {
    load(script(R"(
        7 0 MAP_CHANGE mode=0 a=2
        7 0 MAP_CHANGE mode=1 a=5 b=6 dir=2
    )"));
    EXPECT_EQ(game->gameShare->trigger(raise(0, TK_TALK, 0)), 1);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_LOADING);
    EXPECT_EQ(canvas->nLoadType, 3);
    EXPECT_EQ(canvas->nEntryMap, 1);
    EXPECT_EQ(canvas->nEntryCol, 4);
    EXPECT_EQ(canvas->nEntryRow, 6);
    EXPECT_EQ(canvas->nEntryDir, 2);

    canvas->nCanvasStatus = CANVAS_GAME;
    canvas->nLoadType = 0;
    load(script(R"(
        7 0 MAP_CHANGE mode=0 a=0
        7 0 MAP_CHANGE mode=1 a=3 b=4 dir=1
    )"));
    raise(0, TK_TALK, 0);
    EXPECT_EQ(game->gameShare->trigger(static_cast<GameShare*>(game->triggerQueue->lastElement())), 1);
    EXPECT_EQ(canvas->nCanvasStatus, CANVAS_GAME);
    EXPECT_EQ(game->nTransportMap, kMap);
    EXPECT_EQ(game->nTransportCol, 2);
    EXPECT_EQ(game->nTransportRow, 4);
    EXPECT_EQ(game->triggerQueue->size(), 0);
    EXPECT_EQ(game->player->state[0], 2);
}

// Each pan step moves 16 pixels; an axis stops once less than a step is
// left, so the camera may end up to 15 pixels short.
TEST_F(ScriptWords, ACameraPanEndsUpToAStepShort) {
    load(script("7 0 ACTOR sub=5 g=5 a=2 b=0"));
    struct Case {
        int toX, toY, endX, endY;
    } cases[] = {{111, 0, 96, 0}, {100, 40, 96, 40}, {0, -47, 0, -32}, {-31, 5, -16, 5}};
    for (const Case& c : cases) {
        game->nCameraX = game->nCameraY = 0;
        int steps = 0;
        while (!game->gameShare->runMoveScreen(game->nCameraX, game->nCameraY, c.toX, c.toY, 16) && steps < 100)
            ++steps;
        EXPECT_EQ(game->nCameraX, c.endX) << c.toX << "," << c.toY;
        EXPECT_EQ(game->nCameraY, c.endY) << c.toX << "," << c.toY;
    }
    // The word pans to the cell's pixel point and waits until it arrives.
    game->nCameraX = game->nCameraY = 0;
    raise(0, TK_TALK, 0);
    const int ticks = runScripts();
    int16_t p[2] = {0, 0};
    game->gridToPos(2, 0, p);
    EXPECT_LE(std::abs(game->nCameraX - p[0]), 15);
    EXPECT_GE(ticks, std::abs(p[0]) / 16);
    EXPECT_EQ(game->isCinematic, 0);
}

// A kind-1 line whose speaker stands off screen is shown once the camera is there.
TEST_F(ScriptWords, ASpeechLineWaitsForItsPan) {
    load(script("7 0 TEXT text=0 textKind=1", {"$2Guard:Halt!\n$1Hero:Me?"}));
    npc(1, 2, 15, 6);
    game->nCameraX = game->nCameraY = 0;
    raise(0, TK_TALK, 0);
    game->run(0, 0);
    EXPECT_EQ(Dialog::strInfo, nullptr);   // still panning
    int ticks = 1;
    while (!Dialog::strInfo && ticks < 200) {
        game->run(0, 0);
        ++ticks;
    }
    ASSERT_NE(Dialog::strInfo, nullptr);
    EXPECT_GT(ticks, 5);
    Dialog* d = Dialog::getInstance(game.get());
    EXPECT_EQ(d->strSpeaker, "Guard");
    EXPECT_EQ(Dialog::strInfo->at(0), "Halt!");
    EXPECT_EQ(game->nTextLine, 0);
}

// Each passed line moves the text on; after the last one the script goes on.
TEST_F(ScriptWords, PassedLinesMoveTheTextOn) {
    load(script("7 0 TEXT text=0 textKind=2\n7 0 CONTROL group=5 t=1 s=1 d=1", {"@0002First\nSecond"}));
    raise(0, TK_TALK, 0);
    Dialog* d = Dialog::getInstance(game.get());
    for (const char* line : {"First", "Second"}) {
        for (int i = 0; i < 3 && !Dialog::strInfo; ++i) game->run(0, 0);
        ASSERT_NE(Dialog::strInfo, nullptr) << line;
        EXPECT_EQ(Dialog::strInfo->at(0), line);
        d->doKey(KEY_CONFIRM, 0);
    }
    runScripts();
    EXPECT_EQ(flag(1), 1);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

// Every operand that would index past its table does nothing: a log line,
// and the next word runs.
TEST_F(ScriptWords, ABadOperandLogsAndTheScriptGoesOn) {
    const char* bad[] = {
        "7 0 CONTROL group=5 t=0 s=0 d=1",     // flag 0
        "7 0 CONTROL group=4 t=120 s=1 d=1",   // map without states
        "7 0 CONTROL group=4 t=0 s=31 d=1",    // byte past the map's states
        "7 0 CONTROL group=6 t=40 s=0 d=1",    // flag 40
        "7 0 ACTOR sub=5 g=7 a=9 b=1",         // worn slot 9
        "7 0 ACTOR sub=5 g=7 a=1 b=0",         // equipment row -1
        "7 0 ACTOR sub=7 g=0 a=63 b=63",       // sound 4095
        "7 0 TASK sub=1 task=100 v=2",         // task 100 of 70
        "7 0 PLACE m=1 g=15",                  // NPC class 15
        "7 0 NPC_STATE map=200 npc=1 state=2", // map 199
        "7 0 ASK text=7",                      // no such question
    };
    for (const char* word : bad) {
        load(script(std::string(word) + "\n7 0 CONTROL group=5 t=1 s=9 d=1"));
        game->scriptFlags[8] = 0;
        eng::LogCapture log;
        raise(0, TK_TALK, 0);
        runScripts();
        EXPECT_EQ(flag(9), 1) << word;
        EXPECT_TRUE(log.contains("script word: bad")) << word;
    }
}

// isTrigger answers only for the kinds 1, 4 and 7 and values 0-15; the
// two-argument runTrigger of an NPC asks it.
TEST_F(ScriptWords, TriggerTestAnswersForEntryTouchAndTalkOnly) {
    load(script(""), {script("2 0 TEXT text=0\n4 3 TEXT text=0\n7 0 TEXT text=0")});
    const int32_t* words = game->scriptWords[1];
    EXPECT_EQ(GameShare::isTrigger(words, TK_DEATH, 0), 0);
    EXPECT_EQ(GameShare::isTrigger(words, TK_TOUCH, 3), 1);
    EXPECT_EQ(GameShare::isTrigger(words, TK_TOUCH, 2), 0);
    EXPECT_EQ(GameShare::isTrigger(words, TK_TALK, 9), 1);
    EXPECT_EQ(GameShare::isTrigger(words, TK_TALK, 16), 0);
    EXPECT_EQ(GameShare::isTrigger(nullptr, TK_TALK, 0), 0);
    XObj* o = npc(1, 2, 3, 3);
    game->getSetNPCStatus(kMap, 1, 3, true);
    EXPECT_EQ(o->runTrigger(TK_TOUCH, 0), 1);
    game->getSetNPCStatus(kMap, 1, 2, true);
    EXPECT_EQ(o->runTrigger(TK_TOUCH, 0), 0);
}

// A multi-line selection puts the chosen option (from 1) into the value and
// runs the per-choice words of kind 11.
TEST_F(ScriptWords, ASelectionRunsTheWordsOfTheChosenOption) {
    load(script(R"(
        7 0 SELECT text=0
        11 1 CONTROL group=5 t=0 s=1 d=1
        11 2 CONTROL group=5 t=0 s=1 d=2
    )", {"Which way?\nNorth\nSouth"}));
    raise(0, TK_TALK, 0);
    game->run(0, 0);
    ASSERT_NE(Dialog::strInfo, nullptr);
    Dialog* d = Dialog::getInstance(game.get());
    d->nSelected = 1;
    d->doKey(KEY_CONFIRM, 0);
    runScripts();
    EXPECT_EQ(flag(1), 2);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

}  // namespace

namespace {

// Guide numbers raise their hero field and hold the input; 18 also waits 40
// ticks and marks the move lesson seen.
TEST_F(ScriptWords, GuideNumbersRaiseTheirTrack) {
    struct Case {
        int t;
        uint8_t XPlayer::*field;
        int delay;
    } cases[] = {{4, &XPlayer::isGuideForge, 0},  {14, &XPlayer::isGuidePet, 0}, {18, &XPlayer::isGuideMove, 40},
                 {19, &XPlayer::isGuideBurst, 40}, {25, &XPlayer::isGuidePotion, 40}};
    for (const Case& c : cases) {
        XPlayer* hero = game->player;
        hero->*c.field = 0;
        hero->nGuideStep = 5;
        hero->nGuideDelay = 0;
        game->isGuideInputLock = 0;
        load(script("7 0 CONTROL group=2 t=" + std::to_string(c.t)));
        game->gameShare->trigger(raise(0, TK_TALK, 0));
        EXPECT_EQ(hero->*c.field, 1) << c.t;
        EXPECT_EQ(hero->nGuideStep, 0) << c.t;
        EXPECT_EQ(hero->nGuideDelay, c.delay) << c.t;
        EXPECT_EQ(game->isGuideInputLock, 1) << c.t;
    }
    EXPECT_EQ(canvas->isMoveGuideSeen, 1);
}

}  // namespace
