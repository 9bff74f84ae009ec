// The world object: construction and destruction, the arrays of full and
// light objects, placement on the map, the pet set-up and the queries the
// world, the AI and the drawing passes ask.
#include "objects/XObj.h"

#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"

int XObj::nDamageNumberCounter = 0;
int XObj::nHpGoldCounter = 0;

XObj::XObj() : XObj(nullptr) {}

XObj::XObj(Games* g) : games(g) {
    if (g) {
        share = g->gameShare;
        gamesData = g->gamesData;
    }
    vecSpare = new GTW::Vector();
    vecHitNumbers = new GTW::Vector();
    vecPath = new GTW::Vector();
    vecAttackModes = new GTW::Vector();
    // Starts with room for one box; fillKeyFrameData replaces it with an array sized to the
    // decoded count.
    attackBoxes = new int16_t[4]();
    bodyBox = new int8_t[4]();
    workBytes = new uint8_t[4]();
}

XObj::~XObj() {
    if (games && games->player == this) eng::log("the hero is destroyed");
    freeArrays();
    delete[] attackBoxes;
    delete[] bodyBox;
    delete[] workBytes;
    attackBoxes = nullptr;
    bodyBox = nullptr;
    workBytes = nullptr;
    // The lists never own their elements; the hit-number records are ours.
    if (vecHitNumbers) {
        for (int i = 0; i < vecHitNumbers->size(); ++i) delete[] static_cast<int*>(vecHitNumbers->elementAt(i));
    }
    // Both calls must come while their lists still exist; the lists are deleted right after.
    clearPath();
    clearAttackModes();
    delete vecAttackModes;
    vecAttackModes = nullptr;
    delete vecSpare;
    delete vecHitNumbers;
    delete vecPath;
    vecSpare = vecHitNumbers = vecPath = nullptr;
    if (nameLabel) nameLabel->release();
    nameLabel = nullptr;
}

// The frame table is left alone because it belongs to the canvas. Every pointer freed here ends as
// null, so a second call does nothing.
void XObj::freeArrays() {
    delete[] stats;
    delete[] attrs;
    delete[] state;
    delete[] bonuses;
    delete[] magicFrames;
    if (behaviours) {
        const int n = GTW::arrayCount(behaviours);
        for (int i = 0; i < n; ++i) delete[] behaviours[i];
        delete[] behaviours;
    }
    stats = nullptr;
    attrs = nullptr;
    state = nullptr;
    bonuses = nullptr;
    magicFrames = nullptr;
    behaviours = nullptr;
}

// Can be called again on the same object: the old arrays are freed first, and a light object ends
// with null stats and bonuses, which the other methods test before use.
void XObj::init(bool full) {
    // Picks up both pointers again in case games was set after construction.
    if (games) {
        share = games->gameShare;
        gamesData = games->gamesData;
    }
    delete[] stats;
    delete[] attrs;
    delete[] state;
    delete[] bonuses;
    stats = nullptr;
    bonuses = nullptr;
    if (full) {
        stats = new int[kObjStatsCount]();
        attrs = new int16_t[kObjAttrsFull]();
        state = new int8_t[kObjStateFull]();
        bonuses = new int16_t[kObjBonusesCount]();
    } else {
        attrs = new int16_t[kObjAttrsLight]();
        state = new int8_t[kObjStateLight]();
    }
    isFull = full ? 1 : 0;
    // The zero fill would otherwise mean row 0, which is a real animation row.
    state[7] = kNoRow;
}

int XObj::stateCount() const { return GTW::arrayCount(state); }
int XObj::attrCount() const { return GTW::arrayCount(attrs); }
bool XObj::isHero() const { return games && games->player && static_cast<const XObj*>(games->player) == this; }
bool XObj::isPet() const { return games && games->pet && static_cast<const XObj*>(games->pet) == this; }

short* XObj::frameRow(int r, int* n) const {
    // Cleared first, so a caller reads length 0 whenever the table is missing or the row, such as
    // kNoRow, is out of range.
    if (n) *n = 0;
    if (!frames || r < 0 || r >= GTW::arrayCount(frames)) return nullptr;
    short* row = frames[r];
    if (n) *n = GTW::arrayCount(row);
    return row;
}

void XObj::hideSprite() {
    if (sprite) sprite->setVisible(false);
}

// ---- reset ----

