// The running game's lifecycle: construction, the member reset, a new game,
// and the status record with the per-map state bytes.
#include "world/Games.h"

#include <cstring>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Random.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_SelectStage.h"
#include "world/BufferMap.h"
#include "world/FindRound.h"
#include "world/GameShare.h"
#include "world/GamesData.h"
#include "world/TableCells.h"
#include "world/Weather.h"

namespace {

// Upper limit on the lines the constructor keeps from canvas text 8; the text after the 250th line
// break is dropped.
constexpr int kMaxTextLines = 250;
constexpr int kSkillRecordCount = 167;

// Cuts the text at each '\n' and copies the pieces without the break. "a\nb" gives "a" and "b"; a
// trailing break adds an empty last line, so "a\n" gives "a" and "". A null text gives no lines,
// while an empty one gives a single empty line. At maxLines the loop stops and the rest is
// discarded.
std::vector<std::string> splitLines(const char* text, int maxLines) {
    std::vector<std::string> lines;
    if (!text) return lines;
    const char* start = text;
    while (static_cast<int>(lines.size()) < maxLines) {
        const char* end = std::strchr(start, '\n');
        if (!end) {
            lines.emplace_back(start);
            break;
        }
        lines.emplace_back(start, static_cast<size_t>(end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Relies on the null member initialisers of the header: my_initData() tests the pointers before it
// allocates or uses them. A null canvas is accepted and gives zero-sized view and screen
// rectangles.
Games::Games(Catdisp* canvas, int mapCount) {
    for (std::string& name : itemNameCache) name.clear();
    my_initData();
    catdisp = canvas;
    mapView = MapView();
    viewRect[0] = viewRect[1] = 0;
    screenRect[0] = screenRect[1] = 0;
    const int16_t w = canvas ? canvas->nScreenWidth : 0;
    const int16_t h = canvas ? canvas->nScreenHeight : 0;
    viewRect[2] = screenRect[2] = w;
    viewRect[3] = screenRect[3] = h;
    nMapCount = mapCount > 0 ? mapCount : 0;
    // The trailing () zeroes the table, so each map starts without state bytes. One slot is
    // allocated even for zero maps, but nMapCount stays 0 and the loops and range checks then
    // never touch it.
    mapStates = new int8_t*[static_cast<size_t>(nMapCount > 0 ? nMapCount : 1)]();
    vecBuildings = new GTW::Vector();
    vecNpcs = new GTW::Vector();
    vecDrawList = new GTW::Vector();
    const char* text8 = nullptr;
    // Index 8 is read only when the text array has at least nine entries; otherwise text8 stays
    // null and strTextLines ends up empty.
    if (canvas && canvas->strTexts && GTW::arrayCount(canvas->strTexts) > 8) text8 = canvas->strTexts[8];
    strTextLines = splitLines(text8, kMaxTextLines);
    std::memset(visitedMaps, 0, sizeof visitedMaps);
    std::memset(screenFlags, 0, sizeof screenFlags);
    std::memset(titleFlags, 0, sizeof titleFlags);
    vecWarehouse = new GTW::Vector();
}

Games::~Games() {
    // The canvas keeps its one game for the whole run; whatever is still held goes with it.
    deleteWorldObjects();
    deleteXObj(player);
    deleteXObj(pet);
    player = nullptr;
    pet = nullptr;
    if (triggerQueue) {
        // The queue's records are deleted one by one here, before the vector that holds their
        // pointers is deleted further down.
        for (int i = 0; i < triggerQueue->size(); ++i) delete static_cast<GameShare*>(triggerQueue->elementAt(i));
        triggerQueue->removeAllElements();
    }
    freeBlackScreenWeathers();
    if (weathers) {
        for (int i = 0; i < GTW::arrayCount(weathers); ++i) delete weathers[i];
        delete[] weathers;
    }
    freeMapArrays();
    // The inner arrays must go before the table that points to them, and nMapCount must still be
    // the value the table was built with.
    if (mapStates) {
        for (int i = 0; i < nMapCount; ++i) delete[] mapStates[i];
        delete[] mapStates;
    }
    delete[] qteKeys;
    delete vecDrawList;
    delete vecBuildings;
    delete vecNpcs;
    delete triggerQueue;
    delete vecUIList;
    // The warehouse list owns its item records.
    if (vecWarehouse)
        for (int i = 0; i < vecWarehouse->size(); ++i) Catdisp::freeData(vecWarehouse->elementAt(i), ARRAY_SHORT);
    delete vecWarehouse;
    delete gamesData;
    delete gameShare;
    delete findRound;
    delete bufferMap;
}

// Puts the plain members back to their start values. The two lists are created only when absent
// and are emptied either way, so a second call reuses them. The hero, the pet, the map arrays and
// the state bytes are not touched.
void Games::my_initData() {
    nCellW = nCellH = 16;
    // 127 sets the low seven bits, which includes both the world-changed bit and the
    // rebuild-draw-list bit.
    nRedrawFlags = 127;
    isLeaveGame = 1;
    for (TaskRecord& t : taskRecords) t = TaskRecord();
    statusRecord = StatusRecord();
    isPlayAnimation = 0;
    if (!triggerQueue) triggerQueue = new GTW::Vector();
    if (gameShare) gameShare->retireAll();   // [scripts] records go with the old system object
    triggerQueue->removeAllElements();
    if (!vecUIList) vecUIList = new GTW::Vector();
    vecUIList->removeAllElements();
    vecTimedMarks.clear();
    vecMapNameWords.clear();
    vecPromptWords.clear();
    isSkipFrame = 0;
    // Each group of four keeps opposite directions two places apart: 0 is (0, 1) and 2 is (0, -1),
    // 4 is (1, 1) and 6 is (-1, -1). The block copy needs the same element type and shape as
    // dirVectors.
    static const int16_t kDirs[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::memcpy(dirVectors, kDirs, sizeof dirVectors);
    nCurMap = -1;
    statusTimes[0] = 40;
    statusTimes[1] = 15;
    statusTimes[2] = 20;
    nTaskScreenTask = -1;
    isTextSkipped = isTextSpeech = isUIOpen = 0;
    std::memset(flagBytes, 0, sizeof flagBytes);
    for (auto& summary : slotSummaries)
        for (int16_t& v : summary) v = -1;
    nWeatherCount = 0;
    isWeatherOn = 1;
    optionLevels[0] = optionLevels[1] = 50;
    std::memset(scriptFlags, 0, sizeof scriptFlags);
    isScriptCondition = 0;
    nScriptTimer = 0;
    isScriptMark = 0;
    nHeroIndex = 0;
    static const int8_t kGrowth[2][7] = {{15, 0, 5, 5, 0, 0, 0}, {12, 0, 3, 0, 10, 10, 0}};
    std::memcpy(heroGrowth, kGrowth, sizeof heroGrowth);
    nSaveSlot = 0;
    nSettingShort2 = 1;
    nSettingByte = 0;
    // Start value until a new game begins; newGame() sets it to 0.
    nCombineLevel = 1;
    nSkillsPerHero = 17;
    isGuideInputLock = 0;
    std::memset(reservedBlock, 255, sizeof reservedBlock);
    fGlobalSpeed = 1.0f;
}

// Replaces both helper objects, so a pointer to the old ones is stale after this call. Callers
// must fetch gameShare and gamesData again from the members.
void Games::Fin_AllRest() {
    delete gameShare;
    gameShare = new GameShare(this);
    delete gamesData;
    gamesData = new GamesData(this);
    isTextSkipped = isTextSpeech = isUIOpen = 0;
}

// Keeps the outer table and nulls its slots. Until setMapStates() fills a slot again,
// getSetNPCStatus() answers 7 for that map.
void Games::forgetMapStates() {
    if (!mapStates) return;
    for (int i = 0; i < nMapCount; ++i) {
        delete[] mapStates[i];
        mapStates[i] = nullptr;
    }
}

// Replaces the bytes a map already had, so earlier values are lost. A map outside 0 to nMapCount -
// 1, or a count of zero or less, leaves everything as it was.
void Games::setMapStates(int map, int count) {
    if (!mapStates || map < 0 || map >= nMapCount || count <= 0) return;
    delete[] mapStates[map];
    mapStates[map] = new int8_t[static_cast<size_t>(count)];
    std::memset(mapStates[map], 1, static_cast<size_t>(count));
}

void Games::deleteWorldObjects() {
    // The draw list refers to the same objects as the other two lists, so it is emptied first and
    // never holds pointers to deleted ones.
    if (vecDrawList) vecDrawList->removeAllElements();
    if (vecBuildings) vecBuildings->XObjremoveAllElements();
    if (vecNpcs) vecNpcs->XObjremoveAllElements();
}

// Order matters throughout: status and helper objects first, then hero and pet, then the
// containers, then the table values written into those containers. It always returns 1.
int Games::newGame() {
    Catdisp* c = catdisp;
    if (c) c->isNoSave = 1;
    if (c) c->clearGuideProgress();
    forgetMapStates();
    // Wiping the record must come before setStatus(), which writes into it. Afterwards the second
    // word is 16, GS_MAP_START in the lowest byte, and the map slot reads 0.
    statusRecord = StatusRecord();

    isLeaveGame = 0;
    setStatus(GS_MAP_START);
    Fin_AllRest();

    // The previous game's objects go with their hero.
    deleteWorldObjects();
    deleteXObj(player);
    deleteXObj(pet);
    player = new XPlayer(this);
    player->games = this;
    player->init(true);
    pet = new XPet(this);
    pet->games = this;
    pet->init(true);
    if (c)
        for (int& slot : c->nBattlePet) slot = -1;

    // Needs the GameShare made by Fin_AllRest() and runs when the new hero and pet already exist.
    gameShare->triggerSystem(TK_NEW_GAME, false);

    // The hero's containers, sized from the tables.
    const int petRows = c ? Catdisp::dataSetRows(c->vecPet) : 0;
    const int goodsRows = c ? Catdisp::dataSetRows(c->vecGoods) : 0;
    const int specialRows = c ? Catdisp::dataSetRows(c->vecSpecialItem) : 0;
    const int equipRows = c ? Catdisp::dataSetRows(c->vecEquip) : 0;
    const int cardRows = c ? Catdisp::dataSetRows(c->vecCard) : 0;
    const int recipeRows = c ? Catdisp::dataSetRows(c->vecCombine) : 0;
    const int skillRows = c ? Catdisp::dataSetRows(c->vecSkill) : 0;
    // The old array is freed with its old count, so the count may change only after this call. The
    // same order holds for the goods and recipe slots below.
    GTW::freeShortRecords(player->petPieceSlots, player->nPetPieceSlotCount);
    player->petPieceSlots = GTW::newShortRecords(petRows, 5);
    player->nPetPieceSlotCount = petRows > 0 ? petRows : 0;
    GTW::freeShortRecords(player->goodsSlots, player->nGoodsSlotCount);
    // One array serves special items and goods together: 10 special rows and 40 goods rows give 50
    // records of five shorts. The special count is also kept on its own.
    player->goodsSlots = GTW::newShortRecords(specialRows + goodsRows, 5);
    player->nGoodsSlotCount = specialRows + goodsRows > 0 ? specialRows + goodsRows : 0;
    player->nSpecialItemCount = static_cast<int16_t>(specialRows);
    player->nEquipCount = static_cast<int16_t>(equipRows);
    player->nCardCount = static_cast<int16_t>(cardRows);
    GTW::freeShortRecords(player->combineSlots, player->nCombineSlotCount);
    player->combineSlots = GTW::newShortRecords(recipeRows, 7);
    player->nCombineSlotCount = recipeRows > 0 ? recipeRows : 0;
    if (!player->skills) {
        // At least 167 records are made even for a shorter table; a table of 200 rows gives 200.
        const int n = skillRows > kSkillRecordCount ? skillRows : kSkillRecordCount;
        player->skills = GTW::newShortRecords(n, 7);
        player->nSkillCount = n;
    }
    if (!player->vecBag) player->vecBag = new GTW::Vector();
    if (!player->vecWords) player->vecWords = new GTW::Vector();
    player->reset();
    pet->reset();

    GameUI::nUILayer = 1;

    // Task records from the task table: the row whose field 0 is the task number.
    const int taskRows = c ? Catdisp::dataSetRows(c->vecTask) : 0;
    // The first matching row wins. A task without a row keeps the zeros of a fresh record. Table
    // values are narrowed to a signed byte, so only -128 to 127 survive unchanged.
    for (int t = 0; t < kTaskCount; ++t) {
        TaskRecord& rec = taskRecords[t];
        rec = TaskRecord();
        for (int r = 0; r < taskRows; ++r) {
            if (tableInt(c->vecTask, r, 0) != t) continue;
            rec.kind = static_cast<int8_t>(tableInt(c->vecTask, r, 1));
            rec.target = static_cast<int8_t>(tableInt(c->vecTask, r, 2));
            rec.required = static_cast<int8_t>(tableInt(c->vecTask, r, 3));
            break;
        }
    }

    if (c && c->gameBytes) std::memset(c->gameBytes, 0, static_cast<size_t>(GTW::arrayCount(c->gameBytes)));
    nScreenCounterA = nScreenCounterB = nScreenCounterC = 0;
    std::memset(visitedMaps, 0, sizeof visitedMaps);
    std::memset(screenFlags, 0, sizeof screenFlags);
    std::memset(titleFlags, 0, sizeof titleFlags);

    // Bounded by both counts, because an already existing skill array is kept above whatever its
    // size.
    for (int i = 0; i < skillRows && i < player->nSkillCount; ++i)
        player->skills[i][5] = static_cast<int8_t>(tableInt(c->vecSkill, i, 8));

    // The kind selects the table in which the id is looked up: 1 equipment, 2 goods, 3 special
    // items. Kind 0 writes only field 0, and an unlisted kind fills just the first three fields.
    // Goods and special items supply two values, so fields 5 and 6 are zeroed.
    for (int r = 0; r < recipeRows; ++r) {
        int16_t* rec = player->combineSlots[r];
        const int kind = tableInt(c->vecCombine, r, 0);
        rec[0] = static_cast<int16_t>(kind);
        if (kind == 0) continue;
        const int id = tableInt(c->vecCombine, r, 1);
        rec[1] = static_cast<int16_t>(id);
        rec[2] = static_cast<int16_t>(tableInt(c->vecCombine, r, 2));
        if (kind == 1) {
            rec[3] = static_cast<int16_t>(tableInt(c->vecEquip, id, 1));
            rec[4] = static_cast<int16_t>(tableInt(c->vecEquip, id, 22));
            rec[5] = static_cast<int16_t>(tableInt(c->vecEquip, id, 36));
            rec[6] = static_cast<int16_t>(tableInt(c->vecEquip, id, 37));
        } else if (kind == 2) {
            rec[3] = static_cast<int16_t>(tableInt(c->vecGoods, id, 2));
            rec[4] = static_cast<int16_t>(tableInt(c->vecGoods, id, 6));
            rec[5] = rec[6] = 0;
        } else if (kind == 3) {
            rec[3] = static_cast<int16_t>(tableInt(c->vecSpecialItem, id, 1));
            rec[4] = static_cast<int16_t>(tableInt(c->vecSpecialItem, id, 14));
            rec[5] = rec[6] = 0;
        }
    }

    player->guideShort10 = 10;
    player->nKeptShortB = 3;
    player->nKeptByte = 0;
    nCombineLevel = 0;
    if (c) c->isKeptGameFlag = 0;
    // Cleared after the new-game trigger call, so a flag set during that call does not last.
    std::memset(scriptFlags, 0, sizeof scriptFlags);
    player->isStoryView = 1;
    nScriptCounter = 0;

    // The guard is required, since resetProfileForNewGame() uses the canvas without testing it.
    if (c) resetProfileForNewGame();
    player->nCycleCounter = 500;

    if (c) c->resLoadTri(true);
    return 1;
}

void Games::resetProfileForNewGame() {
    Catdisp* c = catdisp;
    for (StageProgress& s : c->stageProgress) {
        s.isNormalOpen = s.isEliteOpen = 0;
        s.nBestNormal = s.nBestElite = 4;
    }
    // Must follow the loop, which has just closed every stage; only the first is open at the
    // start, in both modes.
    c->stageProgress[0].isNormalOpen = 1;
    c->stageProgress[0].isEliteOpen = 1;
    // The 30 records of 36 bytes after the battle-pet slots: their first three ints.
    for (int r = 0; r < 30; ++r) std::memset(c->legacyBlock + r * 36, 0, 12);
    const int petRows = Catdisp::dataSetRows(c->vecPet);
    for (int i = 0; i < 35; ++i) {
        PetRecord& p = c->petRecords[i];
        p.isOwned = 0;
        p.nEvolve = 0;
        p.nLevel = 1;
        p.nSouls = 0;
        p.nSkillLv = p.nDefLv = p.nAttackLv = p.nCritLv = 1;
        // Records beyond the pet table keep their former table-derived values; with 30 rows that
        // concerns records 30 to 34.
        if (i < petRows) {
            p.nBonusKind = tableInt(c->vecPet, i, 8);
            p.nModelId = tableInt(c->vecPet, i, 1);
            p.nPetValue6 = tableInt(c->vecPet, i, 6);
            p.nPetValue17 = tableInt(c->vecPet, i, 17);
            p.nPetValue12 = tableInt(c->vecPet, i, 12);
            p.nCritBase = tableInt(c->vecPet, i, 13);
        }
        // Called last for each pet, when its level and table values are already in place.
        c->setPetAttack(i);
    }
    for (int k = 0; k < 3; ++k) {
        MainTaskRecord& m = c->mainTaskRecords[k];
        m.nSteps = 0;
        m.nValue1 = 1;
        m.nValue2 = k + 1;
        m.isReached = m.isFinished = 0;
        c->dailyTaskCounters[k] = 0;
    }
    for (int& v : c->stageCounters) v = 3;
    UI_SelectStage::getInstance(this)->nSelectedStage = 0;
}

// Loads no map itself; it only clears the interface list and the boss bar, cinematic and
// free-camera flags left from the previous one.
void Games::ChangeTheMap() {
    if (vecUIList) vecUIList->removeAllElements();
    GameUI::nDrawClass = 255;
    if (player) player->isBossBarOn = 0;
    isCinematic = 0;
    isCameraFree = 0;
}

int Games::quitGame() {
    askBackToMenu();
    return 0;
}

int Games::getRand(int n) { return GTW::getRand3(n); }

// True for each status other than GS_PLAY, GS_IDLE included.
bool Games::isMenuHide() const { return getStatus() != GS_PLAY; }

// Slots 0 to 3 are bytes of the second word, lowest first. Setting slot 2 to 5 shifts by 16 and
// turns 0x00000010 into 0x00050010, leaving the other slots alone. Values are masked, so 300 is
// stored as 44 and -1 reads back as 255. A set returns 0, not the old value.
int Games::getSetStatus(int slot, int value, bool set) {
    if (slot >= 0 && slot <= 3) {
        const int shift = slot * 8;
        uint32_t word = static_cast<uint32_t>(statusRecord.words[1]);
        if (!set) return static_cast<int>((word >> shift) & 0xFFu);
        word = (word & ~(0xFFu << shift)) | ((static_cast<uint32_t>(value) & 0xFFu) << shift);
        statusRecord.words[1] = static_cast<int32_t>(word);
        return 0;
    }
    // Slots 4 and 5 are the low and high halves of the third word, also read unsigned: -1 comes
    // back as 65535. The first word cannot be reached through this method.
    if (slot == 4 || slot == 5) {
        const int shift = (slot - 4) * 16;
        uint32_t word = static_cast<uint32_t>(statusRecord.words[2]);
        if (!set) return static_cast<int>((word >> shift) & 0xFFFFu);
        word = (word & ~(0xFFFFu << shift)) | ((static_cast<uint32_t>(value) & 0xFFFFu) << shift);
        statusRecord.words[2] = static_cast<int32_t>(word);
        return 0;
    }
    return 0;
}

// Answers 7 when the map has no state bytes or the index is out of range, for reads and sets
// alike; a successful set answers 0. A stored 7 therefore reads the same as a missing entry.
int Games::getSetNPCStatus(int map, int index, int value, bool set) {
    // A negative map means the current one, taken from the status record and not from nCurMap.
    if (map < 0) map = getSetStatus(STATUS_MAP, 0, false);
    if (!mapStates || map >= nMapCount || !mapStates[map]) return 7;
    int8_t* states = mapStates[map];
    // The length comes from the array itself, as allocated by setMapStates().
    if (index < 0 || index >= GTW::arrayCount(states)) return 7;
    if (set) {
        states[index] = static_cast<int8_t>(value);
        return 0;
    }
    return states[index];
}
