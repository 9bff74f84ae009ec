// The hero's touch input: the HUD's touch rectangles and the command under a
// finger, the commands of the key table (screens, purchases, result
// buttons), the held battle commands and walking by joystick.
#include <algorithm>
#include <cmath>

#include "anim/CCED_Sprite.h"
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/EquipSuit.h"
#include "objects/HudNumbers.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "objects/XPlayerHudLayout.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Enchant.h"
#include "screens/UI_EndlessMode.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_IAP.h"
#include "screens/UI_Pause.h"
#include "screens/UI_Pet.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"
#include "screens/UI_Status.h"
#include "screens/UI_System.h"
#include "screens/UI_Talent.h"
#include "screens/UI_Task.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {

constexpr int kOpenSound = 57;
constexpr int kMenuSound = 58;
constexpr int kPotionSound = 75;
constexpr int kTalkTrigger = 7;

// How a HUD button opens its screen (the common opening with its differences).
struct Opening {
    // Callers fill this by position, so {GS_UI_SYSTEM, 255} sets status and alpha; moving a field
    // would silently change what they pass.
    int status;
    int alpha = 150;            // fade-in start; -1 no fade-in
    bool blackScreen = true;
    bool scale = true;
    bool sound = true;
    bool clearKeys = true;
};

void beginOpening(Games* g, const Opening& o) { GameUI::openingCover(g, o.status, o.blackScreen, o.scale, o.sound); }

void finishOpening(GameUI* screen, const Opening& o) {
    // A negative alpha skips openingFade; the other branch then marks the UI open and sets the
    // return status itself.
    if (o.alpha >= 0) {
        screen->openingFade(o.alpha);
    } else {
        Games* g = screen->games;
        if (g) g->isUIOpen = 1;
        if (screen->catdisp) screen->catdisp->nGameReturnStatus = GS_PLAY;
    }
    if (o.clearKeys && screen->catdisp) screen->catdisp->clearKey();
}

// The screen singletons remember the first game; follow the running one.
template <typename Screen>
Screen* screenOf(Games* g) {
    Screen* s = Screen::getInstance(g);
    s->games = g;
    s->catdisp = g->catdisp;
    return s;
}

}  // namespace

// ---- joystick ----

int XPlayer::move(int x, int y, bool fromUI) {
    // Turns a touch into one of eight direction codes, or 0 when it lies outside the ring round
    // ptJoyCentre. The exact direction is left in fJoyX and fJoyY; a 0 leaves the joystick state
    // as it was.
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c) return 0;
    double dx = static_cast<double>(x) - static_cast<double>(c->ptJoyCentre.x);
    // Avoids a division by zero below; a touch 50 pixels straight above the centre still lands in
    // the vertical sector.
    if (dx == 0.0) dx = 1.0;
    const double dy = static_cast<double>(y) - static_cast<double>(c->ptJoyCentre.y);
    const double d2 = dx * dx + dy * dy;
    const double dead = fromUI ? 0.0 : 5.0;
    if (!(d2 < 400.0 * 400.0 && d2 > dead * dead)) return 0;

    nJoyState = 1;
    // atan folds opposite directions together, so the sign of dx tells them apart. The limits cut
    // the circle into sectors of about 45 degrees: offsets (100, 100) and (-100, -100) both give
    // 0.785, but the first is code 243 and the second 245.
    const double angle = std::atan(dy / dx);
    const bool right = dx >= 0.0;
    constexpr double kAxis = 0.3925, kDiagonal = 1.1775;
    int code;
    int facing = -1;
    if (angle > -kAxis && angle < kAxis) {
        code = right ? 106 : 104;
        facing = right ? 1 : 0;
    } else if (angle > kAxis && angle < kDiagonal) {
        code = right ? 243 : 245;
        facing = right ? 1 : 0;
    } else if (angle > -kDiagonal && angle < -kAxis) {
        code = right ? 246 : 244;
        facing = right ? 1 : 0;
    } else {
        code = dy <= 0.0 ? 102 : 108;
    }
    // The cosine here is never negative, so the sign restores the left half: dx = -30, dy = 40
    // gives (-0.6, 0.8), a vector of length one.
    const double sign = right ? 1.0 : -1.0;
    fJoyX = static_cast<float>(sign * std::cos(angle));
    fJoyY = static_cast<float>(sign * std::sin(angle));
    // Vertical codes leave facing at -1 and so keep the last side. The change is only flagged
    // here; doKey copies it to nFacing and clears the flag.
    if (facing >= 0 && facing != nFacingNext && !(state && state[7] == 14)) {
        nFacingNext = facing;
        isFacingChanged = 1;
    }
    return code;
}

