// The front-end status machine: the per-tick run, start-up, the logo tick,
// leaving a game, the screen-set lists of the front end and the back key.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "gtw/Image.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "screens/GameUI.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pause.h"
#include "screens/UI_Pet.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_Status.h"
#include "screens/UI_Task.h"
#include "shell/BaseSence.h"
#include "shell/MwLogo.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {

// These are values of nCanvasStatus and share one number space with CANVAS_START, CANVAS_MENU and
// the other statuses that the switches below use, so a new one must differ from all of them. It
// must also stay within 127, because saved statuses are put back through an int8_t cast.
constexpr int CANVAS_OPTION = 1;
constexpr int CANVAS_HELP = 5;
constexpr int CANVAS_STARTING = 10;
constexpr int CANVAS_REWARDS = 21;
constexpr int CANVAS_PAUSED = 102;
constexpr int CANVAS_SAVES = 103;
constexpr int CANVAS_STORY = 108;
constexpr int CANVAS_EXIT = 110;

// Key codes and touch areas use the same numbers: a rectangle is registered with one of these
// codes and PointerArea hands it back, so one comparison serves both kinds of input.
constexpr int KEY_CONFIRM = -6;
constexpr int KEY_BACK = -7;
constexpr int kLogoTag = 1;
constexpr int kMaxWrappedLines = 250;

// Ids for which uiSetById gives null are skipped. Set 0 is loaded once at the end with the last
// argument true, and freeSets ends the same way, so set 0 is loaded again even after a free.
void loadSets(Catdisp& c, std::initializer_list<int> ids) {
    for (int id : ids)
        if (GTW::Vector* set = c.uiSetById(id)) c.resLoadUI(id, set, false);
    c.resLoadUI(0, c.vecUI0, true);
}

void freeSets(Catdisp& c, std::initializer_list<int> ids) {
    for (int id : ids)
        if (GTW::Vector* set = c.uiSetById(id)) c.freeUI(set, 0);
    c.resLoadUI(0, c.vecUI0, true);
}

}  // namespace

// Input runs before the world step, so a flag raised by an input handler is acted on in the same
// tick. In the logo picture status, for example, updateKeyStates sets isStatusDone and updateWorld
// moves on to the logo scene right away.
void Catdisp::run() {
    ++nFrameCount;
    updateKeyStates();
    updateWorld();
}

// Input goes to one receiver per tick: the paused screen first, then the exit question, then an
// open dialog, and only then the handler of the current status. key and touch are copies, so
// clearing the input inside a handler does not change what that handler was given.
void Catdisp::updateKeyStates() {
    nPointerPacked = getPointer();
    nPointerPacked2 = getPointer2();
    const int key = nKeyCode;
    const int touch = nPointerPacked;

    if (nCanvasStatus == CANVAS_PAUSED) {
        runBackGame(key, touch);
        return;
    }
    if (nCanvasStatus == CANVAS_EXIT) {
        runExitGame(key, touch);
        return;
    }
    // An open dialog holds back the status handlers, including games->run. The exception is a
    // guide input lock with a hero present: then the status below runs although strInfo is set.
    if (Dialog::strInfo && (!games || !games->player || !games->isGuideInputLock)) {
        Dialog::getInstance(games)->doKey(key, touch);
        return;
    }
    switch (nCanvasStatus) {
        case CANVAS_START:
            loadGameWithLogo();
            break;
        case CANVAS_OPTION:
            runOption(key, touch);
            break;
        case CANVAS_ABOUT:
        case CANVAS_HELP: {
            const int lines = nCanvasStatus == CANVAS_ABOUT ? nAboutLines : nHelpLines;
            // A line height of 0 would divide by zero in the next statement. The scroll range is
            // the text plus five spare lines minus the visible rows: 40 lines on a height of 320
            // with line height 20 give 40 + 5 - 16 = 29, while 10 lines give -1, which becomes 0.
            const int lineHeight = std::max<int>(nLineHeight, 1);
            runLoop(std::max(lines + 5 - nScreenHeight / lineHeight, 0), key, touch);
            break;
        }
        case CANVAS_SELECT_PLAYER:
            if (nSelectPage == 1 && !isHeroPageReady) {
                // The hero page takes input from the tick after it is first painted.
                if (nHeroIntroTicks >= nHeroIntroFrames * 3 - 1) {
                    // With 4 intro frames the wait ends once nHeroIntroTicks reaches 11.
                    isHeroPageReady = 1;
                    isHeroPageShown = 1;
                }
            } else {
                runSelectPlayer(key, touch);
            }
            break;
        case CANVAS_REWARDS:
            doRewards(key, touch);
            break;
        case CANVAS_MENU:
            // The menu opens in the order 3, 2, 0: the intro plays, the fade runs, then input is
            // taken. With 4 intro frames, step 3 ends at tick count 19, and step 2 ends when
            // nMenuFadeTicks reaches 30. Any other value, such as the 1 set at start-up, leaves
            // the menu idle.
            switch (nMenuSubStatus) {
                case 3:
                    if (nMenuIntroTicks >= nMenuIntroFrames * 5 - 1) {
                        nMenuFadeTicks = 0;
                        nMenuSubStatus = 2;
                    }
                    break;
                case 2:
                    if (nMenuFadeTicks > 29) nMenuSubStatus = 0;
                    break;
                case 0:
                    doSelectMenu(key, touch);
                    break;
                default:
                    break;
            }
            break;
        case CANVAS_GAME: {
            runGuild();
            if (!games) break;
            if (games->run(key, touch) != 0) {
                leaveGame();
            } else if (!games->isMenuHide() && (nKeyCode == -6 || nKeyCode == -9)) {
                // The test above reads nKeyCode afresh instead of the copy in key, so it sees the
                // code as games->run left it.
                clearKey();
                clearPointer();
            }
            break;
        }
        case CANVAS_LOGO_PICTURE:
            isStatusDone = 1;
            clearKey();
            clearPointer();
            break;
        case CANVAS_STORY:
            runStory(key, touch);
            break;
        default:
            break;
    }
}

