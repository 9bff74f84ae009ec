#pragma once
// Key codes every handler shares, and the 40 shared touch rectangles.

// Keypad-style codes. Only -6 and -7 are produced (as button codes, and -7
// for the back key); the list helpers also take the joystick directions.
enum KeyCode : int {
    KEY_UP = -1,
    KEY_DOWN = -2,
    KEY_LEFT = -3,
    KEY_RIGHT = -4,
    KEY_SELECT = -5,
    KEY_CONFIRM = -6,
    KEY_BACK = -7,
    KEY_NO = -8,
    KEY_JOY_UP = 102,
    KEY_JOY_LEFT = 104,
    KEY_FIRE = 105,  // centre key: a confirmation for the list helpers
    KEY_JOY_RIGHT = 106,
    KEY_JOY_DOWN = 108,
    BTN_GUIDE_NEXT = 28,  // the tutorial guide's "next" rectangles
};

// One touch rectangle: the closed box (x1, y1)-(x2, y2) and the command code
// a hit answers; id 0 marks a free record.
struct PointerRectRecord {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, id = 0;
};

constexpr int POINTER_RECT_COUNT = 40;

// Shared by every handler: whoever handles input rebuilds the records it
// needs (Catdisp::setPointerRect) and clears the table when done.
extern PointerRectRecord pointerRect[POINTER_RECT_COUNT];

// A touch point as one int: x in the high 16 bits, y in the low 16 bits; 0 = none.
inline int packTouch(int x, int y) {
    return int((unsigned(x) << 16) | (unsigned(y) & 0xFFFFu));
}
inline int touchX(int packed) { return packed >> 16; }
inline int touchY(int packed) { return packed & 0xFFFF; }