int XPlayer::getAngleCouvert(float radians) {
    // Reverses the sign, since y runs down the screen: -90 degrees becomes 90, which getDirKey
    // reads as 102, and 90 becomes 270, read as 108.
    const int d = static_cast<int>(std::lround(radians * 180.0 / M_PI));
    return d < 0 ? -d : 360 - d;
}

int XPlayer::getDirKey(int degrees) {
    // Quarters of 90 degrees, this one split across zero: 330 and 20 both give 106. Only the
    // horizontal quarters write nFacingNext, so the vertical ones keep the last side.
    if ((degrees >= 315 && degrees <= 359) || (degrees >= 0 && degrees <= 44)) {
        nFacingNext = 1;
        return 106;
    }
    if (degrees >= 45 && degrees <= 134) return 102;
    if (degrees >= 135 && degrees <= 224) {
        nFacingNext = 0;
        return 104;
    }
    return 108;
}

int XPlayer::doFireAndSkill() {
    Catdisp::ClearPointerRect();
    Catdisp* c = catdisp ? catdisp : disp;
    // Needs nJoyState at 1, the value move sets; doKey puts it to 255 on release. The 105 returned
    // is the code runHeldCommand treats as the attack.
    if (c && c->isFireEnabled && nJoyState == 1) {
        c->isFirePressed = 1;
        return 105;
    }
    return 0;
}

// ---- the HUD's touch rectangles ----

bool XPlayer::isInputHeld() const {
    // The world's script lock and the guide's hold both keep the hero still.
    return games && (games->isSkipMapStart || games->isGuideInputLock);
}

int XPlayer::isInUI(int x, int y) {
    // Rebuilds the rectangles for the current screen on each call, then asks which one holds the
    // touch. The old ones go first, so the early returns leave none behind.
    Catdisp::ClearPointerRect();
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games || isInputHeld() || games->nTouchDelay > 0) return 0;
    HudLayout layout(c);
    const int w = c->nScreenWidth, h = c->nScreenHeight;
    if (c->isInTown) {
        GTW::Vector* town = c->vecUI48;
        // While the menu is animating no town rectangle is laid out, so none offers 507 again
        // before the flag falls.
        if (!isMenuAnimating) {
            const int mx = w, my = h / 2 - 80;
            layout.centred(0, town, 0, mx, my, 0, 80, 80, 507);
            if (isMenuOpen) {
                // Anchors 5 to 12 pair with codes 501 to 508: i = 3 puts 504, the pet screen, on
                // anchor 8 in slot 4.
                for (int i = 0; i < 8; ++i) layout.centred(1 + i, town, 3, mx, my, 5 + i, 70, 70, 501 + i);
            } else {
                layout.cornered(1, town, 6, w, h, 7, 80, 40, -40, -20, 508);
                layout.cornered(2, town, 6, w, h, 6, 80, 80, -40, -20, 509);
                layout.cornered(3, town, 6, w, h, 5, 86, 86, -40, -20, 110);
                layout.centred(4, town, 6, w, h, 3, 140, 80, 511);
                layout.centred(5, town, 6, w, h, 4, 140, 80, 117);
                layout.centred(6, town, 6, w, h, 16, 140, 80, 118);
                layout.cornered(7, town, 6, w, h, 15, 86, 86, -40, -20, 119);
                // The bar's offsets shift the base point, so its five buttons move with it; i = 2
                // puts 203, the reward video, in slot 10.
                const int tx = w / 2 - c->nTopBarDx - 30, ty = c->nTopBarDy;
                for (int i = 0; i < 5; ++i) layout.centred(8 + i, town, 10, tx, ty, i, 70, 80, 201 + i);
            }
        }
    } else if (games->isResultShown || games->isResultMenu) {
        // Returning before move blocks the joystick as well as the buttons until both flash
        // counters have run out.
        if (games->nResultFlash > 0 || games->nResultFlashRepeats > 0) return 0;
        GTW::Vector* hud = c->vecUI2;
        const int px = w, py = h / 2;
        auto videoButtons = [&](uint8_t offered, uint8_t granted, int video, int collect) {
            // Once the video is granted, or if it was not offered, only the collect button is
            // left, on an anchor of its own.
            if (offered && !granted) {
                layout.centred(0, hud, 42, px, py, 4, 100, 50, video);
                layout.centred(1, hud, 42, px, py, 5, 100, 50, collect);
            } else {
                layout.centred(1, hud, 42, px, py, 8, 100, 50, collect);
            }
        };
        // Challenge and story results have separate codes so that runHudCommand can run the right
        // collect: 54 for a challenge, 53 for a story stage.
        if (c->nChallengeMode != 0) {
            if (games->isResultShown) {
                UI_StageClearRandom* r = screenOf<UI_StageClearRandom>(games);
                videoButtons(r->isVideoOffered, r->isVideoGranted, 55, 54);
            }
        } else if (games->isResultShown) {
            UI_StageClear* r = screenOf<UI_StageClear>(games);
            videoButtons(r->isVideoOffered, r->isVideoGranted, 52, 53);
        } else if (games->isResultMenu) {
            // Codes 49 and 51 depend on isResultExtra here and again in runHudCommand; without it
            // the only button is 20, the way home.
            if (games->isResultExtra) {
                layout.centred(0, hud, 43, px, py, 1, 130, 70, 20);
                layout.centred(1, hud, 43, px, py, 2, 130, 70, 49);
                layout.centred(2, hud, 43, px, py, 3, 130, 70, 51);
            } else {
                layout.centred(0, hud, 48, px, py, 1, 130, 70, 20);
            }
        }
    } else {
        GTW::Vector* hud = c->vecUI2;
        // A locked command gets no rectangle, so a touch at its place can fall through to the
        // joystick. Slot numbers stay fixed, whatever is unlocked.
        if (c->isSkillUnlocked) {
            layout.centred(0, hud, 0, w, h, 3, 80, 80, 101);
            layout.centred(1, hud, 0, w, h, 4, 80, 80, 103);
            layout.centred(2, hud, 0, w, h, 5, 80, 80, 107);
        }
        if (c->isBurstUnlocked) layout.centred(3, hud, 0, w, h, 6, 100, 100, 109);
        if (c->isAttackUnlocked) layout.centred(4, hud, 0, w, h, 7, 120, 120, 105);
        layout.centred(5, hud, 0, w, h, 46, 80, 80, 15);
        layout.centred(6, hud, 0, w, h, 11, 100, 100, 16);
        if (c->isBurstUnlocked) layout.centred(9, hud, 0, w, h, 31, 100, 100, 211);
        if (!c->isNoSave) layout.cornered(10, hud, 0, w, 0, 42, 65, 65, -32, -32, 520);
        // Shares anchor 42 with the pause button but covers 150 to 250 pixels below it, so the two
        // do not overlap.
        layout.cornered(11, hud, 0, w, 0, 42, 100, 100, -50, 150, 521);
        layout.centred(14, hud, 0, 0, 0, 51, 80, 80, 522);
        layout.centred(15, hud, 0, 0, h, 55, 80, 80, 17);
    }
    // Buttons win over the joystick: move is tried only when no rectangle answers, and then
    // without its dead zone.
    const int code = c->PointerArea(x, y);
    return code != 0 ? code : move(x, y, true);
}