void Catdisp::updateWorld() {
    // Each wait drops by one per tick and stops at 0.
    for (int* wait : {&nHurtSoundWait, &nMonsterSoundWait, &nGoSoundWait})
        if (*wait > 0) --*wait;

    // isStatusDone is the signal from the input handlers that a screen has finished. It is cleared
    // here when consumed; left set, it would end the next screen that tests it at once.
    switch (nCanvasStatus) {
        case CANVAS_OPTION:
        case CANVAS_ABOUT:
        case CANVAS_HELP:
            if (isStatusDone) {
                nCanvasStatus = static_cast<int8_t>(nPrevCanvasStatus);
                isStatusDone = 0;
            }
            break;
        case CANVAS_SELECT_PLAYER:
            if (isStatusDone) {
                // Any other result only clears the flag below, so the player stays on the
                // selection screen.
                if (nSelectResult == 1) {
                    nCanvasStatus = CANVAS_LOADING;
                    nLoadType = 1;
                    if (games) games->setScaleScreen(static_cast<float>(nWindowWidth), static_cast<float>(nWindowHeight));
                    nLoadStep = 0;
                    getLoadingPicture();
                }
                isStatusDone = 0;
            }
            break;
        case CANVAS_LOADING:
            runLoadStep();
            // Counting from 0, the step grows by two per tick, and the cast wraps 254 + 2 back to
            // 0.
            nLoadStep = static_cast<uint8_t>(nLoadStep + 2);
            break;
        case CANVAS_LOGO_PICTURE:
            if (!isStatusDone) break;
            // Done only on the first pass after start-up, since the flag is cleared below. The
            // line counts stored here give updateKeyStates its scroll range for the two text
            // screens.
            if (isAboutPending) {
                nMenuSubStatus = 0;
                const int width = nScreenWidth - 20;
                nAboutLines = splitString(resText(3), width, false, 0, false, strAboutLines, kMaxWrappedLines);
                nHelpLines = splitString(resText(12), width, false, 0, false, strHelpLines, kMaxWrappedLines);
            }
            eng::log("mwlogo create");
            nCanvasStatus = CANVAS_LOGO_SCENE;
            if (eng::Node* top = getSceneLayer(LAYER_TOP)) {
                // The tag check keeps a second logo from being added when one is already on the
                // layer. The status has changed by now, so it moves on even without a top layer.
                if (!top->getChildByTag(kLogoTag)) {
                    if (mwlogo* logo = mwlogo::createInstance()) top->addChild(logo, 1, kLogoTag);
                }
            }
            isStatusDone = 0;
            isAboutPending = 0;
            break;
        case CANVAS_STORY:
            if (isStatusDone) {
                isStatusDone = 0;
                nMenuSubStatus = 3;
                // The frame count comes from set 21, which loadCoverUI loads and freeCoverUI
                // frees; it decides how long menu step 3 lasts.
                nMenuIntroFrames = uiFrameCount(vecUI21);
                nCanvasStatus = CANVAS_MENU;
            }
            break;
        default:
            break;
    }
}