void XObj::reset() {
    if (stats) stats[0] = stats[1];
    // Light objects have 3 attributes, so the count is tested before index 6 is read.
    if (attrs && attrCount() > 6) attrs[4] = attrs[6];
    isCameraTarget = 0;
    clearPath();
    clearAttackModes();
    if (vecSpare) vecSpare->removeAllElements();
    if (vecHitNumbers) {
        // The records are ours: free them rather than lose them.
        for (int i = 0; i < vecHitNumbers->size(); ++i) delete[] static_cast<int*>(vecHitNumbers->elementAt(i));
        vecHitNumbers->removeAllElements();
    }
    if (bonuses)
        for (int i = 9; i <= 13; ++i) bonuses[i] = 0;
    if (state && stateCount() > kObjStateLight) {
        state[45] = 0;
        state[75] = state[33];
        state[24] = state[34];
    }
    // Replays the stored directions with action 0, which picks the idle row again and restarts it
    // at frame 0.
    if (state) setAction(state[9], state[11], 0, false);
    if (games) games->nRedrawFlags |= 2;
}


// ---- placement ----

void XObj::placeOnGrid(int col, int row, int scriptIndex) {
    state[0] = state[2] = static_cast<int8_t>(col);
    state[1] = state[3] = static_cast<int8_t>(row);
    if (stateCount() > kObjStateLight) {
        state[29] = state[30] = kNoRow;
        isFull = 1;
    } else {
        isFull = 0;
    }
    isOnScreenNow = 0;
    if (games) {
        int16_t p[2] = {0, 0};
        games->gridToPos(col, row, p);
        attrs[0] = p[0];
        attrs[1] = p[1];
    }
    state[8] = static_cast<int8_t>(scriptIndex);
    state[7] = kNoRow;
    nSpriteId = -1;
}

void XObj::takeFrames(short** frameTable, int type, int spriteId) {
    frames = frameTable;
    nSpriteId = spriteId;
    // Loads the body box of the first frame, so the object has one before its first animation
    // step.
    fillKeyFrameData(0, 0, 2);
    int n = 0;
    short* row0 = frameRow(0, &n);
    if (row0 && n > 0 && disp) {
        short r[4] = {0, 0, 0, 0};
        // Measured at the origin, so only the differences count: a rectangle of -20, -80, 20, 0
        // gives width 40 and height 80.
        disp->getFrameRect(0, 0, row0[0], r, -1);
        nFrameWidth = static_cast<int16_t>(r[2] - r[0]);
        nFrameHeight = static_cast<int16_t>(r[3] - r[1]);
    }
    (void)type;
}

void XObj::finishPlacement() {
    attrs[2] = 0;
    isCameraTarget = isCameraFlagB = isCameraFlagC = 0;
}

void XObj::setData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId) {
    if (!state || !attrs) return;
    placeOnGrid(col, row, scriptIndex);
    if (frameTable) {
        nType = type;
        // Bits 4 to 9: type 0x123 has kind 18 and frame delay 3.
        nKind = (type >> 4) & 63;
        // An object of the other hero class stays without frames and sprite.
        if (nKind == 1 && games && spriteId != games->nHeroIndex) return;
        // Only nKind changes; objKind still reads the kind held in nType.
        if (isPet()) nKind = 47;
        takeFrames(frameTable, type, spriteId);
        // The hero gets its frames here but no sprite.
        if (!isHero()) {
            CCED_Sprite* s = new CCED_Sprite(std::to_string(spriteId) + ".cedS", nullptr, nullptr);
            // Gives up the creator's reference, so the one taken by the layer keeps the sprite
            // alive.
            s->autorelease();
            s->setPosition(attrs[0], attrs[1]);
            s->setVisible(false);
            s->setZOrder(attrs[1]);
            if (eng::Node* layer = getSceneLayer(LAYER_OBJECTS)) layer->addChild(s, attrs[1]);
            else eng::log("setData: no object layer for sprite %d", spriteId);
            sprite = s;
        }
    }
    finishPlacement();
}

// Keeps the present sprite pointer, and applies neither the hero-class test nor the pet kind of
// setData.
void XObj::setOldData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId) {
    if (!state || !attrs) return;
    placeOnGrid(col, row, scriptIndex);
    if (frameTable) {
        nType = type;
        nKind = (type >> 4) & 63;
        takeFrames(frameTable, type, spriteId);
    }
    finishPlacement();
}

// Needs a full object. An unknown class is logged and placed without a frame table, in which case
// setAction leaves it at kNoRow.
void XObj::setPetData(int petClass) {
    if (!state || stateCount() <= kObjStateLight || !games) return;
    XPlayer* hero = games->player;
    state[13] = hero ? static_cast<int8_t>(hero->nPetSide) : 1;
    state[7] = 0;
    state[75] = 1;
    reset();
    short** table = nullptr;
    int word = 0;
    if (disp && petClass >= 0 && petClass < disp->nClassCount) {
        if (disp->nClassFrames) table = disp->nClassFrames[petClass];
        if (disp->nClassIds) word = disp->nClassIds[petClass];
    } else {
        eng::log("setPetData: no sprite class %d", petClass);
    }
    // The pet starts up and to the left of the hero: a hero in cell 20, 15 puts it in 17, 13.
    // Without a hero it starts in cell 0, 0.
    const int col = hero && hero->state ? hero->state[0] - 3 : 0;
    const int row = hero && hero->state ? hero->state[1] - 2 : 0;
    setData(col, row, table, word, 0, petClass);
    // Written after reset, which copies byte 34 into byte 24 and would overwrite it.
    state[24] = 8;
    // placeOnGrid has set the row to kNoRow, so an action is needed before the pet can show;
    // direction 1 makes it face right.
    setAction(1, 0, 0, false);
}