// ---- the hero's input, once per tick ----

void XPlayer::doKey(int key, bool frameAdvanced, int packedTouch) {
    // Runs one tick in a fixed order: slot recharge, release, HUD command, direction, held command
    // and last the walk, which depends on the action the held command leaves.
    Catdisp* c = catdisp ? catdisp : disp;
    // The command methods called below use games, state and attrs without testing them again, so
    // they rely on this check.
    if (!c || !games || !state || !attrs || isInputHeld()) return;
    if (nEliteHitTime > 0) --nEliteHitTime;
    // In a quick slot q[0] is the skill row, negative when empty, q[2] the recharge length and
    // q[4] the progress. Once nSkillCd is 0 the progress jumps to full, which is what castSkill
    // tests.
    for (int i = 0; i < 6; ++i) {
        int16_t* q = quickSlots[i];
        if (q[0] >= 0 && q[4] < q[2] && nSkillCd[i] == 0) q[4] = q[2];
    }

    if (key == 0 && packedTouch == 0 && c->nTouchCount == 0) {
        games->nRedrawFlags |= 1;
        c->clearPointer();
        c->nTouchX2 = c->nTouchY2 = 0;
        nJoyState = 255;
        // Read before setAction, so the test for 11 below sees the action that was running and not
        // its replacement.
        const int action = state[10];
        if (frameAdvanced && action != 0 && action != 12) setAction(state[9], state[11], 0, false);
        if (action == 11) isWhirlwindStart = 1;
        return;
    }
    if (key != 0 || packedTouch != 0) {
        // A touch replaces the key that came with it, even when it hits nothing and yields 0.
        if (packedTouch != 0) key = isInUI(touchX(packedTouch), touchY(packedTouch));
        if (runHudCommand(key)) return;
    }

    // Direction from the joystick.
    const int action = state[10];
    // Ends the tick before walking and held commands. The status is read after runHudCommand, so a
    // command that has just changed it stops the hero at once.
    if (action == 5 || (bonuses && (bonuses[9] > 0 || bonuses[11] > 0 || bonuses[14] > 0)) ||
        games->getStatus() != GS_PLAY)
        return;
    int dir = -1;
    // Directions are 0 down, 1 right, 2 up and 3 left; 4 to 7 come only from the codes -10 to -13.
    switch (nJoyDirKey) {
        case 102: case -1: dir = 2; break;
        case 104: case -3: dir = 3; break;
        case 106: case -4: dir = 1; break;
        case 108: case -2: dir = 0; break;
        case -13: dir = 4; break;
        case -10: dir = 5; break;
        case -11: dir = 6; break;
        case -12: dir = 7; break;
        default: dir = -1; break;   // the diagonal codes of the joystick stop the walk
    }
    // An action that does not respond cancels the walk only; the held command below still gets its
    // turn.
    if (dir >= 0 && !Response(static_cast<signed char>(action))) dir = -1;

    runHeldCommand();

    nMoveDir = dir;
    // Read again because runHeldCommand may have started something: with 3, the attack, in
    // state[10], neither branch below disturbs it.
    const int now = state[10];
    if (dir < 0) {
        if (now == 1) setAction(state[9], state[11], 0, false);
    } else if (now == 0 || now == 1) {
        isWhirlwindStart = 0;
        // Turning and setting off take separate ticks. With state[9] = 0, dir = 1 and action 0,
        // the first tick only turns; action 1 starts on a later tick, once state[9] is 1 and no
        // facing change is pending.
        if (dir != state[9]) {
            setAction(dir, dir, now, false);
        } else if (isFacingChanged) {
            nFacing = nFacingNext;
            setAction(dir, dir, now, false);
            isFacingChanged = 0;
        } else if (now != 1) {
            setAction(dir, dir, 1, false);
            // Follows setAction so that the walk begins at frame 1, whatever frame setAction
            // chose.
            state[6] = 1;
            games->nRedrawFlags |= 1;
        }
    }
    // Ends the walk when the joystick is at 255 but another key or finger kept the release branch
    // above from running.
    if (nJoyState == 255 && state[10] == 1) setAction(state[9], state[11], 0, false);
}

