// The staged loading of status 104: a new game, a saved slot or a map change
// is loaded over 51 ticks (steps 0, 2, ... 100) behind the rotating loading
// picture; the stage values and the challenge rooms are set before the map
// is entered, and the last step starts the game in CANVAS_GAME.
#include <cstring>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "engine/Log.h"
#include "gtw/Image.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "screens/UI_Huodong.h"
#include "screens/UI_IAP.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "shell/BaseSence.h"
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/TableCells.h"
#include "world/Weather.h"

namespace {

// Carries a chosen hero, save slot or target map into running play by doing fixed jobs at fixed
// values of nLoadStep. runLoadStep picks the route by nLoadType; setMapType then derives the stage
// values or the challenge rooms from nCurMap and the pending challenge choice, so the map has to
// be settled before it. Each finished route clears nLoadStep and nLoadType, frees the loading
// picture and lifts the black screen. getLoadingPicture and removeLoadingPicture share
// nLoadingPic, which tells the second one what to free.
enum LoadType { LOAD_NEW_GAME = 1, LOAD_SAVED_GAME = 2, LOAD_MAP_CHANGE = 3 };

constexpr int kMapCount = 250;
// Music of each map when a saved game starts on it. Every value picks one of
// the three tracks at random (only -1 and 99 choose), so all maps share one.
const int8_t sound[kMapCount] = {};

constexpr int kLookColumn = 23;
constexpr int kFirstHazardTag = 200;

// Row of pool A (0-26) or pool B (28-54): the upper bound is never drawn.
int drawRoomRow(bool poolB) {
    return poolB ? GTW::getRand2(Catdisp::kRandomStagePoolB, Catdisp::kRandomStageRows - 1)
                 : GTW::getRand2(0, Catdisp::kRandomStagePoolB - 1);
}

// The first number of an equip slot is a one-based row of vecEquip, so 5 reads row 4. Slots and
// parts are crossed: slot 1 feeds part 0 of replaceUI and slot 0 feeds part 1.
void heroLook(Catdisp* c, Games* g) {
    if (!g || !g->player) return;
    auto look = [&](int slot) { return tableInt(c->vecEquip, g->player->equipSlots[slot][0] - 1, kLookColumn); };
    c->replaceUI(0, look(1));
    c->replaceUI(1, look(0));
}

// A new or saved game starts from clear red dots; a map change keeps them.
void judgeRedPoints(Games* g, bool clearFirst) {
    if (!g || !g->player) return;
    XPlayer* p = g->player;
    if (clearFirst)
        p->hasRedMenu = p->hasRedStatus = p->hasRedBag = p->hasRedSkill = p->hasRedPet = p->hasRedForge =
            p->hasRedStore = p->hasRedGamble = 0;
    // Type 5 is left out, so this list cannot be turned into a plain count from 1 to 6.
    for (int type : {1, 2, 3, 4, 6}) p->judgeRedPoint(type);
}

void clearBlackScreen(Games* g) {
    if (g && g->bufferMap) g->bufferMap->isBlackScreen = 0;
}

// Deletes the Weather objects first, then the array that holds them; the null at the end makes a
// second call return at once.
void releaseWeathers(Games* g) {
    if (!g->weathers) return;
    const int n = GTW::arrayCount(g->weathers);
    for (int i = 0; i < n; ++i) delete g->weathers[i];
    delete[] g->weathers;
    g->weathers = nullptr;
}

}  // namespace

// Takes the lowest picture not yet used, so successive calls give 0, 1, 2 and then 0 again.
// Reaching 2 means the flags of 0 and 1 are both set; all flags are then cleared, the one just set
// for 2 included.
void Catdisp::getLoadingPicture() {
    int index = 0;
    while (index < 2 && isLoadingPicUsed[index]) ++index;
    isLoadingPicUsed[index] = 1;
    if (index == 2) std::memset(isLoadingPicUsed, 0, sizeof isLoadingPicUsed);
    nLoadingPic = index;
    delete imgLoading;
    imgLoading = GTW::Image::createImage(GameText::strLoadingPic[index].c_str());
}

void Catdisp::removeLoadingPicture() {
    // Catches the -1 left by an earlier removal, so a second call frees nothing and no index
    // outside the three names is read.
    if (nLoadingPic < 0 || nLoadingPic > 2) return;
    GTW::Image::freeImage(GameText::strLoadingPic[nLoadingPic].c_str());
    nLoadingPic = -1;
}

