// Construction, member defaults and destruction of the canvas.
#include "canvas/Catdisp.h"

#include "canvas/CanvasLog.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "gtw/Vector.h"
#include "world/Games.h"
#if __has_include("shell/BaseMusic.h")
#include "shell/BaseMusic.h"
// Guards the baseMusic steps in init_myData and the destructor, so the canvas also builds where
// the music header is absent.
#define CANVAS_HAS_BASE_MUSIC 1
#endif

// Set by the first canvas constructed and cleared by that same canvas; a further one leaves it
// alone.
Catdisp* disp = nullptr;

namespace {

using SetMember = GTW::Vector* Catdisp::*;

// Screen animation set ids that have a member of their own.
constexpr SetMember kUiMembers[64] = {
    &Catdisp::vecUI0,  &Catdisp::vecUI1,  &Catdisp::vecUI2,  &Catdisp::vecUI3,  &Catdisp::vecUI4,
    &Catdisp::vecUI5,  &Catdisp::vecUI6,  &Catdisp::vecUI7,  &Catdisp::vecUI8,  &Catdisp::vecUI9,
    nullptr,           &Catdisp::vecUI11, &Catdisp::vecUI12, &Catdisp::vecUI13, &Catdisp::vecUI14,
    &Catdisp::vecUI15, &Catdisp::vecUI16, &Catdisp::vecUI17, &Catdisp::vecUI18, &Catdisp::vecUI19,
    &Catdisp::vecUI20, &Catdisp::vecUI21, &Catdisp::vecUI22, &Catdisp::vecUI23, nullptr,
    &Catdisp::vecUI25, &Catdisp::vecUI26, &Catdisp::vecUI27, &Catdisp::vecUI28, &Catdisp::vecUI29,
    &Catdisp::vecUI30, &Catdisp::vecUI31, &Catdisp::vecUI32, &Catdisp::vecUI33, &Catdisp::vecUI34,
    nullptr,           &Catdisp::vecUI36, &Catdisp::vecUI37, &Catdisp::vecUI38, nullptr,
    &Catdisp::vecUI40, &Catdisp::vecUI41, &Catdisp::vecUI42, &Catdisp::vecUI43, &Catdisp::vecUI44,
    &Catdisp::vecUI45, &Catdisp::vecUI46, &Catdisp::vecUI47, &Catdisp::vecUI48, &Catdisp::vecUI49,
    &Catdisp::vecUI50, &Catdisp::vecUI51, &Catdisp::vecUI52, &Catdisp::vecUI53, &Catdisp::vecUI54,
    &Catdisp::vecUI55, &Catdisp::vecUI56, &Catdisp::vecUI57, &Catdisp::vecUI58, &Catdisp::vecUI59,
    &Catdisp::vecUI60, &Catdisp::vecUI61, nullptr,           &Catdisp::vecUI63,
};

// These sets have no id, so uiSetById cannot reach them, but they are made and freed with the
// others.
constexpr SetMember kExtraUiMembers[] = {&Catdisp::vecUI1b, &Catdisp::vecUI33b, &Catdisp::vecUiAnime};

// Indexed by DataSetId, so the order must follow that enum. vecTalent has no id and is handled on
// its own in makeVectors and freeVectors.
constexpr SetMember kDataMembers[DS_COUNT] = {
    &Catdisp::vecSkill,   &Catdisp::vecMonsterLevel, &Catdisp::vecBehaviour,    &Catdisp::vecEquip,
    &Catdisp::vecCombine, &Catdisp::vecGoods,        &Catdisp::vecSpecialItem,  &Catdisp::vecTask,
    nullptr,              &Catdisp::vecSuit,         &Catdisp::vecStage,        &Catdisp::vecAffix,
    &Catdisp::vecCard,    &Catdisp::vecPet,          &Catdisp::vecMapInfo,      &Catdisp::vecGamble,
    &Catdisp::vecRandomMonsterLevel, &Catdisp::vecRandomStage, &Catdisp::vecEnchant,
};

// The vector holds untyped pointers, so the arrays are deleted here as int16_t; emptying it
// afterwards keeps no dangling entries.
void freeUiSetArrays(GTW::Vector* set) {
    if (!set) return;
    for (int i = 0; i < set->size(); i++) delete[] static_cast<int16_t*>(set->elementAt(i));
    set->removeAllElements();
}

}  // namespace

Catdisp::Catdisp() {
    // Pictures loaded during construction ask the canvas for their pixel format.
    if (!disp) disp = this;
    init_myData();
    readResourceIndex();
    loadFrontPictures();
}

