#pragma once
// Where the tutorial guide's hot spots and fingers stand: anchors of the HUD,
// town-menu and result frames, shared by the guide's tick and its overlay.
#include "canvas/Catdisp.h"

namespace guide {

enum class Size { Window, Big, Small };  // the whole window, 400 x 400, 100 x 100

struct HotSpot {
    Size size = Size::Window;
    int set = 0, frame = 0, anchor = 0;  // anchor k of frame f of UI set s ...
    int x = 0, y = 0;                    // ... with the frame placed here
};

struct Box {
    int x, y, w, h;
};

// Anchor k of frame f of UI set s placed at (x, y), written to c.guideAnchor;
// a missing set, frame or anchor leaves guideAnchor as it was. Answers it.
inline const short* anchorAt(Catdisp& c, int set, int frame, int x, int y, int k) {
    c.Fin_getFrame(nullptr, c.uiSetById(set), x, y, frame, k, c.guideAnchor);
    return c.guideAnchor;
}

inline Box hotSpotBox(Catdisp& c, const HotSpot& s) {
    if (s.size == Size::Window) return Box{0, 0, c.nScreenWidth, c.nScreenHeight};
    const short* a = anchorAt(c, s.set, s.frame, s.x, s.y, s.anchor);
    const int half = s.size == Size::Big ? 200 : 50;
    return Box{a[0] - half, a[1] - half, 2 * half, 2 * half};
}

// Entries of the opened town menu (frame 3 of UI set 48), by anchor.
constexpr int kMenuStatus = 5, kMenuBag = 6, kMenuSkill = 7, kMenuPet = 8, kMenuForge = 9;

inline HotSpot wholeWindow(int, int) { return HotSpot{}; }
inline HotSpot joystick(int, int H) { return HotSpot{Size::Big, 2, 0, 8, 0, H}; }
inline HotSpot attackButton(int W, int H) { return HotSpot{Size::Big, 2, 0, 7, W, H}; }
inline HotSpot skillButton(int W, int H) { return HotSpot{Size::Big, 2, 0, 3, W, H}; }
inline HotSpot burstBall(int W, int H) { return HotSpot{Size::Small, 2, 0, 6, W, H}; }
inline HotSpot burstButton(int W, int H) { return HotSpot{Size::Small, 2, 0, 31, W, H}; }
inline HotSpot menuButton(int W, int H) { return HotSpot{Size::Small, 48, 0, 0, W, H / 2 - 80}; }
inline HotSpot menuEntry(int W, int H, int k) { return HotSpot{Size::Small, 48, 3, k, W, H / 2 - 80}; }
inline HotSpot chest(int W, int) { return HotSpot{Size::Small, 48, 10, 1, W / 2 - 30, 0}; }
inline HotSpot storyButton(int W, int H) { return HotSpot{Size::Small, 48, 6, 3, W, H}; }
inline HotSpot collectButton(int W, int H) { return HotSpot{Size::Small, 2, 42, 8, W, H / 2}; }

}  // namespace guide