// Loads no frame table and sets no grid cell: it only puts a hidden sprite on the panel layer,
// under a tag by which the layer can find it.
void XObj::setPetDataDraw(int petClass, int tag) {
    if (!state || !games) return;
    XPlayer* hero = games->player;
    state[13] = hero ? static_cast<int8_t>(hero->nPetSide) : 1;
    state[7] = 0;
    CCED_Sprite* s = new CCED_Sprite(std::to_string(petClass) + ".cedS", nullptr, nullptr);
    s->autorelease();
    s->setPosition(0, 0);
    s->setVisible(false);
    s->setZOrder(attrs ? attrs[1] : 0);
    const int z = hero && hero->attrs ? hero->attrs[1] + 1 : 1;
    if (eng::Node* panel = getSceneLayer(LAYER_PANEL)) panel->addChild(s, z, tag);
    sprite = s;
}

// ---- queries ----

bool XObj::isDead(bool checkKind) const {
    if (!state || state[7] < 0) return true;
    if (state[10] == 5) return true;
    return checkKind && objKind() > 44;
}

int XObj::getObjClass() const {
    const int k = objKind();
    return (k >= 2 && k <= 44) ? 1 : 0;
}

// Answers 0 only for values 3 and 5 of byte 27; a null or light object has no such byte and gets
// 1.
int XObj::checkType(XObj* o) {
    if (!o || !o->state || o->stateCount() <= 27) return 1;
    return (o->state[27] != 3 && o->state[27] != 5) ? 1 : 0;
}

int XObj::checkType2(XObj* o) {
    if (!o || !o->state || o->stateCount() <= 28) return 1;
    return o->state[28] != 2 ? 1 : 0;
}

// Modes up to 1 sort by pixel y. The others sort by row first and put higher columns earlier:
// column 5, row 3 gives 395 and column 6 gives 394.
int XObj::getInsertY(int mode) const {
    if (mode <= 1) return attrs ? attrs[1] : 0;
    return state ? state[1] * 100 - state[0] + 100 : 0;
}

short* XObj::getHeader() const {
    const int n = GTW::arrayCount(frames);
    return n > 0 ? frames[n - 1] : nullptr;
}

// More than a query: it records the result, asks for a redraw when that changes and hides the
// sprite of an object that went off the screen.
int XObj::isOnScreen(short* view) {
    if (!state || !view) return 0;
    int result = 0;
    if (frames && state[7] == kNoRow) {
        result = 0;
    } else if (!frames) {
        if (games) {
            const MapView& v = games->mapView;
            const int c = state[0], r = state[1];
            // Without frames the cell decides, with one spare column and row before the first:
            // firstCol 10 and colBound 30 accept columns 9 to 29.
            result = (c >= v.firstCol - 1 && c < v.colBound && r >= v.firstRow - 1 && r < v.rowBound) ? 1 : 0;
        }
    } else {
        int n = 0;
        // Rows above 127 are negative in the signed byte; the cast turns -106 back into row 150.
        short* row = frameRow(static_cast<uint8_t>(state[7]), &n);
        if (row && n > 0 && disp && games && attrs) {
            // The counter may be left over from a longer row, so it is clamped to this one.
            const int f = std::min<int>(std::max<int>(state[6], 0), n - 1);
            short rect[4] = {0, 0, 0, 0};
            disp->getFrameRect(attrs[0] + games->mapView.offsetX, attrs[1] + games->mapView.offsetY, row[f], rect,
                               -1);
            // The intersection overwrites its second rectangle: never the shared view.
            short area[4] = {view[0], view[1], view[2], view[3]};
            result = Catdisp::isUnionRect(rect, area) ? 1 : 0;
        }
    }
    if (result != isOnScreenNow) {
        if (games) games->nRedrawFlags |= 2;
        isOnScreenNow = static_cast<uint8_t>(result);
    }
    if (!result && !isHero()) hideSprite();
    return result;
}

void deleteXObj(XObj* obj) {
    if (!obj) return;
    obj->removeFromParent(true);
    obj->release();
}
