// The game's tick: the video reward, countdowns, the dispatch on the game
// status (map entry, play, scripts, the one open screen) and the tail that
// rebuilds the draw list and moves the rising texts.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/Magic.h"
#include "objects/XPet.h"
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
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/Games.h"
#include "world/Weather.h"

namespace {

// Advances the game by one tick. run settles a watched video and the general countdowns, then acts
// on the status: map entry leads to map start, then to the scripts, then back to play, while
// playTick moves the world and dispatchScreen feeds the open screen. A status set during a tick is
// acted on in the next one, because run reads it once. Most work ends in runTail, which depends on
// nRedrawFlags: bit 1 asks for a redraw and bit 2 for a new draw list. Early returns skip that
// tail.
template <typename T>
void countDown(T& v) {
    if (v > 0) --v;
}

// Rising texts: move up 2 a tick above the line, fade in near it, go at it.
void riseWords(std::vector<RisingWord>& words, int removeLine, int fadeLine, uint8_t& redrawFlags) {
    // The index moves on only when a text stays, since erase shifts the next one into its place.
    for (size_t i = 0; i < words.size();) {
        redrawFlags |= 1;
        RisingWord& w = words[i];
        if (w.y > removeLine) {
            w.y -= 2;
            if (w.y < fadeLine) {
                // With the lines at 400 and 420, a text at 418 gets 18 * 255 / 30 + 140 = 293,
                // capped to 255, and one at 402 gets 157.
                const int alpha = (w.y - removeLine) * 255 / 30 + 140;
                w.alpha = std::min(alpha, 255);   // opacity keeps only 8 bits: never overshoot
            }
            ++i;
        } else {
            words.erase(words.begin() + static_cast<long>(i));
        }
    }
}

}  // namespace

// Returns 1 once the game is to be left and 0 otherwise.
int Games::run(int key, int touch) {
    if (isLeaveGame) return 1;
    Catdisp* c = catdisp;
    if (!c) return 0;

    // exchange reads and clears the flag in one step, so one finished video pays once. It stands
    // before the dialog check, so an open dialog does not hold the reward back.
    if (c->isRewardVideoDone.exchange(0)) grantWatchedVideo();

    // An open dialog freezes everything below, countdowns and tail included.
    if (isDialogOpen()) return 0;

    countDown(nTouchDelay);
    if (c->isBossFight) {
        countDown(c->nBossIntroTimer);
        if (c->nBossIntroTimer <= 0) c->isBossFight = 0;
    }
    countDown(nOnlineRewardTimer);
    countDown(c->nRewardVideoDelay);
    if (c->nRewardVideoDelay < 1) c->nRewardVideoDelay = 0;
    if (c->nGold <= 0) c->nGold = 0;
    if (c->nDiamond <= 0) c->nDiamond = 0;

    // While a jump to the next room is pending, only dropped goods, slow motion and the hero move.
    // A delay of 3 waits for two ticks and changes the map in the third.
    if (nDirectMapDelay > 0) {
        runDownGoods();
        runSlowMotion();
        if (player) player->run(0, 0);
        nDirectMapDelay -= 1;
        if (nDirectMapDelay > 0) return 0;
        directChangeMap();
        return 0;
    }

    statusRecord.words[0] += 1;
    const int s = getStatus();
    if (s != GS_PLAY) setEngineTimeScale(1.0f);
    if (isSkipFrame) {
        isSkipFrame = 0;
        c->clearKey();
        c->clearPointer();
    }
    if (s != GS_PLAY && player) player->nJoyState = 255;
    if (c->isClockOn && !c->isBossFight) c->nClockTicks += 1;
    if (nResultFlash > 0) {
        nResultFlash -= 1;
        if (nResultFlash == 0) {
            nResultFlashRepeats -= 1;
            // Each further round lasts 32 ticks. With repeats at 3, two more rounds follow the
            // current one before the flash stops.
            nResultFlash = nResultFlashRepeats != 0 ? 32 : 0;
        }
    }

    switch (s) {
    case GS_ENTER_MAP_AGAIN:
    case GS_ENTER_MAP_FIRST:
        if (gameShare) gameShare->triggerSystem(TK_MAP_ENTRY, true);
        for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) {
            XObj* npc = static_cast<XObj*>(vecNpcs->elementAt(i));
            if (npc && npc->frames) npc->runTrigger(TK_MAP_ENTRY);
        }
        // Sets both flags, so this tick's tail builds the draw list for the new map.
        nRedrawFlags |= 3;
        setStatus(isSkipMapStart ? GS_PLAY : GS_MAP_START);
        c->loadMonsterSound();
        break;
    case GS_RESTART_SCRIPTS:
        setStatus(GS_MAP_START);
        break;
    case GS_PLAY:
        // A false result means the hero's run ended the tick early, so the tail is skipped as
        // well.
        if (!playTick(key, touch)) return 0;
        break;
    case GS_IDLE:
        return 0;
    case GS_MAP_START: {
        const int v = getSetNPCStatus(-1, 1, 0, false);
        // The record put into the queue here is picked up by GS_SCRIPT on the next tick, and play
        // follows when the queue is empty.
        if (triggerQueue) triggerQueue->addElement(new GameShare(1, TK_MAP_START, v, nullptr));
        c->nGameReturnStatus = GS_PLAY;
        setStatus(GS_SCRIPT);
        break;
    }
    case GS_SCRIPT:
        // The newest record is taken first, so a trigger added by a running script comes before
        // the older ones.
        curTrigger = (triggerQueue && triggerQueue->size() > 0)
                         ? static_cast<GameShare*>(triggerQueue->lastElement())
                         : nullptr;
        if (!curTrigger) setStatus(c->nGameReturnStatus);
        else if (gameShare) gameShare->stepRecord(curTrigger);
        break;
    case GS_QTE:
        runMagic();
        // Both results above 0, all keys answered and time run out, lead back to play. Leftover
        // input is dropped so that it does not act on the hero.
        if (runQTE(key, touch) > 0) {
            setStatus(GS_PLAY);
            c->clearKey();
            c->clearPointer();
            Catdisp::ClearPointerRect();
        }
        break;
    default:
        dispatchScreen(s, key, touch);
        break;
    }
    runTail();
    return 0;
}

