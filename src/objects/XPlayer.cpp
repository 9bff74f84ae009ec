#include "objects/XPlayer.h"

#include <cmath>

#include "canvas/Catdisp.h"
#include "gtw/ShortRecords.h"
#include "gtw/Vector.h"
#include "world/Games.h"

uint8_t XPlayer::joypadLock = 0;

namespace {
constexpr double kJoyRadiusSq = 400.0 * 400.0;
constexpr double kDeadZone = 5.0;
constexpr double kAxisBand = 0.3925;      // half of 45 degrees
constexpr double kDiagonalBand = 1.1775;  // 67.5 degrees
}  // namespace

XPlayer::XPlayer() : XPlayer(nullptr) {}

XPlayer::XPlayer(Games* game) : XObj(game) {
    my_initData();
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
    for (int i = 0; i < list->size(); ++i) delete[] static_cast<int16_t*>(list->elementAt(i));
    delete list;
    list = nullptr;
}

void freeWords(GTW::Vector*& words) {
    if (!words) return;
    for (int i = 0; i + 1 < words->size(); i += 2) {
        delete[] static_cast<char*>(words->elementAt(i));
        delete[] static_cast<int*>(words->elementAt(i + 1));
    }
    delete words;
    words = nullptr;
}

void freeList(int16_t**& records, int16_t& count) {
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

int XPlayer::heroLevel() const { return attrs ? attrs[27] : 0; }
int XPlayer::heroIndex() const { return games ? games->nHeroIndex : 0; }

int XPlayer::move(int x, int y, bool fromUI) {
    if (!disp) return 0;
    double dx = static_cast<double>(x) - static_cast<double>(disp->ptJoyCentre.x);
    if (dx == 0.0) dx = 1.0;
    const double dy = static_cast<double>(y) - static_cast<double>(disp->ptJoyCentre.y);
    const double d2 = dx * dx + dy * dy;
    const double dead = fromUI ? 0.0 : kDeadZone;
    if (!(d2 < kJoyRadiusSq && d2 > dead * dead)) return 0;

    nJoyState = 1;
    const double angle = std::atan(dy / dx);
    const bool right = dx >= 0.0;
    int code;
    if (angle > -kAxisBand && angle < kAxisBand) {
        code = right ? 106 : 104;
    } else if (angle > kAxisBand && angle < kDiagonalBand) {
        code = right ? 243 : 245;
    } else if (angle > -kDiagonalBand && angle < -kAxisBand) {
        code = right ? 246 : 244;
    } else {
        code = dy <= 0.0 ? 102 : 108;
    }
    const double sign = right ? 1.0 : -1.0;
    fJoyX = static_cast<float>(sign * std::cos(angle));
    fJoyY = static_cast<float>(sign * std::sin(angle));
    return code;
}

