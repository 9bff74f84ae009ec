// Building the world of a map: the map arrays, the hero and pet placement,
// the buildings and monsters of the cell layers, the camera, the projectile
// pool and the path finder; and the challenge tower's next room.
#include <cstring>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XBuilding.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/FindRound.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"
#include "world/TableCells.h"

namespace {

// Turns a map that has been read into a running world, and prepares the jump to the next challenge
// room. loadMap drives the order: old texts go, the map is read, then the hero is placed, then
// buildings and NPCs, then camera, projectile pool and path finder. takeMap moves the arrays of a
// read map into the game, and freeMapArrays is their counterpart. Hero and objects find their
// pictures the same way: a number from the map goes through a class table to a sprite class, and
// from there to frames and a class word.
constexpr int kMapKeepingWorld = 136;   // keeps the previous camera, pool and banner
constexpr int kPoolSize = 100;

void freeTexts(char** texts) {
    if (!texts) return;
    const int n = GTW::arrayCount(texts);
    // The strings go before the array, because their pointers are read from it.
    for (int i = 0; i < n; ++i) delete[] texts[i];
    delete[] texts;
}

// Frame lists and class word of a sprite class; false for a class the
// canvas does not have.
bool classOf(int cls, short**& frames, int& word) {
    frames = nullptr;
    word = 0;
    if (!disp || cls < 0 || cls >= disp->nClassCount) return false;
    // A known class may still have null frames, so a true result does not promise a picture and
    // callers test the frames themselves.
    if (disp->nClassFrames) frames = disp->nClassFrames[cls];
    if (disp->nClassIds) word = disp->nClassIds[cls];
    return true;
}

// Entry n - 1 of a class table, -1 when the table has no such entry.
int classEntry(const int16_t* table, int n) {
    const int count = GTW::arrayCount(table);
    // Map numbers start at 1: n = 1 reads table[0], while 0 or a number past the end gives -1,
    // which classOf then rejects.
    return (n >= 1 && n <= count) ? table[n - 1] : -1;
}

void clearHeroWords(XPlayer* hero) {
    GTW::Vector* words = hero->vecWords;
    if (!words) return;
    // The vector is a flat list of pairs, the text at an even index and its int record right after
    // it. Both are freed here because the vector holds bare pointers.
    for (int i = 0; i + 1 < words->size(); i += 2) {
        delete[] static_cast<char*>(words->elementAt(i));
        delete[] static_cast<int*>(words->elementAt(i + 1));
    }
    words->removeAllElements();
}

}  // namespace

// A negative count is taken as 0, so the result is at least 2: three further scripts give 5.
int Games::mapStateCount(int furtherScripts) { return (furtherScripts > 0 ? furtherScripts : 0) + 2; }

// Frees the arrays takeMap took over and sets the pointers to null, so a second call finds nothing
// left to delete.
void Games::freeMapArrays() {
    delete[] mapPictureIds;
    delete[] mapPictureIds2;
    delete[] collisionShapes;
    delete[] classTables[0];
    delete[] classTables[1];
    mapPictureIds = mapPictureIds2 = collisionShapes = nullptr;
    classTables[0] = classTables[1] = nullptr;
    for (int i = 0; i < nScriptCount; ++i) {
        if (scriptTexts) freeTexts(scriptTexts[i]);
        if (scriptWords) delete[] scriptWords[i];
    }
    delete[] scriptTexts;
    delete[] scriptWords;
    scriptTexts = nullptr;
    scriptWords = nullptr;
    nScriptCount = 0;
    if (cells) {
        // mapView.rows must still describe the grid being freed, so it may change only after this
        // loop.
        for (int r = 0; r < mapView.rows; ++r) delete[] cells[r];
        delete[] cells;
    }
    cells = nullptr;
}