// Pays out by the kind noted for the video. The caller has already checked catdisp.
void Games::grantWatchedVideo() {
    Catdisp* c = catdisp;
    c->nVideosToday += 1;
    switch (c->nRewardVideoKind) {
    case 2: {   // free revive
        UI_WareHouse::reviveHero(this);
        UI_WareHouse::getInstance(this)->isVideoOffered = 0;
        toast("revival free !");
        break;
    }
    case 3:
        c->nDiamond += 2;
        toast("you've been add 2 diamonds!");
        break;
    case 1:
        // Normal stages and challenge rooms have separate result screens, so the double reward
        // must be set on the one in use.
        if (c->nChallengeMode == 0) {
            UI_StageClear* clear = UI_StageClear::getInstance(this);
            clear->isVideoGranted = clear->isDoubleReward = 1;
        } else {
            UI_StageClearRandom* clear = UI_StageClearRandom::getInstance(this);
            clear->isVideoGranted = clear->isDoubleReward = 1;
        }
        toast("get double rewards success!");
        break;
    default:
        break;
    }
}

// Hands the input to the one screen that belongs to the status. Only the first seven cases set
// nDrawClass, and they do so before doKey; the others leave the last value standing.
void Games::dispatchScreen(int s, int key, int touch) {
    switch (s) {
    case GS_UI_STATUS:
        GameUI::nDrawClass = 0;
        UI_Status::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_GOODS:
        GameUI::nDrawClass = 1;
        UI_Goods::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_SKILL:
        GameUI::nDrawClass = 2;
        UI_Skill::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_PET:
        GameUI::nDrawClass = 4;
        UI_Pet::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_COMBINING:
        GameUI::nDrawClass = 5;
        UI_Combining::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_STAGE_CLEAR:
        GameUI::nDrawClass = 10;
        UI_StageClear::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_TASK:
        GameUI::nDrawClass = 3;
        UI_Task::getInstance(this)->doKey(key, s, touch);
        break;
    case GS_UI_SYSTEM: UI_System::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_WAREHOUSE: UI_WareHouse::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_SELECT_STAGE: UI_SelectStage::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_IAP: UI_IAP::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_GAMBLE: UI_GAMBLE::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_PAUSE: UI_Pause::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_TALENT: UI_Talent::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_ENDLESS_MODE: UI_EndlessMode::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_STAGE_CLEAR_RANDOM: UI_StageClearRandom::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_RANKING: UI_Ranking::getInstance(this)->doKey(key, s, touch); break;
    case GS_UI_HUODONG: UI_Huodong::getInstance(this)->doKey(key, GS_UI_HUODONG, touch); break;
    case GS_UI_ENCHANT: UI_Enchant::getInstance(this)->doKey(key, GS_UI_ENCHANT, touch); break;
    default: break;   // a status outside the table runs only the tail
    }
}

