// Touch slots, the shared touch rectangles, key state and the cursor helpers.
#include <cstdlib>

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "world/Games.h"

// Turns touch and key events into state that is polled later, and maps polled touches to key
// codes, grid cells and menu entries. The press, drag and release handlers fill two touch slots
// and a count, by one set of rules in play and another elsewhere. Some getters use up what they
// return, so how often they are called matters. The rectangles here are shared: they must be set
// before a touch is looked up, and menu handling clears them again. A key code found that way then
// takes the same path as a real key.
PointerRectRecord pointerRect[POINTER_RECT_COUNT];

namespace {

bool inPlay(Catdisp* c) { return c->games && c->games->getSetStatus(STATUS_GAME, 0, false) == GS_PLAY; }

constexpr int kMaxSwipeSamples = 20;

}  // namespace

// In play the first finger usually steers the joystick and the second presses
// buttons; elsewhere the newest touch is the one delivered.
void Catdisp::pointerPressed(int x, int y) {
    if (inPlay(this)) {
        if (nTouchCount == 0) {
            nTouchX = int16_t(x);
            nTouchY = int16_t(y);
            nTouchCount = 1;
        } else {
            // A third finger in play lands here too: it overwrites the second slot and the count
            // stays 2.
            nTouchX2 = int16_t(x);
            nTouchY2 = int16_t(y);
            nTouchCount = 2;
        }
        return;
    }
    if (nTouchCount == 0) {
        nTouchX = int16_t(x);
        nTouchY = int16_t(y);
        nTouchCount = 1;
    } else if (nTouchCount == 1) {
        // The older touch moves to slot two so that pointerReleased can bring it back. With two
        // touches already down, a further press is ignored.
        nTouchX2 = nTouchX;
        nTouchY2 = nTouchY;
        nTouchX = int16_t(x);
        nTouchY = int16_t(y);
        nTouchCount = 2;
    }
}

void Catdisp::pointerDragged(int x, int y) {
    if (nTouchCount == 0) return;
    if (inPlay(this)) {
        if (nTouchCount == 1) {
            nTouchX = int16_t(x);
            nTouchY = int16_t(y);
            // Remembers which finger has moved, because pointerReleased may trust only the stored
            // position of the one that has not. Once this is 1, moves made with two fingers down
            // change neither slot.
            nDragSlot = 1;
        } else if (nDragSlot == 0) {
            // A move cannot be told apart by finger: only the first one after
            // the second finger lands is recorded.
            nTouchX2 = int16_t(x);
            nTouchY2 = int16_t(y);
            nDragSlot = 2;
        }
        return;
    }
    // Moves outside play leave the touch slots alone and only feed handleDrag. After 20 samples
    // further ones are dropped until handleDrag resets the count, which keeps the write inside the
    // array.
    if (nCanvasStatus == CANVAS_SELECT_PLAYER && nSwipeCount < kMaxSwipeSamples) {
        nSwipePoints[nSwipeCount][0] = x;
        nSwipePoints[nSwipeCount][1] = y;
        ++nSwipeCount;
    }
}