void Games::takeMap(MapFileData& data) {
    // Comes first, while nScriptCount and mapView.rows still fit the old arrays.
    freeMapArrays();
    strMapName = data.name;
    mapPictureIds = data.pictureIds;
    mapPictureIds2 = data.pictureIds2;
    std::memcpy(mapHeader, data.header, sizeof mapHeader);
    std::memcpy(layerMasks, data.layerMasks, sizeof layerMasks);
    collisionShapes = data.collisionShapes;
    classTables[0] = data.classTables[0];
    classTables[1] = data.classTables[1];
    nScriptCount = data.nScriptCount;
    scriptTexts = data.scriptTexts;
    scriptWords = data.scriptWords;
    cells = data.cells;
    mapView.cols = static_cast<int16_t>(data.cols);
    mapView.rows = static_cast<int16_t>(data.rows);
    const int p6 = mapHeader[MH_P6], p7 = mapHeader[MH_P7], p8 = mapHeader[MH_P8], p9 = mapHeader[MH_P9];
    // Both sizes add a share per row and a share per column: 10 rows with P9 at 16 and 20 columns
    // with P6 at 32 make a width of 160 + 640 = 800.
    mapView.mapWidth = static_cast<int16_t>(data.rows * p9 + data.cols * p6);
    mapView.mapHeight = static_cast<int16_t>(data.rows * p8 + data.cols * p7);
    viewRect[2] = mapView.mapWidth;
    // The arrays now belong to the game.
    data.pictureIds = data.pictureIds2 = data.collisionShapes = nullptr;
    data.classTables[0] = data.classTables[1] = nullptr;
    data.scriptTexts = nullptr;
    data.scriptWords = nullptr;
    data.nScriptCount = 0;
    data.cells = nullptr;
    data.rows = data.cols = 0;
}

// Swaps all scripts for a single one and takes ownership of words, which is later freed with
// delete[] and so must come from new[].
void Games::replaceScripts(int32_t* words) {
    for (int i = 0; i < nScriptCount; ++i) {
        if (scriptTexts) freeTexts(scriptTexts[i]);
        if (scriptWords) delete[] scriptWords[i];
    }
    delete[] scriptTexts;
    delete[] scriptWords;
    nScriptCount = 1;
    // The parentheses set the entry to null, so freeTexts later has nothing to walk for this
    // script.
    scriptTexts = new char**[1]();
    scriptWords = new int32_t*[1];
    scriptWords[0] = words;
}

// Decides whether a challenge cell with spawn value k gets its monster. Mode, level and room
// number choose one of three rules, and ONCE remembers its use in spawnOnce until loadMap clears
// the marks.
bool Games::challengeSpawnAllowed(int k) {
    const int mode = catdisp ? catdisp->nChallengeMode : 0;
    const int level = catdisp ? catdisp->nChallengeLevel : 0;
    // Rooms 0, 10, 20 and so on count as a tenth room.
    const bool tenth = nChallengeRooms % 10 == 0;
    enum { NEVER, EVERY, ONCE } rule = NEVER;
    switch (k) {
    case 3:
    case 4:
        rule = mode == 2 ? ONCE : EVERY;
        break;
    case 5:
        if (mode == 1) {
            // At level 0 room 10 gets one such monster and room 11 none. At level 2 room 10 gets
            // one, and room 11 one for every matching cell.
            if (level == 0) rule = tenth ? ONCE : NEVER;
            else if (level == 1) rule = EVERY;
            else if (level == 2) rule = tenth ? ONCE : EVERY;
        } else if (mode == 2) {
            rule = level > 0 ? ONCE : NEVER;
        } else if (mode == 3) {
            rule = level > 0 ? EVERY : NEVER;
        }
        break;
    case 6:
        if (mode == 1) rule = (level > 0 && tenth) ? ONCE : NEVER;
        else if (mode == 2 || mode == 3) rule = level > 1 ? ONCE : NEVER;
        break;
    default:
        break;
    }
    if (rule == NEVER) return false;
    if (rule == EVERY) return true;
    if (spawnOnce[k]) return false;
    // The first matching cell in the row by row walk of placeObjects uses up the mark, and later
    // ones are refused.
    spawnOnce[k] = 1;
    return true;
}

