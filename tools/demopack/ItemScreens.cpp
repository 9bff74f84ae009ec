// Screen content of the status, bag, options, pause and death screens: the
// main set's frames 0, 1, 12, 13, 15-19, 21, 29, 33, 39, 43, 50, 55, 62 and
// 64; frames 9, 14, 16, 17, 18 and 54 of the digit set 2 and frame 7 of set
// 48; the pause set 30, the selection set 32 and the touch ring set 49; the
// affix table, and rows of items, suits and a demo game to try them with.
//
// Every frame is laid out around the screen centre of the 854 x 480 screen
// resolution; pairs that are only anchor points use a piece that is never
// drawn. Frame indexes of the shared sets are set one by one.
#include "demopack/ItemScreens.h"

#include <functional>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"

using content::FramePair;
using content::Picture;
using content::UiSet;

namespace {

constexpr int kMainSet = 60, kDigitSet = 2, kPauseSet = 30, kSelectSet = 32, kTownSet = 48, kRingSet = 49;
// Anchor pairs need some piece to carry their coordinates, so they use this picture number, which
// is neither saved as a PNG nor listed in a set's pictures by this code.
constexpr int kMarker = 207;

// Pictures of these screens.
constexpr int kBgPic = 447, kDetailPic = 448, kRefinePic = 449, kDeathPic = 450, kOptionsPic = 451,
              kPausePic = 452, kAtlasPic = 453, kDigitPic = 454, kIconPic = 455;

// Colours are packed as red, green, blue, alpha from the high byte down. The low byte is the
// opacity, so FF is solid and 00 lets the background through.
constexpr uint32_t kParchment = 0xEEDDBBFF, kEdge = 0x885533FF, kDark = 0x553322FF, kGold = 0xDDAA44FF;
constexpr uint32_t kGreen = 0x44AA55FF, kRed = 0xCC3333FF, kBlue = 0x3366CCFF, kWhite = 0xFFFFFFFF;

// A panel: dark edge, gold line, parchment.
Picture panel(int w, int h, uint32_t face = kParchment) {
    // Each fill covers the middle of the one before, which leaves two bands 4 pixels wide. A panel
    // of 840 x 470 ends with a face of 824 x 454.
    Picture p(w, h, kDark);
    p.fillRect(4, 4, w - 8, h - 8, kGold);
    p.fillRect(8, 8, w - 16, h - 16, face);
    return p;
}

// Shelf packing into the small atlas.
struct Atlas {
    // Starts fully transparent, so whatever a region leaves unpainted, such as the inside of an
    // outline, stays see-through.
    Picture pic{1024, 2048, 0x00000000};
    // x and y are the next free corner, and shelf is the height of the tallest region in the
    // current row, which decides where the next row starts.
    int x = 0, y = 0, shelf = 0;
    // Borrowed, not owned. It must be set before the first add, which uses it without a check.
    content::ContentPack* pack = nullptr;
    // Draws a w x h region and answers its piece.
    int add(int w, int h, const std::function<void(Picture&, int, int)>& draw) {
        // A region that would cross the right edge opens a new row below the tallest one so far,
        // with a gap of 2 pixels. In addItemScreens the third 110-wide button meets x = 974; 1084
        // exceeds 1024, so it lands at 0, 62 below the 60-high slot. Height is not checked here
        // but once, after the last region.
        if (x + w > pic.width()) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        // The callback paints in atlas coordinates, not in region coordinates, so it has to add
        // the given corner to everything it draws. It runs at once, before add returns.
        draw(pic, x, y);
        // The piece holds only a rectangle of the atlas picture, so it can be registered long
        // before the pixels are saved. It must be taken before x moves on.
        const int piece = pack->addPiece({kAtlasPic, x, y, w, h});
        x += w + 2;
        shelf = std::max(shelf, h);
        return piece;
    }
    // Paints the whole region in the edge colour and then the face 3 pixels further in, so a box
    // of 18 x 18 keeps a face of 12 x 12.
    int box(int w, int h, uint32_t fill, uint32_t edge) {
        return add(w, h, [=](Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, edge);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
        });
    }
    // Nests `thick` frames, each starting one pixel further in and two pixels smaller: 56, 54 and
    // 52 for a thickness of 3. The middle stays transparent, so the outline can lie over a slot or
    // an icon.
    int outline(int w, int h, uint32_t edge, int thick) {
        return add(w, h, [=](Picture& p, int px, int py) {
            for (int t = 0; t < thick; ++t) p.frameRect(px + t, py + t, w - 2 * t, h - 2 * t, edge);
        });
    }
    int number(int w, int h, uint32_t fill, uint32_t edge, int value) {
        return add(w, h, [=](Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, edge);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
            const std::string d = std::to_string(value);
            // Digits advance by 16 pixels, so half the text is 8 pixels per digit. In a box 50
            // wide, one digit starts at 25 - 8 = 17 and two would start at 9. The value must not
            // be negative, because a minus sign would be passed on as digit -3.
            int cx = px + w / 2 - int(d.size()) * 8;
            for (char c : d) {
                p.digit(cx, py + h / 2 - 10, c - '0', 4, kWhite);
                cx += 16;
            }
        });
    }
};