void Catdisp::loadGameWithLogo() {
    eng::log(">> load game with logo");
    nCanvasStatus = CANVAS_STARTING;
    resLoadUI(1, vecUI1, false);
    resLoadUI(1, vecUI1b, false);
    nFrameCount = 0;
    nMenuSubStatus = 1;
    loadCoverUI();
    clearKey();
    nCanvasStatus = CANVAS_LOGO_PICTURE;
    // An existing game is kept. It must exist before the getInstance calls below, which take it as
    // their argument.
    if (!games) games = new Games(this, resOffsetCount(5));
    rmsMg = RMSMg::getInstance(games);
    // A game started again in the same process (after a shutdown) saves its own canvas and game.
    rmsMg->canvas = this;
    rmsMg->game = games;
    rmsMg->Fin_init();
    rmsMg->loadSetting();
    Dialog* dialog = Dialog::getInstance(games);
    dialog->canvas = this;
    dialog->game = games;
    Fin_LoadSound();
    isAboutPending = 1;
    clearPointer();
    GTW::Graphics::createBlackLayer();
    eng::log("load game with logo <<");
}

void Catdisp::loadCoverUI() {
    eng::log(">> load cover ui");
    loadSets(*this, {21, 7, 8, 9, 3, 2, 16, 18, 19, 20, 22, 58, 31, 60});
    eng::log("load cover ui <<");
}

// The other cover sets stay loaded. leaveGame loads 3, 8 and 9 again, so a change to this list has
// to be matched there.
void Catdisp::freeCoverUI() { freeSets(*this, {3, 8, 9, 21}); }

void Catdisp::loadHomeUI() {
    loadSets(*this, {14, 36, 56, 57, 48, 27, 45, 46, 60, 27, 48, 59, 28, 29, 15, 25, 32, 34, 36, 56, 57, 53, 54, 55,
                     61});
}

void Catdisp::freeHomeUI() {
    // Set 60 is left out although loadHomeUI loads it: it is also a cover set, and freeCoverUI
    // keeps it too.
    freeSets(*this, {14, 36, 56, 57, 48, 27, 46, 45, 48, 59, 28, 29, 15, 25, 32, 34, 36, 56, 57, 53, 54, 55, 61});
}

// The Games object outlives the game; only its map and hero are destroyed. Both pointers are set
// to null because other methods test them before use.
void Catdisp::leaveGame(bool asked) {
    nCanvasStatus = CANVAS_MENU;
    isScriptOverlay = 0;
    freeImg();
    if (games) {
        freeMap(games);
        delete games->bufferMap;
        games->bufferMap = nullptr;
    }
    Dialog::getInstance(games)->freeDialog();
    if (games) {
        // The hero ends with the game he was in.
        deleteXObj(games->player);
        games->player = nullptr;
        // The pooled Magic objects are not deleted, only marked through state[3]; empty entries
        // and those without state are skipped.
        if (games->gamesData)
            for (Magic* m : games->gamesData->pool)
                if (m && m->state) m->state[3] = -1;
    }
    Fin_freeData();
    GameUI::nDrawClass = 255;
    if (asked) {
        if (games) games->setScaleScreen(static_cast<float>(nWindowWidth), static_cast<float>(nWindowHeight));
        delete imgCover;
        imgCover = GTW::Image::createImage("300.jpg");
    }
    if (games) games->nCurMap = -1;
    // The sound starts once on either path: here before the sets are loaded, or at the very end
    // when asked is true.
    if (!asked) playSound(0, -1);
    for (int id : {3, 8, 9})
        if (GTW::Vector* set = uiSetById(id)) resLoadUI(id, set, false);
    if (asked)
        for (int id : {31, 3})
            if (GTW::Vector* set = uiSetById(id)) resLoadUI(id, set, false);
    resLoadUI(0, vecUI0, true);
    if (asked) {
        nMenuCursor = 0;
        playSound(0, -1);
    }
}

void Catdisp::handleAndroidExit() {
    if (nCanvasStatus == CANVAS_START) return;
    if (games && games->isGuideInputLock) return;
    if (nCanvasStatus != CANVAS_GAME) {
        BaseSence::ExitGame();
        return;
    }
    if (!games) return;
    // With false as the last argument the call only reads the game status; the call below with
    // true sets it.
    const int status = games->getSetStatus(STATUS_GAME, 0, false);
    switch (status) {
        case GS_PLAY:
            // Maps 1 and 2 go straight to quitGame instead of opening the pause screen.
            if (games->nCurMap == 1 || games->nCurMap == 2) {
                games->quitGame();
            } else {
                UI_Pause::getInstance(games)->initPause();
                nGameReturnStatus = GS_PLAY;
                games->getSetStatus(STATUS_GAME, GS_UI_PAUSE, true);
            }
            break;
        // The open screen is handed the back code as if the key had been pressed, so it closes by
        // its own rules. The pause screen gets 2 instead.
        case GS_UI_STATUS: UI_Status::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_GOODS: UI_Goods::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_SKILL: UI_Skill::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_PET: UI_Pet::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_SELECT_STAGE: UI_SelectStage::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_STAGE_CLEAR: UI_StageClear::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_TASK: UI_Task::getInstance(games)->doKey(KEY_BACK, 0, 0); break;
        case GS_UI_PAUSE: UI_Pause::getInstance(games)->doKey(2, 0, 0); break;
        default: games->quitGame(); break;
    }
}