bool Games::playTick(int key, int touch) {
    Catdisp* c = catdisp;
    XPlayer* hero = player;
    if (hero) countDown(hero->nFirstCountdown);
    if (isOpenChestPending) {
        handleBaoXiang();
        // Cleared after the handling, so one request opens the chest once.
        isOpenChestPending = 0;
    }
    countDown(nPotionDelay);

    EnchantHandler::getInstance(this)->tickTimers();

    // A time of 0 or less means no limit is running, and the clock stands still while a result is
    // shown. The tick that reaches 0 ends the hero, and this block is not entered again.
    if (c->nStageTimeLeft > 0 && !isResultShown && !isResultMenu) {
        c->nStageTimeLeft -= 1;
        if (c->nStageTimeLeft <= 0) {
            if (hero) hero->destory();
            UI_WareHouse::getInstance(this)->isTimeOver = 1;
        }
    }

    if (hero) {
        hero->nCycleCounter -= 1;
        // Wraps from 0 to 500, so a full cycle takes 501 ticks.
        if (hero->nCycleCounter < 0) hero->nCycleCounter = 500;
        countDown(hero->nBurstTicks);
        // isBurst makes this run once, at the end of a burst, and puts back the size and the map
        // effect.
        if (hero->nBurstTicks == 0 && hero->isBurst) {
            hero->isBurst = 0;
            hero->fSizeFactor = 1.0f;
            removeMapEffectNode(10);
        }
        countDown(hero->nBurstTime);
        for (int& cd : hero->nSkillCd) countDown(cd);
        countDown(hero->nByteCountdown);
        countDown(hero->nComboTime);
        // The combo count lives only as long as its timer.
        if (hero->nComboTime <= 0) {
            hero->nComboTime = 0;
            hero->nComboCount = 0;
        }
        countDown(hero->nInvincible);
        for (int16_t& t : hero->itemTimers) countDown(t);
    }

    countDown(nScriptTimer);
    // A negative value means the stage counter is switched off and stays as it is.
    if (nStageTicks >= 0) nStageTicks += 1;

    runDownGoods();
    // The tick counter raised in run lets the hero recover on every thirtieth tick.
    if (hero && statusRecord.words[0] % 30 == 0) hero->renewHp();
    if (hero) {
        countDown(hero->nAtkBoostTime);
        if (hero->nAtkBoostTime <= 0) {
            hero->nAtkBoostTime = 0;
            hero->isAtkBoost = 0;
        }
    }

    runSlowMotion();
    countDown(nInstantKillCooldown);

    // The hero moves first. If its run ends the tick, pet, NPCs, projectiles, weather and camera
    // all wait.
    if (hero && hero->run(key, touch) != 0) return false;
    if (hero && pet && hero->isPetOut && !hero->isHidden) pet->run(key, touch);
    runNPC(key, 0);
    runMagic();

    if (nWeatherCount != 0 && isWeatherOn && weathers) {
        // The count is a number of its own, so it is held to the real length of the array.
        const int n = std::min<int>(nWeatherCount, GTW::arrayCount(weathers));
        for (int i = 0; i < n; ++i)
            if (weathers[i]) weathers[i]->run();
    }
    if (bufferMap) {
        // isBlackScreenStarted lets the setup run once per request. When the request is withdrawn,
        // the weathers are freed and the mark is cleared, so the next request starts afresh.
        if (bufferMap->isBlackScreenRequest && !bufferMap->isBlackScreenStarted) {
            bufferMap->isBlackScreenStarted = 1;
            bufferMap->initBlackScreen();
        } else if (!bufferMap->isBlackScreenRequest) {
            freeBlackScreenWeathers();
            bufferMap->isBlackScreenStarted = 0;
        }
        const int n = GTW::arrayCount(blackScreenWeathers);
        for (int i = 0; i < n; ++i)
            if (blackScreenWeathers[i]) blackScreenWeathers[i]->run(6);
        // Comes after all movement, so the camera follows the hero's place of this tick.
        if (!isCameraFree && hero) {
            if (c->nStageKind == 3) bufferMap->PlayerLockCenter(hero);
            else bufferMap->PlayerCenter(hero);
        }
    }
    return true;
}