void Games::placeHero(int col, int row, int dir) {
    if (!player) return;
    // nHeroIndex starts at 0 but table numbers start at 1, hence the plus one.
    const int heroClass = classEntry(classTables[1], nHeroIndex + 1);
    short** frames = nullptr;
    int word = 0;
    const bool known = classOf(heroClass, frames, word);
    if (!known && classTables[1]) eng::log("loadMap: no sprite class for hero %d", nHeroIndex);
    // A negative column means no new position: only frames and type are renewed, while place,
    // equipment and pet stay untouched.
    if (col < 0) {
        if (known) {
            player->frames = frames;
            player->nType = word;
        }
        return;
    }
    if (known) player->setData(col, row, frames, word, 0, heroClass);
    // ---- hero: a new hero takes its level row once it has frames ----
    if (known && player->heroLevel() < 1) player->setLevel(1, nHeroIndex + 1, 0, false);
    // ---- end hero ----
    player->replaceEquipment();
    player->setAction(dir, 0, GamesData::bFlyCrossMap ? 12 : 0, false);
    const int battlePet = catdisp ? catdisp->nBattlePet[0] : -1;
    // A pet number from 0 to 59 brings the pet out. isPetOut later decides whether playTick runs
    // it and runTail draws it.
    if (pet && battlePet >= 0 && battlePet < 60) {
        pet->isShowMark = 1;
        player->isPetOut = 1;
        pet->setPetData(tableInt(catdisp->vecPet, battlePet, 1));
        catdisp->setPetAttack(battlePet);
    } else {
        if (pet) pet->isShowMark = 0;
        player->isPetOut = 0;
    }
}

void Games::placeObjects() {
    const bool challenge = catdisp && catdisp->nChallengeMode != 0;
    for (int row = 0; row < mapView.rows; ++row) {
        for (int col = 0; col < mapView.cols; ++col) {
            // Shared by the building and the NPC of one cell, and set afresh for each cell.
            bool full = true;
            short** buildingFrames = nullptr;
            int buildingWord = 0;
            const int b = getLayerData(col, row, CELL_BUILDING);
            if (b >= 1) {
                const int cls = classEntry(classTables[0], b);
                if (classOf(cls, buildingFrames, buildingWord)) {
                    // Takes the six bits above the lowest four: a word of 0x285 gives 0x28, which
                    // is 40, so the building is not set up in full.
                    const int kind = (buildingWord >> 4) & 63;
                    if (!buildingFrames || kind == 40 || kind == 50) full = false;
                    XBuilding* building = new XBuilding();
                    building->games = this;
                    building->init(full);
                    building->setData(col, row, buildingFrames, buildingWord, getLayerData(col, row, CELL_SPAWN), cls);
                    building->state[7] = 0;
                    vecBuildings->addElement(building);
                } else {
                    eng::log("loadMap: building %d at (%d, %d) has no class", b, col, row);
                }
            }
            const int k = getLayerData(col, row, CELL_SPAWN);
            if (k == 0) continue;
            const int n = getLayerData(col, row, CELL_NPC);
            // A spawn value without an NPC number becomes a marker. It borrows the frames of the
            // cell's building, or has none, and runNPC passes over objects without frames.
            if (n == 0) {
                XObj* marker = new XObj();
                marker->games = this;
                marker->init(false);
                marker->setData(col, row, buildingFrames, buildingWord, k, n);
                vecNpcs->addElement(marker);
                continue;
            }
            short** frames = nullptr;
            int word = 0;
            int cls = classEntry(classTables[1], n);
            if (!classOf(cls, frames, word)) {
                eng::log("loadMap: NPC %d at (%d, %d) has no class", n, col, row);
                continue;
            }
            if (!frames) full = false;   // a building of this cell may have cleared it already
            if (challenge && k >= 3 && k <= 6) {
                if (!challengeSpawnAllowed(k)) continue;
                // Spawn values 3 to 6 read entries 0 to 3, replacing the class drawn on the map.
                // The cell's own class must still have resolved above.
                cls = catdisp->nChallengeClass[k - 3];
                if (!classOf(cls, frames, word)) continue;
            }
            XObj* obj = new XObj();
            obj->games = this;
            obj->init(full);
            obj->setData(col, row, frames, word, k, cls);
            vecNpcs->addElement(obj);
        }
    }
}