// Can be called again: vectors and buffers are created only where the pointer is still null, so
// loaded sets survive.
void Catdisp::init_myData() {
    float fontSize = GTW::g ? GTW::g->getFontSize() : static_cast<float>(GTW::Graphics::kDefaultTextSize);
    // The fraction is cut off: a font size of 26.5 gives 28.
    nLineHeight = static_cast<uint8_t>(static_cast<int>(fontSize + 2));
    makeVectors();
#ifdef CANVAS_HAS_BASE_MUSIC
    baseMusic = BaseMusic::Instance();
#endif
    // The trailing parentheses zero the buffer, as they do for the three below.
    if (!nUcsBuffer) nUcsBuffer = new uint8_t[5000]();
    if (!gameBytes) gameBytes = new int8_t[2]();
    if (!bonusLevels) bonusLevels = new int8_t[8]();
    if (!settingBytes) settingBytes = new int8_t[12]();
}

// Walks the member-pointer tables, so a new set member needs an entry there to be created here and
// released in freeVectors.
void Catdisp::makeVectors() {
    for (SetMember m : kUiMembers)
        if (m && !(this->*m)) this->*m = new GTW::Vector();
    for (SetMember m : kExtraUiMembers)
        if (!(this->*m)) this->*m = new GTW::Vector();
    for (SetMember m : kDataMembers)
        if (m && !(this->*m)) this->*m = new GTW::Vector();
    if (!vecTalent) vecTalent = new GTW::Vector();
}

// Empties each set before deleting its vector, with the routine that fits its contents. The
// pointers go back to null, which lets makeVectors create them anew.
void Catdisp::freeVectors() {
    for (SetMember m : kUiMembers) {
        if (!m) continue;
        freeUiSetArrays(this->*m);
        delete (this->*m);
        this->*m = nullptr;
    }
    for (SetMember m : kExtraUiMembers) {
        freeUiSetArrays(this->*m);
        delete (this->*m);
        this->*m = nullptr;
    }
    for (SetMember m : kDataMembers) {
        if (!m) continue;
        freeDataSet(this->*m);
        delete (this->*m);
        this->*m = nullptr;
    }
    freeDataSet(vecTalent);
    delete vecTalent;
    vecTalent = nullptr;
}

// Ids 10, 24, 35, 39 and 62 have no member and give null, like ids out of range. The canvas keeps
// ownership of the set, which may still be empty.
GTW::Vector* Catdisp::uiSetById(int id) {
    if (id < 0 || id >= 64 || !kUiMembers[id]) return nullptr;
    return this->*kUiMembers[id];
}

// The range is tested first, since the id indexes the table directly.
GTW::Vector* Catdisp::dataSetById(int id) {
    if (id < 0 || id >= DS_COUNT || !kDataMembers[id]) return nullptr;
    return this->*kDataMembers[id];
}

// The canvas owns these pictures; its destructor deletes them.
void Catdisp::loadFrontPictures() {
    imgCover = GTW::Image::createImage("300.jpg");
    imgLogo = GTW::Image::createImage("mw-logo.jpg");
    imgContinue = GTW::Image::createImage("continue.png");
    getLoadingPicture();
    loadLogoSound();
}

void Catdisp::freeImg() {}

Catdisp::~Catdisp() {
    // The canvas owns the one running game for the whole run.
    delete games;
    // The game goes first, while the pictures, sets and the global canvas pointer are still there
    // for its destructor.
    games = nullptr;
    freePictureTable();
    freeResourceIndex();
    freeVectors();
    delete imgCover;
    delete imgLogo;
    delete imgContinue;
    delete imgLoading;
    delete imgMoveGuide;
    // imgLoading and imgMoveGuide may never have been set; deleting a null pointer does nothing.
    imgCover = imgLogo = imgContinue = imgLoading = imgMoveGuide = nullptr;
    delete[] nUcsBuffer;
    delete[] gameBytes;
    delete[] bonusLevels;
    delete[] settingBytes;
    nUcsBuffer = nullptr;
    gameBytes = bonusLevels = settingBytes = nullptr;
#ifdef CANVAS_HAS_BASE_MUSIC
    // Another canvas may already have freed the wrapper this one held.
    if (baseMusic && baseMusic == BaseMusic::existing()) {
        baseMusic->SoundFreeAll();
        baseMusic->Free();
        baseMusic = nullptr;
    }
#endif
    // Done last, so code called during the teardown above can still reach the canvas through the
    // global.
    if (disp == this) disp = nullptr;
}