void Games::freeBlackScreenWeathers() {
    if (!blackScreenWeathers) return;
    const int n = GTW::arrayCount(blackScreenWeathers);
    for (int i = 0; i < n; ++i) delete blackScreenWeathers[i];
    delete[] blackScreenWeathers;
    // playTick calls this on each tick without a black screen request, so the null pointer is what
    // keeps the array from being freed twice.
    blackScreenWeathers = nullptr;
}

void Games::runTail() {
    if (nRedrawFlags == 0) return;
    // The list is emptied and filled again with hero, pet and NPCs, so an object removed from the
    // world drops out here.
    if (nRedrawFlags & 2) {
        if (vecDrawList) vecDrawList->removeAllElements();
        if (player) insert(player);
        if (player && pet && player->isPetOut) insert(pet);
        for (int i = 0; vecNpcs && i < vecNpcs->size(); ++i) insert(static_cast<XObj*>(vecNpcs->elementAt(i)));
    }
    const int h = catdisp ? catdisp->nScreenHeight : 0;
    // Only the first text and record pair moves, and the next waits until it is gone. At a screen
    // height of 480 a text at 420 rises for ten ticks to 400 and is removed in the eleventh.
    if (player && player->vecWords && player->vecWords->size() > 1) {
        GTW::Vector* words = player->vecWords;
        int* record = static_cast<int*>(words->elementAt(1));
        if (record && record[0] > h - 80) {
            record[0] -= 2;
        } else {
            delete[] static_cast<char*>(words->elementAt(0));
            delete[] record;
            // Index 1 goes before index 0, otherwise the second removal would hit the next pair.
            words->removeElementAt(1);
            words->removeElementAt(0);
        }
    }
    riseWords(vecMapNameWords, h - 80, h - 60, nRedrawFlags);
    riseWords(vecPromptWords, h - 130, h - 60, nRedrawFlags);
    for (TimedMark& mark : vecTimedMarks) {
        nRedrawFlags |= 1;
        mark.ticks += 1;
    }
}

int Games::runNPC(int key, int touch) {
    if (!vecNpcs) return 0;
    // The size is read anew at each step, so objects added during the walk get their turn too. A
    // result other than 0 ends the walk and is passed on.
    for (int i = 0; i < vecNpcs->size(); ++i) {
        XObj* obj = static_cast<XObj*>(vecNpcs->elementAt(i));
        if (!obj || !obj->frames) continue;
        const int r = obj->run(key, touch);
        if (r != 0) return r;
    }
    return vecNpcs->size();
}

void Games::runMagic() {
    if (!gamesData) return;
    // Launches and re-sorting during the walk change the pool: walk a copy,
    // each projectile with the hit slot it keeps for life.
    for (Magic* m : gamesData->poolSnapshot())
        if (m && !m->isFree()) m->run(m->nSlot);
}