// ---- commands by key ----

bool XPlayer::runHudCommand(int key) {
    // True tells doKey to end the tick; false lets it go on to walking and the held command.
    // Battle codes such as 101 or 105 have no case here and take the default, since runHeldCommand
    // deals with them through nTouchCmd.
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    // Keeps one order for the screens opened through it: the cover, the screen's own set-up, then
    // the fade and the clearing of keys.
    auto open = [&](GameUI* screen, const Opening& o, auto&& init) {
        beginOpening(g, o);
        init();
        finishOpening(screen, o);
    };
    switch (key) {
        case 501: {
            UI_Status* s = screenOf<UI_Status>(g);
            open(s, {GS_UI_STATUS}, [&] {
                GameUI::nDrawClass = 0;
                s->initStatus();
                s->isLoading = 0;
            });
            return false;
        }
        case 502: {
            UI_Goods* s = screenOf<UI_Goods>(g);
            open(s, {GS_UI_GOODS}, [&] {
                GameUI::nDrawClass = 1;
                GameUI::nUIStatus = 0;
                GameUI::nUILayer = 0;
                s->nBagPage = 0;
                s->initGoods();
            });
            return false;
        }
        case 503: {
            UI_Skill* s = screenOf<UI_Skill>(g);
            open(s, {GS_UI_SKILL}, [&] {
                GameUI::nDrawClass = 2;
                s->initSkill();
            });
            // Set after the opening, so nothing that runs during it can overwrite the layer.
            GameUI::nUILayer = 1;
            return false;
        }
        case 504: {
            UI_Pet* s = screenOf<UI_Pet>(g);
            open(s, {GS_UI_PET}, [&] {
                s->isPetDetail = 0;
                s->initPet();
            });
            c->petRecords[0].isOwned = 1;
            return false;
        }
        case 505: {
            UI_Combining* s = screenOf<UI_Combining>(g);
            open(s, {GS_UI_COMBINING}, [&] {
                GameUI::nDrawClass = 3;
                s->initCombine();
            });
            return false;
        }
        case 506: {
            if (heroLevel() < 20) {
                CommonAnimation::flashString("lv20 unlock", false);
                return true;
            }
            UI_Enchant* s = screenOf<UI_Enchant>(g);
            Opening o{GS_UI_ENCHANT};
            o.clearKeys = false;
            open(s, o, [&] {
                s->isLoading = 0;
                s->initEnhanctData(0);
            });
            return false;
        }
        case 507:
            c->playSound(kMenuSound);
            isMenuAnimating = 1;
            // Records which way the animation goes, the opposite of the present state; isMenuOpen
            // itself is not changed here.
            isMenuOpening = isMenuOpen ? 0 : 1;
            return false;
        case 508: {
            UI_System* s = screenOf<UI_System>(g);
            Opening o{GS_UI_SYSTEM, 255};
            o.blackScreen = false;
            open(s, o, [&] {
                s->initSystem();
                s->isLoading = 0;
            });
            return false;
        }
        case 509: {
            UI_Task* s = screenOf<UI_Task>(g);
            open(s, {GS_UI_TASK}, [&] { s->initMain(); });
            return false;
        }
        case 511: {
            UI_SelectStage* s = screenOf<UI_SelectStage>(g);
            open(s, {GS_UI_SELECT_STAGE}, [&] {
                if (c->nStageMode == 1) s->initElliteStage();
                else s->initStage();
            });
            return false;
        }
        case 520: {
            // Does nothing until stageProgress[1] is open. The alpha of -1 below opens the screen
            // without a fade.
            if (!c->stageProgress[1].isNormalOpen) return true;
            UI_Pause* s = screenOf<UI_Pause>(g);
            open(s, {GS_UI_PAUSE, -1}, [&] { s->isLoading = 0; });
            return false;
        }
        case 110: {
            UI_Huodong* s = screenOf<UI_Huodong>(g);
            Opening o{GS_UI_HUODONG, 255};
            o.blackScreen = false;
            open(s, o, [&] { s->initHuodong(8); });
            return false;
        }
        case 117: {
            UI_EndlessMode* s = screenOf<UI_EndlessMode>(g);
            Opening o{GS_UI_ENDLESS_MODE, 255};
            o.blackScreen = false;
            open(s, o, [&] { s->initEndlessMode(); });
            return false;
        }
        case 120:
        case 205: {
            if (c->isNoSave) return true;
            UI_Talent* s = screenOf<UI_Talent>(g);
            Opening o{GS_UI_TALENT, 255};
            o.blackScreen = false;
            open(s, o, [&] { s->initTalent(); });
            return false;
        }
        case 201: {
            UI_IAP* s = screenOf<UI_IAP>(g);
            Opening o{GS_UI_IAP, -1};
            o.sound = false;
            open(s, o, [&] { s->initIapType(1); });
            return false;
        }
        case 202: {
            UI_GAMBLE* s = screenOf<UI_GAMBLE>(g);
            Opening o{GS_UI_GAMBLE, -1};
            o.scale = false;
            open(s, o, [] {});
            return false;
        }
        case 203:
            // The delay of 20 set below turns away repeated taps until it has run down. The kind
            // is 3 here and 1 for the videos of the result screens.
            if (!c->canGetRewardVideo() || c->nRewardVideoDelay > 0) return true;
            BaseSence::viewRewardVedio();
            c->nRewardVideoDelay = 20;
            c->nRewardVideoKind = 3;
            c->clearKey();
            c->clearPointer();
            Catdisp::ClearPointerRect();
            return false;
        case 204:
            // The reward is ready at 0, and taking it restarts the timer. The gold grows with the
            // level: level 12 gets 12 * 50 = 600.
            if (g->nOnlineRewardTimer == 0) {
                g->nOnlineRewards += 1;
                g->nOnlineRewardTimer = 18000;
                const int gold = heroLevel() * 50;
                c->nGold += gold;   // the online reward is not held to the gold cap
                CommonAnimation::flashString("Get Online Rewards" + std::to_string(gold) + "Gold", false);
            } else {
                CommonAnimation::flashString("not meet the reward request", false);
            }
            c->clearKey();
            c->clearPointer();
            Catdisp::ClearPointerRect();
            return false;
        case 521:
            // A capacity of 48 is the last that can grow, to 64. Price, page count and capacity
            // all change before AutoSave, so they are saved together; with fewer than 20 diamonds
            // nothing changes.
            if (!c->isNoSave && nBagCapacity <= 48 && c->nDiamond >= 20) {
                c->nDiamond -= 20;
                c->nBagPages += 1;
                nBagCapacity = static_cast<int16_t>(nBagCapacity + 16);
                c->AutoSave();
                CommonAnimation::flashString("buy success！", false);
            }
            return false;
        case 522:
            // Tested before the price, so a bonus that is already open is not paid for twice.
            if (c->isNoSave || c->isDoubleGoldOpen()) return true;
            if (c->nDiamond >= 60) {
                c->nDiamond -= 60;
                c->isDoubleGoldBought = 1;
                c->AutoSave();
                CommonAnimation::flashString("Successful purchase", false);
            }
            return false;
        case 17: {
            EnchantHandler* e = EnchantHandler::getInstance(g);
            if (!e->isBattleHandleFm() || e->nFmStatus != 0 || e->nFmCooldown > 0) return true;
            e->setFmStatus();
            c->clearKey();
            c->clearPointer();
            Catdisp::ClearPointerRect();
            return false;
        }
        case 20:
            c->isStageOver = 0;
            c->isNoSave = 0;
            goHome();
            return false;
        case 49:
        case 51: {
            if (!g->isResultExtra) return true;
            if (key == 51 && !c->canDirectToNextStage()) return true;
            UI_SelectStage* s = screenOf<UI_SelectStage>(g);
            // Code 49 enters the selected stage again and 51 the one after it: with nSelectedStage
            // = 4, 51 enters 5. The refusals above come first, so they leave the selection alone.
            if (key == 51) s->nSelectedStage += 1;
            s->enterStage(s->nSelectedStage, c->nStageMode);
            c->nCurStage = s->nSelectedStage;
            g->isResultShown = 0;
            g->isResultMenu = 0;
            return false;
        }
        case 52:
        case 55:
            if (c->nRewardVideoDelay > 0) return true;
            BaseSence::viewRewardVedio();
            c->nRewardVideoDelay = 20;
            c->nRewardVideoKind = 1;
            if (key == 52) g->nTouchDelay = 8;
            return false;
        case 53:
            collectStoryResult();
            return false;
        case 54:
            collectChallengeResult();
            return true;
        default:
            return false;
    }
}