// Sequences store 16-bit entries, so frame numbers have to stay at or below 32767 to survive the
// cast.
int16_t frameId(int f) { return static_cast<int16_t>(f); }

// Puts frame f at index i of a set's sequence, growing it with `filler` entries.
void setFrame(UiSet& set, int index, int frame, int16_t filler) {
    // Growth happens only when the index lies past the end; entries already there keep their
    // frames apart from the one being set. With 10 entries and index 54, entries 10 to 53 become
    // filler.
    if (int(set.sequence.size()) <= index) set.sequence.resize(index + 1, filler);
    set.sequence[index] = frameId(frame);
}

// Lengthens a sequence by repeating its last entry, or 0 if it was empty, and never shortens it.
// After a call with a positive size the sequence is not empty, which the later calls of back()
// rely on.
void grow(UiSet& set, int size) {
    const int16_t filler = set.sequence.empty() ? 0 : set.sequence.back();
    if (int(set.sequence.size()) < size) set.sequence.resize(size, filler);
}

// Keeps each picture number once in the list and leaves the order of the existing ones alone, so
// it can be called for sets that other content also fills.
void addPicture(UiSet& set, int picture) {
    for (int16_t p : set.pictures)
        if (p == picture) return;
    set.pictures.push_back(static_cast<int16_t>(picture));
}

// ---- digits: styles 14 (brown), 17 (red, down arrow), 18 (green, up arrow), 54 (small) ----
struct DigitStyle {
    // Picks the 24-pixel band of the digit picture. digitAtlas draws there and digitFrame cuts
    // there, so two styles must not share a row.
    int row;
    uint32_t colour;
    int cell;   // glyph cell size
    int arrow;  // 1 up, -1 down, 0 a slash
};
constexpr DigitStyle kStyles[4] = {{0, 0x663311FF, 4, 0}, {1, 0xCC2222FF, 4, -1}, {2, 0x229933FF, 4, 1},
                                   {3, 0x663311FF, 2, 0}};

Picture digitAtlas() {
    // Four bands of 24 pixels for the styles and one more, from y = 96, for the two marks they
    // share: 256 x 120 in all. Glyph columns are 16 wide: 0-9 digits, 10 arrow or slash, 11 minus,
    // 12 plus.
    Picture p(16 * 16, 4 * 24 + 24, 0x00000000);
    for (const DigitStyle& s : kStyles) {
        const int y = s.row * 24;
        for (int d = 0; d < 10; ++d) p.digit(16 * d + 2, y + 2, d, s.cell, s.colour);
        const int x10 = 16 * 10;
        if (s.arrow == 1) {
            // Builds a triangle line by line, from 2 pixels wide at the top to 11 at the bottom,
            // moving left by half a pixel per line to stay centred.
            for (int r = 0; r < 10; ++r) p.fillRect(x10 + 7 - r / 2, y + 4 + r, 2 + r, 1, s.colour);
        } else if (s.arrow == -1) {
            // The same triangle upside down: 12 pixels wide at the top, 3 at the bottom.
            for (int r = 0; r < 10; ++r) p.fillRect(x10 + 2 + r / 2, y + 4 + r, 12 - r, 1, s.colour);
        } else {
            for (int r = 0; r < 12; ++r) p.fillRect(x10 + 10 - r / 2, y + 4 + r, 2, 1, s.colour);   // '/'
        }
        p.fillRect(16 * 11 + 2, y + 10, 10, 3, s.colour);                                 // '-'
        p.fillRect(16 * 12 + 2, y + 10, 10, 3, s.colour);                                 // '+'
        // The upright of the plus is 11 high from y + 6, so it is centred on the 3-pixel bar at y
        // + 10.
        p.fillRect(16 * 12 + 6, y + 6, 3, 11, s.colour);
    }
    // Level marker ("L" with a bar) and the top-level mark.
    p.fillRect(0, 96, 4, 16, 0x3355AAFF);
    // The bar ends at y = 112, the lower edge of the 16 x 16 piece that digitFrame cuts at 0, 96.
    // The second mark fills the piece cut at 20, 96, so these places must change together.
    p.fillRect(0, 108, 14, 4, 0x3355AAFF);
    p.fillRect(20, 96, 16, 16, 0xDD3322FF);
    return p;
}