void Games::runDownGoods() {
    if (!gamesData || !player || !player->attrs) return;
    const int hx = player->attrs[0], hy = player->attrs[1];
    for (DroppedGoods& g : gamesData->droppedGoods) {
        if (g.kind == 4) {
            // Kind 4 flies to the hero in steps of 28 on each axis and rests within 27: from x 100
            // towards 200 it goes to 128, 156 and 184.
            if (std::abs(g.x - hx) > 27) g.x = static_cast<int16_t>(g.x + (hx > g.x ? 28 : -28));
            if (std::abs(g.y - hy) > 27) g.y = static_cast<int16_t>(g.y + (hy > g.y ? 28 : -28));
        } else if (g.y <= g.restY) {
            // Other goods fall by 10 until they are past restY: with restY at 100, one at 95 stops
            // at 105.
            g.y = static_cast<int16_t>(g.y + 10);
        }
    }
}

void Games::setGlobalSpeed(float f) { fGlobalSpeed = f; }

void Games::runSlowMotion() {
    float s = fGlobalSpeed;
    // Written as a negated comparison so that NaN, like 0 and negative speeds, falls back to
    // normal speed.
    if (s == 1.0f || !(s > 0.0f)) {
        setEngineTimeScale(1.0f);
        isCinematic = 0;
        return;
    }
    setEngineTimeScale(s);
    // The thresholds are doubles: 0.3f widens to slightly more than 0.3 and so belongs to the
    // middle step.
    const double d = s;
    // Speed climbs back in steps. From 0.2 it holds for 11 ticks, then 0.5 for 6 and 0.8 for 6,
    // and then it is 1. The following tick ends the cinematic state.
    if (d < 0.3) {
        if (++slowA_ > 10) {
            s += 0.3f;
            slowA_ = 0;
        }
    } else if (d < 0.7) {
        if (++slowB_ > 5) {
            s += 0.3f;
            slowB_ = 0;
        }
    } else if (d < 1.0) {
        if (++slowC_ > 5) {
            s = 1.0f;
            slowC_ = 0;
        }
    } else {
        s = 1.0f;
    }
    fGlobalSpeed = s;
}

void Games::initQTE(int count, int value) {
    delete[] qteKeys;
    qteKeys = nullptr;
    if (count > 0) {
        qteKeys = new uint8_t[static_cast<size_t>(count)];
        // The keys are odd codes from 49 upwards, matching the button numbers that runQTE checks.
        for (int i = 0; i < count; ++i) qteKeys[i] = static_cast<uint8_t>(49 + 2 * getRand(5));
    }
    nQteCount = static_cast<uint8_t>(count > 0 ? count : 0);
    nQteValue = static_cast<uint8_t>(value);
    nQteTimer = 60;
    nQteIndex = 0;
    if (catdisp) {
        catdisp->clearKey();
        catdisp->clearPointer();
    }
}

// Returns 0 while the event is running, 1 when the last key was answered and 2 when time is up.
int Games::runQTE(int key, int touch) {
    // A touch replaces the key: its upper and lower 16 bits are the two coordinates, so 0x00640032
    // means 100 and 50.
    if (touch != 0 && player) key = player->isInUI((touch >> 16) & 0xFFFF, touch & 0xFFFF);
    if (key != 0) {
        // The position in this list is the button number: key 103 is button 1 and answers the code
        // 51.
        static const int kButtons[5] = {101, 103, 107, 109, 10};
        int button = -1;
        for (int i = 0; i < 5; ++i)
            if (kButtons[i] == key) button = i;
        // Button i answers the key code 49 + 2 i that the event shows as piece 2 i + 1.
        if (button >= 0 && qteKeys && nQteIndex >= 0 && nQteIndex < nQteCount &&
            qteKeys[nQteIndex] == 49 + 2 * button) {
            if (nQteIndex == nQteCount - 1) return 1;
            nQteIndex += 1;
            // Each right key gives the full time again. A wrong key leaves index and timer alone,
            // and its input is dropped below.
            nQteTimer = 60;
        }
        if (catdisp) {
            catdisp->clearKey();
            catdisp->clearPointer();
        }
        Catdisp::ClearPointerRect();
    }
    // From 60 the event lasts through 59 calls without an answer, and the sixtieth returns 2.
    if (nQteTimer >= 2) {
        nQteTimer -= 1;
        nRedrawFlags |= 1;
        return 0;
    }
    nQteTimer = 0;
    return 2;
}
