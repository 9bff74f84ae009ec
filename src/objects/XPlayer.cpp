/*
 * Sets up the hero's starting state and releases the memory it owns. The constructor runs
 * my_initData for the lists and counters, finds the canvas, places the joystick and then has init
 * build the full arrays. The destructor leaves the release to freeOwned, which also nulls or
 * zeroes what it frees.
 */
#include "objects/XPlayer.h"

#include <cmath>

#include "canvas/Catdisp.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "world/Games.h"

uint8_t XPlayer::joypadLock = 0;

XPlayer::XPlayer() : XPlayer(nullptr) {}

XPlayer::XPlayer(Games* game) : XObj(game) {
    my_initData();
    // The game's own canvas wins; the global disp stands in when there is no game or it has none.
    catdisp = game && game->catdisp ? game->catdisp : disp;
    nBagCapacity = 16;
    // The joystick sits at anchor 8 of the HUD's first frame, placed at the bottom-left corner.
    if (catdisp && catdisp->vecUI2) {
        short centre[2] = {0, 0};
        if (catdisp->Fin_getFrame(nullptr, catdisp->vecUI2, 0, catdisp->nScreenHeight, 0, 8, centre))
            catdisp->ptJoyCentre = {static_cast<float>(centre[0]), static_cast<float>(centre[1])};
    }
    joypadLock = 0;
    init(true);
    ptAnchor = new int16_t[2]();
}

XPlayer::~XPlayer() { freeOwned(); }

namespace {
void freeRecordList(GTW::Vector*& list) {
    if (!list) return;
    // The cast restores the element type the record was allocated with, which delete[] needs.
    for (int i = 0; i < list->size(); ++i) delete[] static_cast<int16_t*>(list->elementAt(i));
    delete list;
    list = nullptr;
}

void freeWords(GTW::Vector*& words) {
    if (!words) return;
    // A text and its int pair sit side by side, hence the step of 2; the bound keeps i + 1 inside
    // the list.
    for (int i = 0; i + 1 < words->size(); i += 2) {
        delete[] static_cast<char*>(words->elementAt(i));
        delete[] static_cast<int*>(words->elementAt(i + 1));
    }
    delete words;
    words = nullptr;
}

void freeList(int16_t**& records, int16_t& count) {
    // These counts are int16_t while the helper is given an int, so it works on a copy and the
    // field is zeroed separately.
    int n = count;
    GTW::freeShortRecords(records, n);
    count = 0;
}
}  // namespace

void XPlayer::freeOwned() {
    GTW::freeShortRecords(goodsSlots, nGoodsSlotCount);
    GTW::freeShortRecords(petPieceSlots, nPetPieceSlotCount);
    GTW::freeShortRecords(combineSlots, nCombineSlotCount);
    GTW::freeShortRecords(skills, nSkillCount);
    freeList(fmItemList, nFmItemCount);
    freeList(gemItemList, nGemItemCount);
    freeList(refineItemList, nRefineItemCount);
    freeRecordList(vecBag);
    freeRecordList(vecCards);
    freeWords(vecWords);
    delete[] ptAnchor;
    ptAnchor = nullptr;
}

void XPlayer::my_initData() {
    // Created only when absent, so a second call does not leak the lists.
    if (!vecBag) vecBag = new GTW::Vector();
    if (!vecCards) vecCards = new GTW::Vector();
    if (!vecWords) vecWords = new GTW::Vector();
    for (auto& slot : equipSlots)
        for (int16_t& v : slot) v = 0;
    nEquipRecordLen = kEquipRecordShorts;
    nCardRecordLen = kCardRecordShorts;
    nGemRowBase = 8;
    nCombineRowBase = 44;
    nBagUsed = 0;
    nCombineExp = 0;
    nCombineExpNext = 50;
    nLastSkillSlot = -1;
    nJoyDirKey = -1;
    nTouchCmd = -1;
    nBurstCharges = 0;
    isBurst = 0;
    nGuideStep = 0;
    nGuideDelay = 0;
    hasRedMenu = hasRedStatus = hasRedBag = hasRedSkill = hasRedPet = hasRedForge = hasRedStore = hasRedGamble = 0;
    isMenuOpen = isMenuAnimating = isMenuOpening = 0;
    nMenuAnimFrame = nMenuAnimTick = 0;
    nJoyState = 255;
    villagePoints = kStartVillages;
}

// Index 27 is the last of the full form's 28 attrs; the short form has only 3.
int XPlayer::heroLevel() const { return attrs ? attrs[27] : 0; }
int XPlayer::heroIndex() const { return games ? games->nHeroIndex : 0; }