// Both collects: the stage's hold on the hero ends and the world's resolution returns.
void XPlayer::leaveStageResult(bool freeHold) {
    Catdisp* c = catdisp ? catdisp : disp;
    c->isStageOver = 1;
    if (bonuses) {
        // Any of these above zero makes doKey return before walking and held commands. Entry 14 is
        // freed only for a challenge.
        bonuses[9] = bonuses[11] = 0;
        if (freeHold) bonuses[14] = 0;
    }
    games->setScaleScreen(static_cast<float>(c->nWindowWidth), static_cast<float>(c->nWindowHeight));
}

// Both collects: full health, no rage, the tasks checked, the battle pets'
// HP bonus (it belongs to the stage only) taken off, no challenge values.
void XPlayer::refillAfterStage(bool reportStageEnd) {
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    if (stats) stats[0] = stats[1];
    attrs[4] = 0;
    if (reportStageEnd) BaseSence::umengStageEnd(c->nCurStage);
    g->judgeTaskComplete();
    const int bonus = g->pet ? g->pet->addPlayerHP() : 0;
    if (bonus > 0 && stats) {
        // Lowers the maximum, then brings health down to it: 1200 of 1200 with a pet bonus of 200
        // becomes 1000 of 1000.
        stats[1] -= bonus;
        stats[0] = stats[1];
    }
    c->nChallengeChoice = 0;
    c->nChallengeDifficulty = 0;
}