// Returns 1 when the world stands and 0 when the map could not be read. With keepObjects the
// objects, the spawn marks and the game status stay as they were.
int Games::loadMap(int map, int col, int row, int dir, bool keepObjects) {
    if (player) {
        if (player->isResetRequest) {
            player->isResetRequest = 0;
            player->reset();
        }
        if (player->state && player->isFull) {
            player->state[75] = player->state[33];
            player->state[24] = player->state[34];
        }
        clearHeroWords(player);
    }
    vecMapNameWords.clear();
    vecTimedMarks.clear();
    vecPromptWords.clear();

    nCurMap = static_cast<int16_t>(map);
    // Must come before placeHero, which reads the flag to choose the hero's action.
    if (catdisp && catdisp->cannotFly()) GamesData::bFlyCrossMap = 0;
    nWeatherCount = 0;

    if (!catdisp || !catdisp->resLoadMap(map, this, true)) {
        // The map cannot be read: say so and leave the game on the next tick.
        std::string text = catdisp ? catdisp->getString(10, -1) : std::string();
        const std::string number = std::to_string(map);
        showLoadFailure(Catdisp::format(text, &number, 1));
        // run answers 1 from its next call on. Past this block catdisp is known to be set, so the
        // code below uses it without asking.
        isLeaveGame = 1;
        return 0;
    }

    const CellSize cell = cellSizeForLayout(mapHeader[MH_LAYOUT], mapHeader[MH_TILE_W], mapHeader[MH_TILE_H]);
    nCellW = static_cast<int8_t>(cell.w);
    nCellH = static_cast<int8_t>(cell.h);
    getSetStatus(STATUS_MAP, map, true);
    getSetStatus(STATUS_LOW16, 0, true);
    getSetStatus(STATUS_HIGH16, 0, true);

    placeHero(col, row, dir);

    if (!keepObjects) {
        deleteWorldObjects();
        // The marks must be clear before placeObjects runs, or a monster limited to one per map
        // would be missing from the new map.
        std::memset(spawnOnce, 0, sizeof spawnOnce);
        if (map >= 0 && map < nMapCount && !mapStates[map]) {
            // A map without a state is on its first visit. With four scripts the value is 3 + 2 =
            // 5.
            setMapStates(map, mapStateCount(nScriptCount - 1));
            setStatus(GS_ENTER_MAP_FIRST);
        } else {
            setStatus(GS_ENTER_MAP_AGAIN);
        }
        placeObjects();
    }

    const bool keepsWorld = map == kMapKeepingWorld;
    // Map 136 keeps the camera of the previous map, but there must be one.
    if (!bufferMap) {
        bufferMap = new BufferMap(this);
        bufferMap->init();
    } else if (!keepsWorld) {
        bufferMap->init();
    }
    if (!keepsWorld) {
        ChangeTheMap();
        if (player) player->setVillage(map);
    }
    // The pool's projectiles may point at objects of the old map: always a new pool.
    if (gamesData) {
        gamesData->clearMap();
        // The pool is emptied first, then filled with 100 new projectiles.
        gamesData->fillPool(kPoolSize);
    }
    if (!keepsWorld) {
        const std::string names = catdisp->getString(7, -1);
        addWord(Catdisp::getSubString(names, map));
        if (map >= 0 && map < kVisitedMapCount) visitedMaps[map] = 1;
    }
    // The path finder is sized for this grid, whatever the map.
    delete findRound;
    findRound = new FindRound(this, 0, 0, 0, 0, dirVectors, mapView.cols, mapView.rows);
    findRound->setMapInit(cells);
    return 1;
}

// Only prepares the jump: it sets the loading status and the entry point. run calls it when
// nDirectMapDelay has run out.
void Games::directChangeMap() {
    Catdisp* c = catdisp;
    if (!c) return;
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    c->nLoadType = 3;
    c->getLoadingPicture();
    removeMapEffectNode(2);
    switch (c->nChallengeDifficulty) {
    // The difficulty sets how many floors one room is worth: from floor 10, difficulty 1 leads to
    // 14. The room count below grows by one regardless, and it drives the tenth room rule.
    case 0: nChallengeFloor += 1; break;
    case 1: nChallengeFloor += 4; break;
    case 2: nChallengeFloor += 24; break;
    default: break;
    }
    nChallengeRooms += 1;
    c->nEntryMap = 146 + getRand(5);
    c->nEntryCol = 22;
    c->nEntryRow = 15;
    c->nEntryDir = 0;
}