void Catdisp::pointerReleased(int x, int y) {
    if (!inPlay(this)) {
        // The lifted point is ignored: the next getPointer still delivers the tap once.
        if (nTouchCount == 1) {
            nTouchCount = 0;
        } else if (nTouchCount >= 2) {
            nTouchX = nTouchX2;
            nTouchY = nTouchY2;
            nTouchCount = 1;
        }
        return;
    }
    // The rest of the code expects a single remaining finger in slot one, so when the first finger
    // lifts, the second one's position moves down.
    auto secondToFirst = [this] {
        nTouchX = nTouchX2;
        nTouchY = nTouchY2;
    };
    auto emptySecond = [this] {
        nTouchX2 = 0;
        nTouchY2 = 0;
    };
    // Allows 4 units of drift on each axis: a slot at (300, 200) still matches a release at (303,
    // 196), but not one at (305, 200).
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    if (nTouchCount <= 1) {
        nTouchX = 0;
        nTouchY = 0;
        nTouchCount = 0;
        nDragSlot = 0;
        return;
    }
    if (nDragSlot == 0) {
        // Neither finger has moved, so the second one must lift exactly where it was stored. Any
        // other point means the first finger lifted.
        if (!(x == nTouchX2 && y == nTouchY2)) secondToFirst();
        emptySecond();
    } else if (nDragSlot == 1) {
        // The first finger has moved, so the release is compared with the second slot. No match
        // means the first finger lifted, and its drag mark goes with it.
        if (!(near(x, nTouchX2) && near(y, nTouchY2))) {
            nDragSlot = 0;
            secondToFirst();
        }
        emptySecond();
    } else {
        // Here the second finger has moved, so the first slot is the reliable one: a match means
        // the first finger lifted.
        if (near(x, nTouchX) && near(y, nTouchY)) {
            secondToFirst();
        } else {
            nDragSlot = 0;
        }
        emptySecond();
    }
    nTouchCount = 1;
}

int Catdisp::getPointer() {
    if (nTouchX < 0) return 0;
    const int packed = packTouch(nTouchX, nTouchY);
    // With no finger down the position is given out once and then set to -1, so a finished tap is
    // not seen twice. While a finger is down, each call returns it again.
    if (nTouchCount <= 0) clearPointer();
    return packed;
}

int Catdisp::getPointer2() {
    if (nTouchX2 < 0) return 0;
    const int packed = packTouch(nTouchX2, nTouchY2);
    if (nTouchX2 == 0) nTouchY2 = 0;
    return packed;
}

// Leaves nTouchCount alone, so a finger still down counts as pressed but yields 0 from getPointer
// until a handler writes slot one again.
void Catdisp::clearPointer() {
    nTouchX = -1;
    nTouchY = -1;
}

void Catdisp::clearKey() {
    nHeldKey = 0;
    nKeyReleased = 0;
    clearPointer();
}

// ---- touch rectangles ----

void Catdisp::setPointerRect(int index, int x, int y, int width, int height, int id) {
    if (index < 0 || index >= POINTER_RECT_COUNT) return;
    // The far edges are stored as coordinates and tested inclusively: x 10 with width 20 accepts
    // 10 to 30.
    pointerRect[index] = PointerRectRecord{x, y, x + width, y + height, id};
}

int Catdisp::PointerArea(int x, int y) {
    for (const PointerRectRecord& r : pointerRect) {
        // An id of 0 marks an unused entry. Where rectangles overlap, the lowest index wins.
        if (r.id != 0 && x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return r.id;
    }
    return 0;
}

void Catdisp::ClearPointerRect() {
    for (PointerRectRecord& r : pointerRect) r.id = 0;
}

bool Catdisp::isInRect(const int* box, int x, int y) {
    return box && x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3];
}

int Catdisp::getPointerNum(int x, int y, int rows, int columns, int left, int top, int cellWidth, int cellHeight,
                           int offsetX, int offsetY) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int x1 = left + offsetX + c * cellWidth;
            const int y1 = top + offsetY + r * cellHeight;
            const int box[4] = {x1, y1, x1 + cellWidth, y1 + cellHeight};
            // Cells are numbered row by row: row 1, column 2 of a 3-column grid gives 5. Since
            // both edges are inclusive, a point on a shared border belongs to the earlier cell.
            if (isInRect(box, x, y)) return r * columns + c;
        }
    }
    return -1;
}

// ---- cursor helpers ----

int Catdisp::runLRUD(int cursor, int count, int key, int flags) { return runLRUD(cursor, count, key, flags, 1); }