Picture iconAtlas() {
    Picture p(8 * 48, 2 * 48, 0x00000000);
    const uint32_t colours[8] = {0x999999FF, 0xCC6633FF, 0x3388CCFF, 0x66AA33FF,
                                 0xAA44AAFF, 0xDDAA22FF, 0x33AAAAFF, 0xCC3355FF};
    for (int i = 0; i < 16; ++i) {
        const int x = (i % 8) * 48, y = (i / 8) * 48;
        // Colours repeat after 8 icons and digits after 10, so no two of the 16 look alike. Icon
        // 13 sits in column 5 of the second row with colour 5 and digit 3, while icon 3 has the
        // same digit on colour 3.
        p.fillRect(x + 4, y + 4, 40, 40, colours[i % 8]);
        p.frameRect(x + 4, y + 4, 40, 40, 0x222222FF);
        p.digit(x + 18, y + 14, i % 10, 4, kWhite);
    }
    return p;
}

}  // namespace

// Saves the pictures, registers their pieces, fills and saves the atlas, and then builds frames
// from the piece numbers. Sets 60, 2 and 48 are extended in place, so entries from other content
// survive unless their index is set here; sets 30, 32 and 49 are replaced whole.
void addItemScreens(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    // The file name is the picture number that the pieces refer to. The sizes drawn here must
    // match the piece rectangles registered below.
    demo.savePng(panel(840, 470), std::to_string(kBgPic) + ".png");
    demo.savePng(panel(560, 380), std::to_string(kDetailPic) + ".png");
    demo.savePng(panel(500, 340), std::to_string(kRefinePic) + ".png");
    demo.savePng(panel(500, 300, 0xDDCCBBFF), std::to_string(kDeathPic) + ".png");
    demo.savePng(panel(600, 360), std::to_string(kOptionsPic) + ".png");
    demo.savePng(panel(420, 300), std::to_string(kPausePic) + ".png");
    demo.savePng(digitAtlas(), std::to_string(kDigitPic) + ".png");
    demo.savePng(iconAtlas(), std::to_string(kIconPic) + ".png");

    const int marker = pack.addPiece({kMarker, 0, 0, 8, 8});
    const int bgPiece = pack.addPiece({kBgPic, 0, 0, 840, 470});
    const int detailPiece = pack.addPiece({kDetailPic, 0, 0, 560, 380});
    const int refinePiece = pack.addPiece({kRefinePic, 0, 0, 500, 340});
    const int deathPiece = pack.addPiece({kDeathPic, 0, 0, 500, 300});
    const int optionsPiece = pack.addPiece({kOptionsPic, 0, 0, 600, 360});
    const int pausePiece = pack.addPiece({kPausePic, 0, 0, 420, 300});

    Atlas a;
    // Has to come before the first region is added.
    a.pack = &pack;
    const int close = a.add(50, 50, [](Picture& p, int x, int y) {
        p.fillRect(x, y, 50, 50, kRed);
        for (int i = 8; i < 42; ++i) {
            p.fillRect(x + i, y + i, 4, 4, kWhite);
            p.fillRect(x + 48 - i, y + i, 4, 4, kWhite);
        }
    });
    const int slot = a.box(60, 60, 0xCCBB99FF, kEdge);
    // Outlines of 56 fit inside the 60-pixel slot; together with the cross they become pairs 0 to
    // 5 of frame 33.
    int quality[5];
    const uint32_t qualityColours[5] = {0x888888FF, 0x33AA44FF, 0x3366DDFF, 0xBB33CCFF, 0xEE6611FF};
    for (int q = 0; q < 5; ++q) quality[q] = a.outline(56, 56, qualityColours[q], 3);
    const int cross = a.add(56, 56, [](Picture& p, int x, int y) {
        for (int i = 4; i < 50; ++i) {
            // Alpha C0 keeps the cross partly see-through, so the item below it can still be
            // recognised.
            p.fillRect(x + i, y + i, 3, 3, 0xCC2222C0);
            p.fillRect(x + 52 - i, y + i, 3, 3, 0xCC2222C0);
        }
    });
    int button[3], buttonDown[3], label[3];
    const uint32_t buttonColours[3] = {kGreen, kBlue, kGold};
    for (int i = 0; i < 3; ++i) {
        button[i] = a.box(110, 50, buttonColours[i], kDark);
        buttonDown[i] = a.box(110, 50, 0x777777FF, kDark);
        label[i] = a.number(30, 30, buttonColours[i], kWhite, i + 1);
    }
    int tab[4], tabOn[4], tabLocked[4];
    for (int i = 0; i < 4; ++i) {
        tab[i] = a.number(50, 50, 0xBB9966FF, kEdge, i + 1);
        tabOn[i] = a.number(50, 50, kGold, kDark, i + 1);
        tabLocked[i] = a.box(50, 50, 0x666666FF, 0x333333FF);
    }
    int statIcon[11];
    // Used for the stat icons and again for the training labels, so entry i has the same colour in
    // both.
    const uint32_t statColours[11] = {0xCC3333FF, 0x3366CCFF, 0x33AA44FF, 0xEEAA22FF, 0x22AAAAFF, 0xAA2222FF,
                                      0x886644FF, 0x66CCEEFF, 0xCC33AAFF, 0xEEEE44FF, 0x9966CCFF};
    for (int i = 0; i < 11; ++i) statIcon[i] = a.box(18, 18, statColours[i], kDark);
    const int statPanel = a.box(170, 350, 0xE4D2AAFF, kEdge);
    const int tierPanel = a.box(240, 64, 0xE4D2AAFF, kEdge);
    int tierMark[3], portrait[6];
    for (int i = 0; i < 3; ++i) tierMark[i] = a.number(40, 40, 0x8866AAFF, kDark, i + 1);
    for (int i = 0; i < 6; ++i) portrait[i] = a.box(48, 48, i < 3 ? 0xCC7744FF : 0x4477CCFF, kDark);
    const int jump = a.box(86, 56, kGreen, kDark);
    const int evolve = a.box(86, 56, 0xAA44CCFF, kDark);
    const int glow = a.add(220, 220, [](Picture& p, int x, int y) {
        // The frames shrink towards the centre while alpha rises from 20 at the rim to 128 at r =
        // 108. The base colour has a zero low byte and r + 20 stays below 256, so the OR changes
        // nothing but the opacity.
        for (int r = 0; r < 110; r += 2) p.frameRect(x + r, y + r, 220 - 2 * r, 220 - 2 * r, 0xFFEEAA00 | (r + 20));
    });
    const int plinth = a.box(160, 24, 0x998877FF, kDark);
    const int portraitFrame = a.box(54, 54, 0xE4D2AAFF, kEdge);
    const int trainGold = a.box(150, 70, kGold, kDark);
    const int trainGoldDown = a.box(150, 70, 0x997733FF, kDark);
    const int trainDiamond = a.box(150, 70, 0x55AADDFF, kDark);
    const int trainDiamondDown = a.box(150, 70, 0x336688FF, kDark);
    const int coin = a.box(22, 22, kGold, kDark);
    const int gem = a.box(22, 22, 0x55CCEEFF, kDark);
    int trainLabel[11];
    for (int i = 0; i < 11; ++i) trainLabel[i] = a.box(60, 22, statColours[i], kWhite);
    const int plusLabel = a.box(22, 22, kGreen, kWhite);
    const int refineBtn = a.box(130, 50, kGold, kDark), refineBtnDown = a.box(130, 50, 0x997733FF, kDark);
    const int diamondBtn = a.box(130, 50, 0x55AADDFF, kDark), diamondBtnDown = a.box(130, 50, 0x336688FF, kDark);
    // At 6 pixels high the two 3-pixel edges leave no face, so this is a plain bar and both
    // colours are the same.
    const int divider = a.box(440, 6, kEdge, kEdge);
    const int closeWide = a.box(130, 50, kRed, kDark);
    const int revive = a.box(150, 50, kGreen, kDark);
    const int timeOver = a.box(220, 40, kRed, kDark);
    int video[8];
    // The subtraction lowers only the green byte, by 8 per step. The last step takes it from 0x88
    // to 0x50, so nothing is borrowed from red.
    for (int i = 0; i < 8; ++i) video[i] = a.box(200, 80, 0xEE8800FF - 0x00080000 * i, kDark);
    const int optButton = a.box(170, 60, kBlue, kDark), quitButton = a.box(170, 60, kRed, kDark);
    const int check = a.box(40, 40, kWhite, kDark);
    const int tick = a.add(36, 36, [](Picture& p, int x, int y) {
        for (int i = 0; i < 12; ++i) p.fillRect(x + 4 + i, y + 18 + i / 2, 5, 5, kGreen);
        for (int i = 0; i < 20; ++i) p.fillRect(x + 16 + i, y + 24 - i, 5, 5, kGreen);
    });
    const int musicIcon = a.box(40, 40, 0xAA66CCFF, kDark), soundIcon = a.box(40, 40, 0x66AACCFF, kDark);
    const int extra = a.box(60, 60, 0x999999FF, kDark);
    int pauseButton[5];
    const uint32_t pauseColours[5] = {0x888888FF, kGreen, kRed, kBlue, 0x888888FF};
    for (int i = 0; i < 5; ++i) pauseButton[i] = a.number(60, 60, pauseColours[i], kDark, i + 1);
    const int musicOn = a.box(24, 24, kGreen, kWhite), musicOff = a.box(24, 24, 0x666666FF, kWhite);
    int select[14];
    for (int i = 0; i < 14; ++i) {
        // Alpha falls from 255 to 183 over the first seven steps and climbs back over the other
        // seven. Steps 0 and 13 are equal, so the cycle can repeat without a jump.
        const uint32_t c = 0xFFDD0000 | static_cast<uint32_t>(255 - 12 * (i < 7 ? i : 13 - i));
        select[i] = a.outline(68, 68, c, 3);
    }
    int newDot[7];
    // Sizes run 8, 10, 12, 14, 12, 10, 8, a pulse that ends as it began.
    for (int i = 0; i < 7; ++i) newDot[i] = a.box(8 + (i < 4 ? i : 6 - i) * 2, 8 + (i < 4 ? i : 6 - i) * 2, kRed, kWhite);
    int ring[4];
    // Each ring is 10 pixels larger and 50 less opaque than the one before: 20 pixels at alpha 220
    // up to 50 pixels at alpha 70.
    for (int i = 0; i < 4; ++i) ring[i] = a.outline(20 + 10 * i, 20 + 10 * i, 0xFFFFFF00 | (220 - 50 * i), 2);
    // The lower edge of the current row is the lowest point in use, as rows only move down. The
    // test is valid only after the last region has been added.
    if (a.y + a.shelf > a.pic.height()) demo.ok = false;   // the atlas must hold every region
    // Saved this late because every region must be painted first; the pieces registered so far
    // hold coordinates, not pixels.
    demo.savePng(a.pic, std::to_string(kAtlasPic) + ".png");

    // ---- main set 60 ----
    UiSet& main = pack.uiSets[kMainSet];
    addPicture(main, kBgPic);
    for (int pic : {kDetailPic, kRefinePic, kDeathPic, kOptionsPic, kAtlasPic, kIconPic, kDigitPic}) addPicture(main, pic);
    // The highest index set below is 64, so after this no call of setFrame has to lengthen the
    // sequence.
    grow(main, 92);
    const int16_t filler = main.sequence.back();
    // A pair's position in the list is the index quoted in the comments below. Indexes without a
    // use are held by m0, since leaving one out would shift all that follow.
    auto frame = [&](int index, const std::vector<FramePair>& pairs) { setFrame(main, index, pack.addFrame(pairs), filler); };
    const FramePair m0{0, 0, marker};
    auto mk = [&](int x, int y) { return FramePair{x, y, marker}; };

    // Frame 0: status background. 2 back, 3 diamonds, 4 the front end's back, 5 gold,
    // 9 hero figure, 10 training hint; then coin and gem beside the money.
    frame(0, {{0, 0, bgPiece}, m0, {385, -205, close}, mk(-300, -205), {385, -205, close}, mk(-120, -205), m0, m0,
              m0, mk(-250, 40), mk(260, -60), {-340, -205, gem}, {-160, -205, coin}});
    // Frame 1: bag background. 2 back, 3-6 tabs, 7-22 cells, 24-26 buttons, 27 diamonds, 29 gold.
    {
        std::vector<FramePair> p = {{0, 0, bgPiece}, m0, {385, -205, close}};
        // Same points as the tab pictures of frame 29, so the anchors and the drawn tabs must move
        // together.
        for (int i = 0; i < 4; ++i) p.push_back(mk(370, -110 + 55 * i));
        // A step of 66 leaves 6 pixels between slots of 60. Cell 5 is column 1, row 1: pair 12 at
        // 156, -44.
        for (int c = 0; c < 16; ++c) p.push_back({90 + 66 * (c % 4), -110 + 66 * (c / 4), slot});
        // Holds index 23, so that the button anchors start at 24.
        p.push_back(m0);
        // Matches the button positions of frame 17.
        for (int i = 0; i < 3; ++i) p.push_back(mk(90 + 120 * i, 190));
        p.push_back(mk(-300, -205));
        p.push_back({-340, -205, gem});
        p.push_back(mk(-120, -205));
        p.push_back({-160, -205, coin});
        frame(1, p);
    }
    // Frame 12: the stat panel (middle column); 1 attack/defence, 3 critical/piercing/steal,
    // 6 dodge/freeze/magic find, 8 stun/bleed, 12 HP, 15 level.
    {
        const int x = -110;
        // The first 16 pairs are reserved for the panel and the text anchors, so the icons pushed
        // afterwards start at index 16.
        std::vector<FramePair> p(16, m0);
        p[0] = {x + 55, 10, statPanel};
        p[15] = mk(x, -145);
        p[12] = mk(x, -120);
        p[1] = mk(x, -80);
        p[3] = mk(x, -20);
        p[6] = mk(x, 55);
        p[8] = mk(x, 130);
        // The text anchors above stand on the first row of each group: rows 0, 1, 2, 4, 7 and 10.
        // Lines within a group are 25 apart, so moving an anchor means moving its rows too.
        const int rows[11] = {-145, -120, -80, -55, -20, 5, 30, 55, 80, 105, 130};
        for (int i = 0; i < 11; ++i) p.push_back({x, rows[i] + 4, statIcon[i]});
        // The last group has two lines but one entry in rows. This is the second: 130 + 4 + 25 =
        // 159.
        p.push_back({x, 159, statIcon[10]});
        frame(12, p);
    }
    // Frame 13: status training buttons. 0-10 training labels, 11/12 gold pressed/normal,
    // 13/14 diamond pressed/normal, 15 gold price, 17 diamond price, 9 figure touch,
    // 12 the guide's point; 33 and 34 bag decorations; 35 the rising "+".
    {
        std::vector<FramePair> p(36, m0);
        for (int i = 0; i < 11; ++i) p[i] = {-20, -40, trainLabel[i]};
        // Must follow the loop, which has just put this label with the others at -20, -40.
        p[9] = {-250, 40, trainLabel[9]};   // also the figure's touch point
        // Pressed and normal pictures share one centre, so swapping them does not move the button.
        p[11] = {250, 40, trainGoldDown};
        p[12] = {250, 40, trainGold};
        p[13] = {250, 140, trainDiamondDown};
        p[14] = {250, 140, trainDiamond};
        p[15] = mk(250, 40);
        // 55 left of the button's centre, which is still inside its 150-pixel width.
        p[16] = {195, 40, coin};
        p[17] = mk(250, 140);
        p[18] = {195, 140, gem};
        p[33] = {-125, -175, divider};
        p[34] = {160, 160, divider};
        p[35] = {30, -40, plusLabel};
        frame(13, p);
    }
    // Frame 15: tier panel at the top. 2 the jump button, 3 its price, 7 the level text.
    {
        std::vector<FramePair> p(25, m0);
        p[0] = {120, -205, tierPanel};
        p[1] = {30, -205, portraitFrame};
        p[2] = {195, -205, jump};
        // Pairs 2, 4 and 6 share one place; they are alternatives for the same button, not parts
        // of one picture.
        p[3] = mk(190, -201);
        p[4] = {195, -205, jump};
        p[5] = {170, -205, gem};
        p[6] = {195, -205, evolve};
        p[7] = mk(70, -205);
        for (int i = 0; i < 6; ++i) p[8 + i] = {30, -205, portrait[i]};
        for (int i = 0; i < 3; ++i) p[14 + i] = {0, -225, tierMark[i]};
        for (int i = 17; i <= 24; ++i) p[i] = {170, -205, coin};
        frame(15, p);
    }
    // Frame 16: worn slots 0-5 around the figure, 8 the figure (set lines below it), 9 the pose touch.
    {
        std::vector<FramePair> p;
        // Two columns of three slots. Their midpoint, -290, is also the x of the plinth, the
        // figure anchor and the glow in frame 18.
        const int wx[6] = {-375, -375, -375, -205, -205, -205}, wy[6] = {-120, -40, 40, -120, -40, 40};
        for (int s = 0; s < 6; ++s) p.push_back({wx[s], wy[s], slot});
        // These two placeholders hold 6 and 7, which keeps the figure at 8.
        p.push_back(m0);
        p.push_back(m0);
        p.push_back({-290, 120, plinth});
        p.push_back(mk(-290, 40));
        frame(16, p);
    }
    // Frame 17: bag buttons 0-2, pressed 3-5 (3 and 4 also the guides' points), labels 6-8.
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 3; ++i) p.push_back({90 + 120 * i, 190, button[i]});
        for (int i = 0; i < 3; ++i) p.push_back({90 + 120 * i, 190, buttonDown[i]});
        // The label is 30 wide and sits 35 left of the centre, so it spans -50 to -20 within a
        // button that reaches from -55 to 55.
        for (int i = 0; i < 3; ++i) p.push_back({90 + 120 * i - 35, 190, label[i]});
        frame(17, p);
    }
    frame(18, {{-290, 10, glow}});
    frame(19, {{-330, -120, portrait[0]}, {-330, -120, portrait[3]}});
    // Frame 21: the refine panel.
    {
        std::vector<FramePair> p(19, m0);
        p[0] = {0, 0, refinePiece};
        p[1] = {-170, -90, slot};
        p[2] = mk(-60, -100);
        p[3] = mk(-60, 10);
        p[4] = {0, 70, divider};
        p[6] = {120, 130, diamondBtn};
        p[7] = {-120, 130, refineBtn};
        p[10] = mk(-200, 95);
        p[11] = mk(40, 95);
        // Price texts start 70 to the right of their icon: the gem at 80 with its text at 150, the
        // coin at -160 with its text at -90.
        p[12] = mk(150, 130);
        p[13] = mk(-90, 130);
        p[14] = {-160, 130, coin};
        p[15] = {80, 130, gem};
        p[16] = {215, -140, closeWide};
        p[17] = {120, 130, diamondBtnDown};
        p[18] = {-120, 130, refineBtnDown};
        frame(21, p);
    }
    // Frame 29: page tabs: 2i normal, 2i + 1 shown; 8-10 locked tabs 2-4.
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 4; ++i) {
            p.push_back({370, -110 + 55 * i, tab[i]});
            p.push_back({370, -110 + 55 * i, tabOn[i]});
        }
        // Starts at 1 because the first tab has no locked picture here, so tab i is pair 7 + i.
        for (int i = 1; i < 4; ++i) p.push_back({370, -110 + 55 * i, tabLocked[i]});
        frame(29, p);
    }
    frame(33, {{0, 0, quality[0]}, {0, 0, quality[1]}, {0, 0, quality[2]}, {0, 0, quality[3]}, {0, 0, quality[4]},
               {0, 0, cross}});
    // Frame 39: item details. 1 back, 2 set texts, 3 affixes, 4 base values, 5 icon.
    frame(39, {{0, 0, detailPiece}, {215, -160, closeWide}, mk(-200, 80), mk(-200, 10), mk(-200, -80),
               {-200, -130, slot}});
    // Frame 43: details of other items, with the same back button. 0 texts, 2 icon.
    frame(43, {mk(0, 20), {215, -160, closeWide}, {0, -100, slot}, {0, 0, detailPiece}});
    // Frame 50: the death dialog. 1 back, 2 price, 3 revive, 4 revive beside the video, 5 video, 6 time over.
    frame(50, {{0, 0, deathPiece}, {215, -115, close}, {-20, 20, gem}, {0, 100, revive}, {-110, 100, revive},
               mk(110, 100), {0, -90, timeOver}});
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 8; ++i) p.push_back({0, 0, video[i]});
        frame(55, p);
    }
    // Frame 62: options. 1 back, 2 back to main menu, 3 support text, 10 sound, 11 music.
    {
        std::vector<FramePair> p(15, m0);
        p[0] = {0, 0, optionsPiece};
        p[1] = {-130, 130, optButton};
        p[2] = {130, 130, quitButton};
        p[3] = mk(0, -30);
        p[4] = {-60, -110, musicIcon};
        p[5] = {-60, -60, soundIcon};
        p[6] = mk(220, -130);
        p[7] = mk(-220, -130);
        // Boxes share the height of their icon, but the numbers cross over: box 10 belongs to icon
        // 5 and box 11 to icon 4.
        p[10] = {40, -60, check};
        p[11] = {40, -110, check};
        p[13] = mk(0, 60);
        p[14] = {220, -130, extra};
        frame(62, p);
    }
    {
        std::vector<FramePair> p(20, m0);
        // Pairs 0 to 18 are placeholders that keep the tick at index 19.
        p[19] = {0, 0, tick};
        frame(64, p);
    }

    // ---- digit set 2: icons, digit styles and marks ----
    UiSet& digits = pack.uiSets[kDigitSet];
    addPicture(digits, kDigitPic);
    addPicture(digits, kIconPic);
    grow(digits, 55);
    // Safe to read only after grow, which makes sure there is a last entry.
    const int16_t digitFiller = digits.sequence.back();
    {
        std::vector<FramePair> p;
        // Cuts the same 8 x 2 grid of 48-pixel cells that iconAtlas draws. Icon 13 comes from 240,
        // 48.
        for (int i = 0; i < 16; ++i) p.push_back({0, 0, pack.addPiece({kIconPic, (i % 8) * 48, (i / 8) * 48, 48, 48})});
        setFrame(digits, 9, pack.addFrame(p), digitFiller);
    }
    auto digitFrame = [&](const DigitStyle& s) {
        std::vector<FramePair> p;
        // Pair g is glyph column g, so a digit's value is also its pair index. Digit 7 of the
        // style in row 2 is cut at 112, 48.
        for (int g = 0; g < 13; ++g) p.push_back({0, 0, pack.addPiece({kDigitPic, 16 * g, s.row * 24, 16, 24})});
        // Fills index 13 so that the two marks land on 14 and 15. The marks come from the same
        // place for all four styles.
        p.push_back({0, 0, marker});
        p.push_back({0, 0, pack.addPiece({kDigitPic, 0, 96, 16, 16})});    // 14 level marker
        p.push_back({0, 0, pack.addPiece({kDigitPic, 20, 96, 16, 16})});   // 15 top level
        return pack.addFrame(p);
    };
    setFrame(digits, 14, digitFrame(kStyles[0]), digitFiller);
    setFrame(digits, 17, digitFrame(kStyles[1]), digitFiller);
    setFrame(digits, 18, digitFrame(kStyles[2]), digitFiller);
    setFrame(digits, 54, digitFrame(kStyles[3]), digitFiller);
    {
        std::vector<FramePair> p(34, m0);
        p[33] = {-12, 0, statIcon[7]};
        setFrame(digits, 16, pack.addFrame(p), digitFiller);
    }

    // ---- set 48 frame 7: the new-item mark ----
    {
        UiSet& town = pack.uiSets[kTownSet];
        addPicture(town, kAtlasPic);
        std::vector<FramePair> p;
        for (int i = 0; i < 7; ++i) p.push_back({0, 0, newDot[i]});
        // Makes entry 7 exist before back() is read below; the filler passed there is then not
        // used for growth.
        grow(town, 8);
        setFrame(town, 7, pack.addFrame(p), town.sequence.back());
    }

    // ---- whole sets: pause 30, selection 32, touch ring 49 ----
    {
        UiSet pause;
        pause.pictures = {kPausePic, kAtlasPic};
        std::vector<FramePair> p = {{0, 0, pack.addPiece({kPausePic, 0, 0, 420, 300})}};
        // Placeholders for pairs 1 to 5, which puts the buttons at 6 to 10.
        for (int i = 0; i < 5; ++i) p.push_back(m0);
        const int bx[5] = {-140, -70, 0, 70, 140};
        for (int i = 0; i < 5; ++i) p.push_back({bx[i], 40, pauseButton[i]});
        pause.sequence.push_back(frameId(pack.addFrame(p)));
        // Second frame of the set: pair 0 is the music mark switched on, pair 1 switched off, both
        // at the same point.
        pause.sequence.push_back(frameId(pack.addFrame({{0, -50, musicOn}, {0, -50, musicOff}})));
        pack.uiSets[kPauseSet] = pause;
        (void)pausePiece;
    }
    {
        UiSet sel;
        sel.pictures = {kAtlasPic};
        // Each step is a frame of its own with a single pair, so the sequence itself is the
        // animation, in the order of the alpha steps above.
        for (int i = 0; i < 14; ++i) sel.sequence.push_back(frameId(pack.addFrame({{0, 0, select[i]}})));
        pack.uiSets[kSelectSet] = sel;
    }
    {
        UiSet rings;
        rings.pictures = {kAtlasPic};
        for (int i = 0; i < 4; ++i) rings.sequence.push_back(frameId(pack.addFrame({{0, 0, ring[i]}})));
        pack.uiSets[kRingSet] = rings;
    }
}