void XPlayer::collectStoryResult() {
    // The rewards and the next stage are in place before AutoSave, so the save can include them;
    // the refill and the removal of the pet bonus come after it.
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    UI_StageClear* clear = screenOf<UI_StageClear>(g);
    clear->StageClearRewards();
    leaveStageResult(false);
    clear->openNextStage();
    c->AutoSave();
    refillAfterStage(true);
    // Swaps the result for its menu, so the next isInUI lays out the menu's buttons in place of
    // the collect button.
    g->isResultMenu = 1;
    g->isResultShown = 0;
    UI_SelectStage::getInstance(g)->removePreview();
    // isInUI returns 0 while this is above zero, which keeps the finger that pressed collect from
    // also pressing a menu button.
    g->nTouchDelay = 8;
}

void XPlayer::collectChallengeResult() {
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    // Unlike the story collect, this opens no next stage and shows no menu. The rewards still come
    // before the save, and goHome comes last because it starts the loading.
    screenOf<UI_StageClearRandom>(g)->StageClearRewards();
    g->isResultShown = 0;
    g->isResultMenu = 0;
    leaveStageResult(true);
    c->AutoSave();
    refillAfterStage(false);
    goHome();
}

void XPlayer::goHome() {
    // Prepares the load and does not carry it out: the canvas goes to CANVAS_LOADING at step 0,
    // and the entry fields name the home map with column 8, row 16. Clearing the result flags
    // stops isInUI from laying out result buttons.
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) effects->removeAllChildren();
    c->loadHomeUI();
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    c->nLoadType = 3;
    c->getLoadingPicture();
    c->nEntryMap = getReturnHomeMapId();
    c->nEntryCol = 8;
    c->nEntryRow = 16;
    c->nEntryDir = 1;
    g->isResultShown = 0;
    g->isResultMenu = 0;
}

// ---- held commands ----

bool XPlayer::castQuickSlot(int slot, int slotNumber) {
    int16_t* q = quickSlots[slot];
    // A row outside the skill table gives a null record. This method takes no mana and starts no
    // recharge; callers do that according to the result.
    const int row = q[0];
    short* record = (skills && row >= 0 && row < nSkillCount) ? skills[row] : nullptr;
    if (!gamesData || !gamesData->Fin_UsedSkill(this, record, state[9], 1, slotNumber)) return false;
    state[46] = static_cast<int8_t>(row);
    return true;
}