int Catdisp::runLRUD(int cursor, int count, int key, int flags, int step) {
    // The flags are bits: 1 accepts left and right, 2 accepts up and down, 4 wraps at the ends.
    const bool upDown = flags & 2, leftRight = flags & 1, wrap = flags & 4;
    const bool forward = (upDown && (key == KEY_JOY_DOWN || key == KEY_DOWN)) ||
                         (leftRight && (key == KEY_JOY_RIGHT || key == KEY_RIGHT));
    const bool back = (upDown && (key == KEY_JOY_UP || key == KEY_UP)) ||
                      (leftRight && (key == KEY_JOY_LEFT || key == KEY_LEFT));
    if (forward) {
        // With count 5 and step 2, going forward from 3 would reach 5, so the cursor wraps to 0 or
        // stays at 3. Going back from 1 wraps to 4, the last entry.
        if (cursor + step < count) return cursor + step;
        return wrap ? 0 : cursor;
    }
    if (back) {
        if (cursor >= step) return cursor - step;
        return wrap ? count - 1 : cursor;
    }
    return cursor;
}

void Catdisp::runLoop(int count, int key, int packedTouch) {
    nMenuCount = int(int16_t(count));
    setPointerRect(0, nWindowWidth - 100, nWindowHeight - 100, 100, 100, KEY_BACK);
    // A touch replaces the key even when it hits no rectangle; the key is then 0 and the call ends
    // on the next line.
    if (packedTouch != 0) key = PointerArea(touchX(packedTouch), touchY(packedTouch));
    if (key == 0) return;
    nMenuCursor = runLRUD(nMenuCursor, count, key, 2);
    if (key == KEY_FIRE || (key >= KEY_NO && key <= KEY_SELECT)) {
        isStatusDone = 1;
        clearKey();
        clearPointer();
        if (games) games->nRedrawFlags = 127;
    }
}

int Catdisp::getMenu(const std::string* texts, int textCount, int, int, int, bool wrap, int key, int,
                     int packedTouch) {
    // In the menu status this leaves PointerArea nothing to find, so a touch can choose only
    // through the anchor test below.
    if (nCanvasStatus == CANVAS_MENU) ClearPointerRect();
    if (packedTouch != 0) {
        const int tx = touchX(packedTouch), ty = touchY(packedTouch);
        const int entries = isMenuFourthEntry ? 4 : 3;
        for (int i = 1; i <= entries; ++i) {
            short anchor[2] = {0, 0};
            // Entry i sits at pair i of frame 0, so pair 0 is not a choice and the cursor becomes
            // i - 1. Entries without such a pair are skipped.
            if (!Fin_getFrame(nullptr, vecUI3, nWindowWidth / 2, nWindowHeight / 2, 0, i, anchor)) continue;
            if (std::abs(anchor[0] - tx) <= 112 && std::abs(anchor[1] - ty) <= 35) {
                nMenuCursor = i - 1;
                isStatusDone = 1;
            }
        }
        key = PointerArea(tx, ty);
    }
    if (key != 0) {
        // Both values contain the wrap bit 4. The wrap argument really picks the axis: 6 moves on
        // up and down, 5 on left and right.
        if (texts && textCount > 0) nMenuCursor = runLRUD(nMenuCursor, textCount, key, wrap ? 6 : 5);
        if (key == KEY_CONFIRM || key == KEY_SELECT || key == KEY_FIRE) isStatusDone = 1;
        clearKey();
        clearPointer();
        ClearPointerRect();
    }
    return nMenuCursor;
}

// ---- keys ----

void Catdisp::keyPressed(int key) {
    if (nKeyRemap) {
        const int n = GTW::arrayCount(nKeyRemap);
        // The table holds pairs of source key and replacement. The search stops at the first
        // match, so a replacement is not mapped a second time.
        for (int i = 0; i + 1 < n; i += 2) {
            if (nKeyRemap[i] == key) {
                key = nKeyRemap[i + 1];
                break;
            }
        }
    }
    if (key != nHeldKey) {
        nHeldKey = key;
        nKeyReleased = 0;
    }
    constexpr int kCanvasPaused = 102;
    if (nCanvasStatus == kCanvasPaused) {
        // Any key leaves the pause picture the way the resume routine does
        // (old status back, music resumed, keys cleared).
        nHeldKey = 100;
        Fin_turnStatus(100);
    }
}