// ---- statuses that nothing enters ----

void Catdisp::runBackGame(int key, int packedTouch) {
    ClearPointerRect();
    // One rectangle covers the whole screen, so a touch anywhere confirms.
    setPointerRect(0, 0, 0, nScreenWidth, nScreenHeight, KEY_CONFIRM);
    // A touch packs x into the upper 16 bits and y into the lower ones: 0x00640032 is (100, 50).
    // Zero means no touch, and then the key counts.
    int code = packedTouch ? PointerArea(packedTouch >> 16, packedTouch & 0xFFFF) : key;
    if (code == KEY_CONFIRM) {
        nCanvasStatus = static_cast<int8_t>(nBackOldStatus);
        isMeetDailyRewards();
    }
    clearKey();
    clearPointer();
    ClearPointerRect();
}

void Catdisp::runExitGame(int key, int packedTouch) {
    short centre[2] = {0, 0};
    ClearPointerRect();
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    // Fin_getFrame gets no graphics object here and serves to find the button's centre. A centre
    // of (200, 150) gives a rectangle from (140, 125), 120 by 50. If the frame is not found, that
    // button has no touch area.
    if (Fin_getFrame(nullptr, vecUI31, cx, cy, 5, 2, centre)) setPointerRect(0, centre[0] - 60, centre[1] - 25, 120, 50, KEY_CONFIRM);
    if (Fin_getFrame(nullptr, vecUI31, cx, cy, 5, 3, centre)) setPointerRect(1, centre[0] - 60, centre[1] - 25, 120, 50, KEY_BACK);
    int code = packedTouch ? PointerArea(packedTouch >> 16, packedTouch & 0xFFFF) : key;
    if (code == KEY_BACK) {
        nCanvasStatus = static_cast<int8_t>(nBackOldStatus);
    } else if (code == KEY_CONFIRM) {
        BaseSence::ExitGame();
    }
    clearKey();
    clearPointer();
    ClearPointerRect();
}

void Catdisp::hideNotify() {
    // A second call while already paused must not overwrite the saved status with CANVAS_PAUSED,
    // or Fin_turnStatus could never leave the pause.
    if (nCanvasStatus != CANVAS_PAUSED) nPauseOldStatus = static_cast<uint8_t>(nCanvasStatus);
    nCanvasStatus = CANVAS_PAUSED;
    isPaused = 1;
}

void Catdisp::showNotify() {
    isPaused = 0;
    // 127 sets the seven lowest redraw bits at once. The canvas status stays paused until
    // something else restores it.
    if (games) games->nRedrawFlags = 127;
}

void Catdisp::Fin_turnStatus(int /*key*/) {
    nCanvasStatus = static_cast<int8_t>(nPauseOldStatus);
    isPaused = 0;
    playSound(nResumeMusic, nResumeMusic2);
    // After leaveGame there is no buffer map, so the map is rebuilt only while one exists. The OR
    // adds its redraw bit without losing others already set.
    if (games && games->bufferMap) {
        games->bufferMap->init();
        games->nRedrawFlags |= 2;
    }
    clearKey();
    clearPointer();
}

void Catdisp::runStory(int /*key*/, int packedTouch) {
    ClearPointerRect();
    // On a 480 by 320 screen this is the corner from (380, 270). Only a touch there ends the
    // story, since the key is ignored, and updateWorld opens the menu in the same tick.
    setPointerRect(0, nScreenWidth - 100, nScreenHeight - 50, 100, 50, KEY_BACK);
    if (packedTouch && PointerArea(packedTouch >> 16, packedTouch & 0xFFFF) == KEY_BACK) {
        isStatusDone = 1;
        clearKey();
        clearPointer();
    }
}

void Catdisp::doRewards(int /*key*/, int /*packedTouch*/) {}
void Catdisp::drawRewards(GTW::Graphics* /*g*/) {}
void Catdisp::sleep(int /*ms*/) {}
void Catdisp::drawLoading(GTW::Graphics* /*g*/) {}