void XPlayer::castSkill(int slot, int slotNumber, bool withPassives) {
    int16_t* q = quickSlots[slot];
    // An empty slot, or one still recharging, is refused without a message.
    if (q[0] < 0 || q[4] < q[2]) return;
    const int cost = TakeMP(q[0]);
    // The cost is tested here but paid only after castQuickSlot succeeds, so a failed cast takes
    // no mana and starts no recharge. With 40 and a cost of 25, a cast leaves 15.
    if (attrs[4] < cost) {
        // The size limit keeps repeated presses from piling up prompts.
        if (games->vecPromptWords.size() < 2) games->addWord2("Not enough mana release skill");
        return;
    }
    nLastSkillSlot = static_cast<int8_t>(slot);
    if (!castQuickSlot(slot, slotNumber)) return;
    attrs[4] = static_cast<int16_t>(attrs[4] - cost);
    // Reductions add up: 5 from the pet, 10 from the suit and 5 from a passive hand 20 to
    // skillCooldownTicks. Passives count only while row 146 or 147 sits in slots 3 to 6.
    int reduction = (games->pet ? games->pet->addPlayerRedCd() : 0) + EquipSuit::getInstance(games)->reduceCd();
    if (withPassives) {
        for (int s = 3; s <= 6; ++s) {
            const int r = quickSlots[s][0];
            if (r == 146 || r == 147) reduction += Games::getPassiveSkillValue(r);
        }
    }
    nSkillCd[slot] = skillCooldownTicks(q[2], reduction);
    // Marks the slot as recharging; doKey fills it again once nSkillCd is 0.
    q[4] = 0;
}

void XPlayer::castUltimate() {
    Catdisp* c = catdisp ? catdisp : disp;
    // While the skill is locked this only asks about unlocking it; no charge or recharge is
    // touched.
    if (!c->isDazhaoOpen()) {
        Dialog* dialog = Dialog::getInstance(games);
        dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, 42);
        dialog->ask("You have been corrupted by the evil force, do you want to spen  60diamond to release the burst "
                    "skill forever",
                    0);
        return;
    }
    int16_t* q = quickSlots[3];
    if (q[0] < 0 || q[4] < q[2]) return;
    EquipSuit* suit = EquipSuit::getInstance(games);
    const int reduction = (games->pet ? games->pet->addPlayerRedCd() : 0) + suit->reduceCd();
    bool attempted = true;
    // The suit decides the price. reduceAngaddCd needs no charges but sets a recharge of 30;
    // bigSkillDmg3plus takes two charges; without either, one charge is enough. With
    // bigSkillDmg3plus and a single charge no cast branch matches, and only the message appears.
    if (suit->reduceAngaddCd()) {
        if (castQuickSlot(3, 4)) {
            nLastSkillSlot = 3;
            nSkillCd[3] = skillCooldownTicks(30, reduction);
            q[2] = 30;
            q[4] = 0;
        }
    } else if (nBurstCharges > 1 && suit->bigSkillDmg3plus()) {
        if (castQuickSlot(3, 4)) {
            nLastSkillSlot = 3;
            // With no cooldown left, doKey fills q[4] on its next pass, so the charges limit this
            // cast and not a recharge.
            nSkillCd[3] = 0;
            q[4] = 0;
        }
        nBurstCharges = static_cast<int16_t>(nBurstCharges - 2);   // spent whether the cast starts or not
    } else if (nBurstCharges >= 1 && !suit->bigSkillDmg3plus()) {
        if (castQuickSlot(3, 4)) {
            nLastSkillSlot = 3;
            nSkillCd[3] = 0;
            q[4] = 0;
            nBurstCharges = static_cast<int16_t>(nBurstCharges - 1);
        }
    } else {
        CommonAnimation::flashString("Not enough mana release skill", false);
        attempted = false;
    }
    // The bonus follows the attempt and not its success: attempted turns false only in the branch
    // without enough charges.
    if (attempted && suit->addDmgRecoverAng()) {
        attrs[4] = static_cast<int16_t>(attrs[4] + 30);
        drawHpGoldNumer(2, 30);
    }
}

void XPlayer::startBurst() {
    Catdisp* c = catdisp ? catdisp : disp;
    // A burst costs one charge, and a second cannot start while isBurst is set.
    if (nBurstCharges < 1 || isBurst) return;
    nBurstCharges = static_cast<int16_t>(nBurstCharges - 1);
    setAction(state[9], state[9], 93, false);
    isBurst = 1;
    // The HUD's burst lasts (seconds of the bonuses) x 30 + 300 ticks.
    const int seconds = getPlayerAdditonalBaoQiTimer() + (games->pet ? games->pet->addPlayerBaoqiTimer() : 0) +
                        EquipSuit::getInstance(games)->addBaoqiTime();
    // With 2 seconds from the pet and 3 from the suit, this is 5 * 30 + 300 = 450.
    nBurstTicks = nBurstTicksMax = seconds * 30 + 300;
    nBurstTime = 14;
    if (ptAnchor) c->Fin_getFrame(nullptr, c->vecUI2, 0, 0, 0, 43, ptAnchor);
    if (sprite) sprite->setScale(1.2f);
    fScale = 1.2f;
}