void Catdisp::keyReleased(int key) {
    // Only marks the release; getKey drops the key after returning it once more. A press and
    // release between two polls is therefore still seen.
    if (nHeldKey != 0 && nHeldKey == key) nKeyReleased = 1;
}

int Catdisp::getKey() {
    const int key = nHeldKey;
    if (nKeyReleased) {
        nHeldKey = 0;
        nKeyReleased = 0;
    }
    return key;
}

void Catdisp::pointerMessage(int, int) {}

int Catdisp::handleDrag() {
    // Fewer than 10 samples are kept, not discarded, so a later drag can complete the swipe.
    if (nSwipePause >= 1 || nSwipeCount < 10) return 0;
    int right = 0, left = 0;
    for (int i = 0; i + 1 < nSwipeCount; ++i) {
        // A step with equal x counts as left, while a tie between the two totals gives KEY_RIGHT:
        // 11 samples make 10 steps, and 5 against 5 is right.
        if (nSwipePoints[i + 1][0] > nSwipePoints[i][0]) ++right;
        else ++left;
    }
    nSwipeCount = 0;
    for (auto& p : nSwipePoints) p[0] = p[1] = 0;
    return right < left ? KEY_LEFT : KEY_RIGHT;
}

// ---- frame queries ----

namespace {

int* frameOfSequence(Catdisp* c, short* sequence, int index, int* n) {
    *n = 0;
    const int length = GTW::arrayCount(sequence);
    if (length <= 0 || index < 0) return nullptr;
    // The index runs round the sequence: index 9 in a sequence of 4 uses slot 1. Negative indexes
    // are refused above, unlike in slotOf.
    return c->frameAt(sequence[index % length], n);
}

}  // namespace

bool Catdisp::checkFrameRect(short* sequence, int index) {
    int n = 0;
    const int* frame = frameOfSequence(this, sequence, index, &n);
    if (!frame) return false;
    for (int i = 0; i + 1 < n; i += 2) {
        const int* piece = pieceAt(frame[i + 1]);
        // A frame is a list of position and piece pairs, and the top ten bits of a piece's first
        // word are its picture number.
        if (piece && ((unsigned(piece[0]) >> 22) & 0x3FF) == unsigned(PIECE_NO_PICTURE)) return true;
    }
    return false;
}

void Catdisp::getFrameRectSkill(int x, int y, short* sequence, int index, int16_t* out) {
    int n = 0;
    const int* frame = frameOfSequence(this, sequence, index, &n);
    const int pairs = n / 2;
    // The last two pairs of the frame serve as two corner points. With fewer than two pairs, out
    // keeps its old contents.
    if (!frame || pairs < 2 || !out) return;
    const int a = frame[2 * (pairs - 2)], b = frame[2 * (pairs - 1)];
    auto dx = [](int word) { return ((word >> 10) & 0x3FF) - 512; };
    auto dy = [](int word) { return (word & 0x3FF) - 512; };
    out[0] = int16_t(x + dx(a));
    out[1] = int16_t(y + dy(a));
    out[2] = int16_t(x + dx(b));
    out[3] = int16_t(y + dy(b));
}

short* Catdisp::Fin_getFrame_Auto(short* sequence, GTW::Vector* set, int, int, int index, int k, bool,
                                  short* out) {
    if (!sequence) {
        if (!set || set->size() < 2) return nullptr;
        sequence = static_cast<short*>(set->elementAt(1));
    }
    int n = 0;
    const int* frame = frameOfSequence(this, sequence, index, &n);
    // Nothing is written to out: getting it back instead of null only tells the caller that the
    // frame has a pair k.
    return (frame && n / 2 > k) ? out : nullptr;
}