void Catdisp::setMapType() {
    nStageKind = nStageTimeLimit = nStageWaves = nSection = 0;
    isSectionLocked = isResultPanelOn = 0;
    nLastSection = 0;
    for (RandomRoom& room : randomRooms) room = RandomRoom();
    // The pending choice becomes the running mode here. Changing nChallengeChoice afterwards does
    // not alter the values below until this method runs again.
    nChallengeMode = nChallengeChoice;
    nChallengeLevel = nChallengeDifficulty;
    const int map = games ? games->nCurMap : -1;
    if (nChallengeMode == 0) {
        nStageKind = tableInt(vecMapInfo, map, 1);
        nStageTimeLimit = tableInt(vecMapInfo, map, 2);
        nStageWaves = tableInt(vecMapInfo, map, 3);
        isResultPanelOn = tableInt(vecMapInfo, map, 4) != 0 ? 1 : 0;
        nLastSection = tableInt(vecMapInfo, map, 5);
    } else {
        nEntryCol = 22;
        nEntryRow = 15;
        nEntryDir = 0;
        // poolB[k] tells which pool room k draws from. Mode 1 gives A A B B at level 0 and A A A B
        // at levels 1 and 2, mode 2 takes all four from B, and mode 3 gives A A A B. Any other
        // mode or level clears known, and the rooms keep the defaults set above.
        bool poolB[4] = {false, false, false, false};
        bool known = true;
        switch (nChallengeMode) {
            case 1:
                if (nChallengeLevel == 0) poolB[2] = poolB[3] = true;
                else if (nChallengeLevel == 1 || nChallengeLevel == 2) poolB[3] = true;
                else known = false;
                break;
            case 2: poolB[0] = poolB[1] = poolB[2] = poolB[3] = true; break;
            case 3: poolB[3] = true; break;
            default: known = false; break;
        }
        for (int k = 0; known && k < 4; ++k) {
            // This draw is made even when the tenth-room rule then replaces it. A count of 0
            // passes that rule too, as 0 % 10 is 0, so it applies at 0, 10, 20 and so on.
            int row = drawRoomRow(poolB[k]);
            // Every tenth room of the hardest tower level, room 2 comes from pool B.
            if (nChallengeMode == 1 && nChallengeLevel == 2 && k == 2 && games && games->nChallengeRooms % 10 == 0)
                row = drawRoomRow(true);
            randomRooms[k].nMap = tableInt(vecRandomStage, row, 1);
            randomRooms[k].nLevel = tableInt(vecRandomStage, row, 2);
            // Column 3 is read in mode 2 only; in the other modes nReward stays as a fresh
            // RandomRoom has it.
            if (nChallengeMode == 2) randomRooms[k].nReward = tableInt(vecRandomStage, row, 3);
        }
    }
    nStageTimeLeft = nScriptKillCount = nRemainMonsters = nBossCount = nRemainWaves = 0;
}