void XPlayer::drinkPotion() {
    Catdisp* c = catdisp ? catdisp : disp;
    // These refusals come before payment, so full health or a running delay costs neither potion
    // nor gold.
    if (games->nPotionDelay > 0 || itemTimers[4] > 0 || !stats || stats[0] >= stats[1]) return;
    // Potions in stock go first; after that each drink costs 1000 gold, and with less than that
    // nothing happens.
    if (c->nPotionsLeft > 0) {
        c->playSound(kPotionSound);
        c->nPotionsLeft -= 1;
    } else if (c->nGold > 999) {
        c->playSound(kPotionSound);
        c->nGold -= 1000;
    } else {
        return;
    }
    const int maxHp = stats[1];
    // Heals 60 percent of the maximum but stops at it: 300 of 500 ends at 500, and the number
    // drawn is 300.
    stats[0] = std::min(static_cast<int>(stats[0] + maxHp * 0.6), maxHp);
    drawHpGoldNumer(1, static_cast<int>(maxHp * 0.6));
    itemTimers[4] = 50;
    games->nPotionDelay = 10;
}

void XPlayer::attackHeld() {
    Catdisp* c = catdisp ? catdisp : disp;
    // Talking comes before hitting: if the object ahead answers the talk trigger, it is queued,
    // the game switches to the script status and no attack starts.
    if (!isAttackFlash) isAttackFlash = 1;
    const int16_t* ahead = games->getNewPos(attrs[0], attrs[1], state[24], state[9], false);
    XObj* other = ahead ? games->passAble(ahead[0], ahead[1], (nType >> 16) & 0xFF, (nType >> 24) & 0xFF, this, true,
                                          nullptr, 3)
                        : nullptr;
    if (other && other != this && other->frames && other->runTrigger(kTalkTrigger, 0)) {
        const int index = other->state[8];
        if (games->triggerQueue)
            games->triggerQueue->addElement(
                new GameShare(index, kTalkTrigger, games->getSetNPCStatus(-1, index, 0, false), other));
        c->nGameReturnStatus = GS_PLAY;
        games->setStatus(GS_SCRIPT);
        return;
    }
    Catdisp::ClearPointerRect();
    const int action = state[10];
    if (action == 0 || action == 1) {
        // An attack from action 0 or 1 starts the combo at step 0.
        state[12] = 0;
        state[44] = 0;
        setAction(state[9], state[11], 3, false);
    } else if (action == 3) {
        int n = 0;
        frameRow(static_cast<uint8_t>(state[7]), &n);
        // Holds only from the last frame on: with n = 6, state[6] must be at least 5, so the combo
        // step does not change in mid-swing.
        if (state[6] > n - 2) {
            // Clearing the flag makes each setting of it worth a single step.
            if (isComboLock) {
                state[12] = static_cast<int8_t>(state[12] + 1);
                isComboLock = 0;
            }
            // Hero 0 goes through steps 0 to 4 and the others 0 to 5, then back to 0.
            const int last = heroIndex() == 0 ? 4 : 5;
            if (state[12] > last) state[12] = 0;
        }
    }
    games->nRedrawFlags |= 1;
}

void XPlayer::runHeldCommand() {
    Catdisp* c = catdisp ? catdisp : disp;
    // Works from nTouchCmd and not from the key given to doKey. Cases that break share the
    // clean-up at the end; those that return skip it.
    const int cmd = nTouchCmd;
    const bool stopped = games->isTimeStop != 0;
    switch (cmd) {
        case 105:
        case KEY_SELECT:
            // The key is not cleared, so a held attack repeats on each tick.
            attackHeld();
            return;
        case 211:
            // A slot number left by a cast keeps the burst from starting until nLastSkillSlot is
            // back at -1.
            if (!stopped && nLastSkillSlot == -1) {
                startBurst();
                c->clearKey();
            }
            return;
        case 101:
            if (!stopped) {
                isGuideSkill = 0;
                castSkill(0, 0, false);
            }
            break;
        case 103: castSkill(1, 2, true); break;
        case 107:
            if (!stopped) castSkill(2, 3, true);
            break;
        case 109:
            if (!stopped) castUltimate();
            break;
        case 15: drinkPotion(); break;
        default:
            // Logged once per value: a finger held off the buttons repeats every tick.
            if (cmd != nLoggedTouchCmd) {
                eng::log("key key key is %d", cmd);
                nLoggedTouchCmd = cmd;
            }
            return;
    }
    games->nRedrawFlags |= 1;
    // Makes skills and potions one use per press, even when the use was refused.
    c->clearKey();
    // The pointer is kept while the joystick is in use, so a cast does not interrupt the steering.
    if (nJoyState == 255) c->clearPointer();
    Catdisp::ClearPointerRect();
}