// Does the work of the current step but does not advance nLoadStep, only resets it. The tests are
// for equality, so the stride must land on each value used: steps of 4 would hit 4, 60 and 100 but
// jump over 50 and 90, losing the Transport of a map change and the newGame call.
void Catdisp::runLoadStep() {
    Games* g = games;
    if (!g) {
        // Logging at step 0 alone keeps one load from writing the same line on every tick.
        if (nLoadStep == 0) eng::log("load type %d: no running game", nLoadType);
        return;
    }
    const int step = nLoadStep;
    switch (nLoadType) {
        case LOAD_NEW_GAME:
            if (step == 4) {
                freeCoverUI();
                g->nHeroIndex = nHeroChoice;
                g->nSaveSlot = nSaveSlot;
                isLoadProgress = 1;
            } else if (step == 90) {
                isEventsOpen = 0;
                // The hero and the slot were handed to the game at step 4, so both are in place
                // when it is created.
                g->newGame();
                nPotionsLeft = 1;
                delete imgMoveGuide;
                imgMoveGuide = GTW::Image::createImage("moveGuild.png");
            } else if (step == 100) {
                setMapType();
                playSound(99, -1);
                if (rmsMg) {
                    rmsMg->loadWareHouse();
                    rmsMg->loadSetting();
                }
                nCanvasStatus = CANVAS_GAME;
                isLoadProgress = 0;
                nLoadStep = 0;
                // Type 0 matches no case above, so further calls do nothing until another load is
                // set up.
                nLoadType = 0;
                removeLoadingPicture();
                freeHomeUI();
                clearBlackScreen(g);
                BaseSence::umengStageStart(g->nCurMap);
                isMeetDailyRewards();
                UI_IAP::getInstance(g)->initIapData();
                g->judgeTaskComplete();
                judgeRedPoints(g, true);
                g->nOnlineRewardTimer = 18000;
                UI_StageClear::getInstance(g)->isVideoOffered = 0;
                UI_SelectStage::getInstance(g)->nSelectedStage = 0;
                g->isResultExtra = 0;
                nStageMode = 0;
                for (EnchantGroupState& e : enchantGroups) e = EnchantGroupState();
                loadCgSound();
            }
            break;
        case LOAD_SAVED_GAME:
            if (step == 4) {
                freeCoverUI();
                g->nSaveSlot = nSaveSlot;
            } else if (step == 60) {
                RMSMg* saves = rmsMg ? rmsMg : RMSMg::getInstance(g);
                // Slots count from 0 here and from 1 in loadGame, so slot 0 is asked for as 1.
                if (!saves->loadGame(nSaveSlot + 1)) {
                    // The slot cannot be read: back to the slot page, nothing started.
                    eng::log("load: slot %d could not be read", nSaveSlot + 1);
                    // Clearing type and step keeps step 100 from being reached, which would enter
                    // the world with a slot that failed to load.
                    nLoadType = 0;
                    nLoadStep = 0;
                    removeLoadingPicture();
                    nCanvasStatus = CANVAS_SELECT_PLAYER;
                    nSelectPage = 0;
                    g->setUIScale();
                    CommonAnimation::flashString(GameText::txtLoadingDataFail, false);
                    return;
                }
                saves->loadSetting();
            } else if (step == 100) {
                setMapType();
                const int map = g->nCurMap;
                // The range test protects the 250-entry table: map -1 or 250 passes 0 instead of
                // reading outside it.
                playSound(map >= 0 && map < kMapCount ? sound[map] : 0, -1);
                judgeInTown();
                nCanvasStatus = CANVAS_GAME;
                nLoadStep = 0;
                nLoadType = 0;
                removeLoadingPicture();
                clearBlackScreen(g);
                g->setStatus(GS_ENTER_MAP_FIRST);
                isMeetDailyRewards();
                UI_IAP::getInstance(g)->initIapData();
                g->judgeTaskComplete();
                g->nOnlineRewardTimer = 18000;
                judgeRedPoints(g, true);
                heroLook(this, g);
                loadHomeUI();
                if (isSignInReady) {
                    // The seven-day sign-in opens over the world.
                    g->setUIScale();
                    // Replaces the GS_ENTER_MAP_FIRST set above; the displaced status is kept in
                    // nGameReturnStatus below.
                    g->setStatus(GS_UI_HUODONG);
                    UI_Huodong* popup = UI_Huodong::getInstance(g);
                    popup->initHuodong(UI_Huodong::kSignIn);
                    popup->isFadeIn = 1;
                    popup->nFadeAlpha = 255;
                    g->isUIOpen = 1;
                    nGameReturnStatus = GS_ENTER_MAP_FIRST;
                    clearKey();
                }
            }
            break;
        case LOAD_MAP_CHANGE:
            if (step == 50) {
                // The order of these steps matters. setMapType looks up the stage row by nCurMap,
                // so the new map must be stored first. In a challenge it also overwrites the entry
                // cell and direction with 22, 15 and 0, and Transport has to receive those values.
                g->nCurMap = static_cast<int16_t>(nEntryMap);
                setMapType();
                if (g->gameShare) g->gameShare->Transport(nEntryMap, nEntryCol, nEntryRow, nEntryDir);
                freeMonsterSound();
                freeCgSound();
            } else if (step == 100) {
                judgeInTown();
                nCanvasStatus = CANVAS_GAME;
                nLoadStep = 0;
                nLoadType = 0;
                removeLoadingPicture();
                clearBlackScreen(g);
                judgeRedPoints(g, false);
                if (g->nCurMap == 1 || g->nCurMap == 2) heroLook(this, g);
                // Runs on each map change, before a new array can be stored, so old weathers
                // neither leak nor follow the hero to a map that has none.
                releaseWeathers(g);
                if (nStageMode == 1 && g->nCurMap > 2) {
                    // A count of 0 leaves weathers null, as releaseWeathers set it. Otherwise
                    // weather j gets its own tag, 200 + j, so three of them carry 200, 201 and
                    // 202.
                    const int count = Games::getRand(4);
                    g->nWeatherCount = static_cast<int8_t>(count);
                    if (count > 0) {
                        g->weathers = new Weather*[static_cast<size_t>(count)];
                        for (int j = 0; j < count; ++j)
                            g->weathers[j] = new Weather(16, 2, g, 10 + Games::getRand(4), kFirstHazardTag + j);
                    }
                }
                isGoPrompt = 0;
            }
            break;
        default:
            break;
    }
}
