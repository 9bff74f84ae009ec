/*
 * Paints placeholder artwork in code and registers it as the frames of the HUD, town, screen and
 * effect sets. Data runs one way: a painter draws an element on an atlas page, the page place
 * becomes a piece, pieces with offsets become a frame, and the frame number goes into a slot of a
 * set's sequence. One Builder is shared by the set functions, so they fill the same pages in turn
 * and the call order decides the page ids. A set's picture list is extended after its pieces
 * exist, and the last page is saved when the Builder is destroyed.
 */
#include "demopack/HudContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldMaps.h"

namespace {

using content::FramePair;
using content::Picture;
using content::UiSet;

constexpr int kNever = 207;          // a picture id never drawn: pure anchors
constexpr int kDigitPicture = 2;     // white digit glyphs, 16 x 24 each (0-9, '%', '-', '*')
constexpr int kGoldDigitPicture = 3;
// Page ids count up from here as pages fill, and a page is saved under its id, so other content
// has to leave the numbers from 470 upwards free.
constexpr int kFirstAtlas = 470;     // the HUD's atlases: 470 onwards

// ---- a small block font for readable labels ----

const char* glyph(char ch) {
    // A glyph is 15 characters read row by row, three to a row and five rows deep; label() fills a
    // cell where it finds '1'. A string of another length would shift the rows or be read past its
    // end.
    static const char* kLetters[26] = {
        "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111",
        "111100110100100", "011100101101011", "101101111101101", "111010010010111", "001001001101010",
        "101101110101101", "100100100100111", "101111111101101", "110101101101101", "010101101101010",
        "110101110100100", "010101101110011", "110101110101101", "011100010001110", "111010010010010",
        "101101101101111", "101101101101010", "101101111111101", "101101010101101", "101101010010010",
        "111001010100111"};
    static const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                      "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                      "111101111101111", "111101111001111"};
    if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
    if (ch >= 'a' && ch <= 'z') return kLetters[ch - 'a'];
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    switch (ch) {
        case '+': return "000010111010000";
        case 'x': return "000101010101000";
        case ':': return "000010000010000";
        case '!': return "010010010000010";
        case '?': return "111001010000010";
        case '-': return "000000111000000";
        case '/': return "001001010100100";
        // Characters without a shape, the space among them, come out blank but still take up a
        // full character's width.
        default: return "000000000000000";
    }
}

// A character takes three cells plus a gap of one, and the gap after the last is taken off: "GO"
// at cell 2 is 2 * 8 - 2 = 14 pixels. Empty text gives a negative width, which is why the painters
// test for it before centring.
int labelWidth(const std::string& text, int cell) { return static_cast<int>(text.size()) * 4 * cell - cell; }

// Draws the cells that are set and leaves the background between them untouched, so text can go
// over a finished button or be drawn twice for a shadow.
void label(Picture& p, int x, int y, const std::string& text, int cell, uint32_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char* g = glyph(text[i]);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (g[r * 3 + c] == '1')
                    p.fillRect(x + static_cast<int>(i) * 4 * cell + c * cell, y + r * cell, cell, cell, colour);
    }
}

// A label centred in a w x h box at (x, y), shadowed.
void centredLabel(Picture& p, int x, int y, int w, int h, const std::string& text, int cell, uint32_t colour) {
    // The cell size shrinks until the text leaves four pixels of the width free. Eight characters
    // at cell 3 need 93 pixels; a box 90 wide allows 86, so they drop to cell 2 and 62 pixels. The
    // loop stops at 1, so a very long text can still stick out, and the height is not checked.
    int c = cell;
    while (c > 1 && labelWidth(text, c) > w - 4) --c;
    const int lx = x + (w - labelWidth(text, c)) / 2, ly = y + (h - 5 * c) / 2;
    label(p, lx + 1, ly + 1, text, c, 0x000000C0);
    label(p, lx, ly, text, c, colour);
}

// A rounded-looking button: cut corners, a rim, a darker core, a label.
void button(Picture& p, int x, int y, int w, int h, uint32_t body, const std::string& text, int cell = 3) {
    // A fifth of the shorter side is cut from the corners. For a 130 x 56 button that is 11: the
    // first two rectangles form a cross with 11-pixel corners left open, and the third, inset by
    // 5, fills a smaller step into them.
    const int cut = std::min(w, h) / 5;
    p.fillRect(x + cut, y, w - 2 * cut, h, body);
    p.fillRect(x, y + cut, w, h - 2 * cut, body);
    p.fillRect(x + cut / 2, y + cut / 2, w - cut, h - cut, body);
    p.frameRect(x + cut, y, w - 2 * cut, h, 0xFFFFFFC0);
    p.frameRect(x, y + cut, w, h - 2 * cut, 0xFFFFFFC0);
    if (!text.empty()) centredLabel(p, x, y, w, h, text, cell, 0xFFFFFFFF);
}

// Approximates a circle with the same stepped corners as button(), but cut by a quarter of the
// size. At size 96 the cut is 24, the inset of the third rectangle 12, and the core a 48-pixel
// square in the middle.
void disc(Picture& p, int x, int y, int size, uint32_t rim, uint32_t core) {
    const int cut = size / 4;
    p.fillRect(x + cut, y, size - 2 * cut, size, rim);
    p.fillRect(x, y + cut, size, size - 2 * cut, rim);
    p.fillRect(x + cut / 2, y + cut / 2, size - cut, size - cut, rim);
    p.fillRect(x + size / 4, y + size / 4, size / 2, size / 2, core);
}

// Atlases packed shelf by shelf; every element becomes one piece.
class Atlases {
public:
    // The first page is opened in the constructor body, after the member initialisers have set
    // id_, so page 470 is listed even before an element is added.
    explicit Atlases(DemoPack& demo) : demo_(demo) { open(); }
    // Saves the page still being filled. Without this the elements added since the last page
    // change would have pieces but no picture file, so the object has to be destroyed while the
    // DemoPack is still alive.
    ~Atlases() { flush(); }

    using Painter = std::function<void(Picture&, int x, int y)>;
    // A w x h element; answers its piece (opacity, scale in percent, rotation).
    int add(int w, int h, const Painter& paint, int opacity = 255, int scale = 100) {
        // Starts a new shelf below the tallest element of the current one. Elements 140 wide
        // advance by 141, so seven fit; the eighth would begin at 987 and end at 1127, past 1024,
        // and wraps.
        if (x_ + w > kSize) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        // A full page is saved under its old id before the id moves on, and open() then resets the
        // position. The fit is not tested again on the new page, so w and h must not exceed kSize.
        if (y_ + h > kSize) {
            flush();
            ++id_;
            open();
        }
        // The painter runs here, before add() returns, and gets the element's top left corner on
        // the page. It must stay inside w x h, since just one pixel separates it from its
        // neighbours.
        paint(*picture_, x_, y_);
        content::Piece piece;
        piece.picture = id_;
        piece.srcX = x_;
        piece.srcY = y_;
        piece.width = w;
        piece.height = h;
        piece.opacity = opacity;
        piece.scaleX = piece.scaleY = scale;
        // The extra pixel to the right and below keeps elements apart on the page. The shelf
        // height only grows, so a low element after a tall one cannot pull the next shelf up into
        // it.
        x_ += w + 1;
        shelf_ = std::max(shelf_, h + 1);
        return demo_.pack.addPiece(piece);
    }
    int pictureId() const { return id_; }
    const std::vector<int>& ids() const { return ids_; }

private:
    static constexpr int kSize = 1024;
    void open() {
        picture_ = std::make_unique<Picture>(kSize, kSize, 0x00000000);
        ids_.push_back(id_);
        x_ = y_ = shelf_ = 0;
    }
    // Dropping the picture after saving makes a second call do nothing until open() has made a new
    // page.
    void flush() {
        if (picture_) demo_.savePng(*picture_, std::to_string(id_) + ".png");
        picture_.reset();
    }
    DemoPack& demo_;
    std::unique_ptr<Picture> picture_;
    std::vector<int> ids_;
    int id_ = kFirstAtlas;
    int x_ = 0, y_ = 0, shelf_ = 0;
};

// Gives write access to entry f of the sequence, lengthening it when needed. New entries in
// between repeat the first frame, or 0 in an empty sequence, so they hold a frame number until
// they are set. If a sequence ends at 6, asking for 90 makes 7-89 repeat entry 0. The reference is
// valid until the sequence is lengthened again, so assign through it at once.
int16_t& slot(UiSet& set, int f) {
    const int16_t filler = set.sequence.empty() ? 0 : set.sequence[0];
    if (static_cast<int>(set.sequence.size()) <= f) set.sequence.resize(static_cast<size_t>(f) + 1, filler);
    return set.sequence[static_cast<size_t>(f)];
}

// Appends the ids the set does not list yet and keeps the order of those it has, so it can be
// called repeatedly with a growing page list.
void usePictures(UiSet& set, const std::vector<int>& ids) {
    for (int id : ids)
        if (std::find(set.pictures.begin(), set.pictures.end(), id) == set.pictures.end())
            set.pictures.push_back(static_cast<int16_t>(id));
}

// Shared state of the set functions: the pack, the page being filled and the pieces used across
// sets. The member order matters, because destruction runs backwards and the atlas saves its last
// page through the pack.
struct Builder {
    DemoPack& demo;
    Atlases atlas;
    int anchorPiece = 0;
    std::vector<int> digits;       // white glyphs 0-9, '%', '-', '*'
    std::vector<int> goldDigits;

    // Registers the anchor and both digit fonts once. White and gold glyphs are cut from the same
    // places of two pictures, so just the picture id changes between the two additions; glyph 12
    // starts at x = 192.
    explicit Builder(DemoPack& d) : demo(d), atlas(d) {
        content::Piece a;
        a.picture = kNever;
        a.width = a.height = 8;
        anchorPiece = demo.pack.addPiece(a);
        for (int i = 0; i < 13; ++i) {
            content::Piece p;
            p.picture = kDigitPicture;
            p.srcX = 16 * i;
            p.width = 16;
            p.height = 24;
            digits.push_back(demo.pack.addPiece(p));
            p.picture = kGoldDigitPicture;
            goldDigits.push_back(demo.pack.addPiece(p));
        }
    }
    content::ContentPack& pack() { return demo.pack; }
    // Sequences hold 16-bit numbers, so the pack's frame numbers have to stay at or below 32767
    // for this cast to keep them.
    int16_t frame(const std::vector<FramePair>& pairs) { return static_cast<int16_t>(pack().addFrame(pairs)); }

    // The opacity is stored in the piece and does not change the painted pixels; the alpha in the
    // body colour is separate from it. The same holds for discPiece() and boxPiece().
    int buttonPiece(int w, int h, uint32_t body, const std::string& text, int cell = 3, int opacity = 255) {
        return atlas.add(w, h, [=](Picture& p, int x, int y) { button(p, x, y, w, h, body, text, cell); }, opacity);
    }
    int discPiece(int size, uint32_t rim, uint32_t core, const std::string& text = "", int opacity = 255) {
        return atlas.add(size, size, [=](Picture& p, int x, int y) {
            disc(p, x, y, size, rim, core);
            if (!text.empty()) centredLabel(p, x, y, size, size, text, 3, 0xFFFFFFFF);
        }, opacity);
    }
    int boxPiece(int w, int h, uint32_t fill, uint32_t rim, const std::string& text = "", int cell = 3,
                 int opacity = 255) {
        return atlas.add(w, h, [=](Picture& p, int x, int y) {
            p.fillRect(x, y, w, h, fill);
            p.frameRect(x, y, w, h, rim);
            if (!text.empty()) centredLabel(p, x, y, w, h, text, cell, 0xFFFFFFFF);
        }, opacity);
    }
    // A plate for a number drawn from its left part, its letter at the right end.
    int platePiece(int w, int h, uint32_t rim, const std::string& letter) {
        // The letter is 6 pixels wide at cell 2 and starts 14 before the right edge, which leaves
        // 8 free. Two characters would be 14 wide and run onto the rim, so the plate takes a
        // single letter.
        return atlas.add(w, h, [=](Picture& p, int x, int y) {
            p.fillRect(x, y, w, h, 0x202020C0);
            p.frameRect(x, y, w, h, rim);
            label(p, x + w - 14, y + (h - 10) / 2, letter, 2, rim);
        });
    }
    int labelPiece(const std::string& text, int cell, uint32_t colour) {
        // The four extra pixels give a margin of two on the near sides and room for the shadow,
        // which lies one pixel right of and below the text. "ICE" at cell 2 is 22 wide and becomes
        // a 26 x 14 element.
        const int w = labelWidth(text, cell) + 4, h = 5 * cell + 4;
        return atlas.add(w, h, [=](Picture& p, int x, int y) {
            label(p, x + 3, y + 3, text, cell, 0x000000C0);
            label(p, x + 2, y + 2, text, cell, colour);
        });
    }
    // A digit font frame: glyphs 0-9, '%', '-' (also ':'), '*', then extras, scaled.
    int16_t digitFrame(const std::vector<int>& glyphs, int scale, const std::vector<int>& extra = {}) {
        std::vector<FramePair> pairs;
        for (int i = 0; i < 13; ++i) {
            // Works on a decoded copy and adds it as a new piece, so the shared glyphs keep their
            // normal scale for other frames. A 16 x 24 glyph at 300 percent comes out 48 x 72. The
            // extras are appended as they are, without this scale, from index 13 on.
            content::Piece p = content::decodePiece(pack().index.pieces[static_cast<size_t>(glyphs[i])].data());
            p.scaleX = p.scaleY = scale;
            pairs.push_back({0, 0, pack().addPiece(p)});
        }
        for (int e : extra) pairs.push_back({0, 0, e});
        return frame(pairs);
    }
    // Frame of n anchors, each piece given by its index (others invisible).
    int16_t anchors(int n, const std::vector<std::pair<int, FramePair>>& placed) {
        // Indices not listed keep the invisible anchor at (0, 0), so the numbers of the listed
        // ones do not move. n must be greater than the highest index used, as nothing checks it,
        // and a repeated index keeps the last entry.
        std::vector<FramePair> pairs(static_cast<size_t>(n), FramePair{0, 0, anchorPiece});
        for (const auto& pp : placed) pairs[static_cast<size_t>(pp.first)] = pp.second;
        return frame(pairs);
    }
};

// ---- UI set 2: the HUD ----

void addHudSet(Builder& b) {
    UiSet& set = b.pack().uiSets[2];
    const int A = b.anchorPiece;

    // Frame 0: the layout, placed at a corner of the screen.
    std::vector<std::pair<int, FramePair>> f0 = {
        // Bottom right (placed at (W, H)).
        {3, {-270, -90, A}}, {4, {-380, -120, A}}, {5, {-360, -235, A}},
        {6, {-110, -250, b.discPiece(96, 0x602080FF, 0x9040C0FF, "ULT")}},
        {7, {-120, -110, A}}, {11, {-480, -50, A}},
        {31, {-230, -230, b.discPiece(90, 0x505050FF, 0x707070FF, "BURST")}},
        {32, {-230, -230, b.labelPiece("EMPTY", 2, 0xC0C0C0FF)}},
        {46, {-60, -330, b.discPiece(70, 0x404040FF, 0x606060FF)}},
        {47, {-50, -305, b.boxPiece(60, 22, 0x302010E0, 0xE8C870FF)}},
        // Bottom left (placed at (0, H)).
        {8, {150, -150, A}},
        {55, {60, -330, b.discPiece(70, 0x206060FF, 0x40A0A0FF, "FX")}},
        {56, {60, -330, b.boxPiece(70, 77, 0x000000A0, 0x00000000, "", 3, 200)}},
        // Top left (placed at (0, 0)).
        {20, {170, 60, b.boxPiece(330, 110, 0x182038E0, 0xE8C870FF)}},
        {21, {170, 60, b.boxPiece(330, 110, 0x381820E0, 0xE8C870FF)}},
        {22, {150, 30, A}}, {23, {150, 48, A}}, {24, {190, 66, A}}, {25, {55, 50, A}}, {26, {55, 50, A}},
        {28, {120, 130, b.discPiece(22, 0xFFC020FF, 0xFFF080FF)}},
        {29, {148, 130, b.discPiece(22, 0xFFC020FF, 0xFFF080FF)}},
        {30, {176, 130, b.discPiece(22, 0xFFC020FF, 0xFFF080FF)}},
        {43, {500, 140, A}},
        {48, {130, 100, b.discPiece(36, 0xE8C870FF, 0x403010FF)}},
        {51, {395, 40, b.buttonPiece(90, 44, 0xC09020FF, "GOLD x2", 2)}},
        {53, {490, 40, b.buttonPiece(70, 44, 0x2060C0FF, "VIP", 3)}},
        {54, {120, 150, b.boxPiece(170, 30, 0x202020C0, 0xE8C870FF, "POWER", 2)}},
        // Top right (placed at (W, 0)).
        {39, {-160, 100, b.boxPiece(150, 40, 0x202020C0, 0xE8C870FF)}},
        {40, {-420, 100, b.boxPiece(120, 40, 0x202020C0, 0xE8C870FF)}},
        {41, {-420, 72, b.labelPiece("TIME", 2, 0xFFE080FF)}},
        {42, {-45, 45, b.buttonPiece(60, 60, 0x606060FF, "II", 4)}},
        {49, {-330, 35, b.platePiece(150, 32, 0xE8C870FF, "G")}},
        {50, {-160, 35, b.platePiece(150, 32, 0x80C0FFFF, "D")}},
    };
    // The gold and diamond plates keep their letter at the left end.
    slot(set, 0) = b.anchors(57, f0);

    // Frame 1: bars, buttons and icons, drawn at the layout's anchors.
    std::vector<std::pair<int, FramePair>> f1 = {
        {3, {0, 0, b.discPiece(60, 0x8090B0FF, 0xC0D0F0FF)}},
        {4, {0, 0, b.discPiece(60, 0xA0C0FFFF, 0xFFFFFFFF)}},
        {9, {0, 0, b.discPiece(200, 0x30406080, 0x50608080)}},
        {17, {0, 0, b.boxPiece(74, 14, 0xD03030FF, 0xFF8080FF)}},
        {18, {0, 0, b.boxPiece(74, 14, 0x3060E0FF, 0x80A0FFFF)}},
        {19, {0, 0, b.boxPiece(153, 12, 0x30C050FF, 0x80FF90FF)}},
        {20, {0, 0, b.boxPiece(80, 80, 0x806040FF, 0xFFE0C0FF, "HERO", 3)}},
        {21, {0, 0, b.boxPiece(80, 80, 0x604080FF, 0xE0C0FFFF, "HERO", 3)}},
        {25, {0, 0, b.discPiece(120, 0xA02020FF, 0xE05040FF)}},
        {26, {0, 0, b.labelPiece("ATTACK", 3, 0xFFFFFFFF)}},
        {27, {0, 0, b.discPiece(84, 0x203060FF, 0x304880FF)}},
        {28, {0, 0, b.boxPiece(380, 20, 0x202020C0, 0xFFC020FF)}},
        {29, {0, 0, b.boxPiece(376, 16, 0xFFA020FF, 0xFFE080FF)}},
        {30, {0, 0, b.buttonPiece(76, 60, 0x806020FF, "BAG+", 3)}},
        {43, {0, 0, b.boxPiece(28, 28, 0xC04040FF, 0xFFFFFFFF, "A", 3)}},
        {44, {0, 0, b.boxPiece(28, 28, 0x4040C0FF, 0xFFFFFFFF, "D", 3)}},
        {45, {0, 0, b.boxPiece(28, 28, 0x40A040FF, 0xFFFFFFFF, "S", 3)}},
        {46, {0, 0, b.boxPiece(28, 28, 0xFFFFFF40, 0xFFFFFF80)}},
        {47, {0, 0, b.boxPiece(28, 28, 0x00000000, 0xFFFFFFC0)}},
    };
    // The size is one more than the highest index, 47. Adding a piece with a higher index means
    // raising it too. Indices left out, such as 0-2, stay invisible anchors.
    slot(set, 1) = b.anchors(48, f1);

    // Frames 5 and 8: skill icons by skill row (frame 8 piece 34: the ultimate not ready).
    std::vector<FramePair> icons;
    static const uint32_t kSkillColours[4] = {0x3070D0FF, 0xD07030FF, 0x30A060FF, 0xA030C0FF};
    // One icon per hero skill row, two heroes of 17, so the position in the list is the skill row.
    // The colours repeat every four rows and the label shows the row number.
    for (int k = 0; k < 34; ++k)
        icons.push_back({0, 0, b.boxPiece(56, 56, kSkillColours[k % 4], 0xFFFFFFFF, "S" + std::to_string(k), 3)});
    slot(set, 5) = b.frame(icons);
    // The copy reuses the same icon pieces, so no icon is painted twice. The disc appended next
    // gets index 34 because exactly 34 icons come before it; changing the icon count would move
    // it.
    std::vector<FramePair> icons8 = icons;
    icons8.push_back({0, 0, b.discPiece(90, 0x30303080, 0x00000080, "", 200)});
    slot(set, 8) = b.frame(icons8);

    // Frame 6: the go arrow sliding right.
    std::vector<FramePair> arrow;
    const int arrowPiece = b.atlas.add(120, 60, [](Picture& p, int x, int y) {
        p.fillRect(x, y + 20, 70, 20, 0xFFE060FF);
        // The head is drawn in 30 one-pixel columns: the first is 60 high, the last 2, narrowing
        // by one pixel at the top and bottom per step. It starts where the 70-pixel shaft ends.
        for (int i = 0; i < 30; ++i) p.fillRect(x + 70 + i, y + i, 1, 60 - 2 * i, 0xFFE060FF);
        label(p, x + 8, y + 24, "GO", 2, 0x402000FF);
    });
    // The 15 steps are pieces of a single frame, with x running from 140 to 252 by 8.
    for (int k = 0; k < 15; ++k) arrow.push_back({-60 + 8 * k + 200, 0, arrowPiece});
    slot(set, 6) = b.frame(arrow);

    // Frame 9: item icons (75 the potion).
    std::vector<FramePair> items;
    for (int k = 0; k < 80; ++k)
        items.push_back({0, 0, b.boxPiece(44, 44, 0x505A70FF, 0xC0C8E0FF, "I" + std::to_string(k), 2)});
    // Replaces entry 75 in place, so the list keeps its 80 entries and the icons after it keep
    // their numbers.
    items[75] = {0, 0, b.atlas.add(44, 44, [](Picture& p, int x, int y) {
        p.fillRect(x + 16, y + 2, 12, 10, 0xC0C0C0FF);
        disc(p, x + 4, y + 10, 34, 0xC02030FF, 0xFF6070FF);
        label(p, x + 12, y + 20, "HP", 2, 0xFFFFFFFF);
    })};
    slot(set, 9) = b.frame(items);

    // Digit fonts: 13 the waves (12 "WAVES"), 14 numbers (13 the times sign),
    // 27 the countdown (10 the colon), 40 the tower floor, 45/47 result digits (10 the icon).
    // Frame 7 (the clock, also the hit numbers) stays the canvas's digit font.
    {
        std::vector<FramePair> waves;
        // Twelve glyphs, 0-11, put the label added next at index 12; another count would shift it.
        for (int i = 0; i < 12; ++i) waves.push_back({0, 0, b.goldDigits[static_cast<size_t>(std::min(i, 12))]});
        waves.push_back({0, 0, b.labelPiece("WAVES", 2, 0xFFE080FF)});
        slot(set, 13) = b.frame(waves);
    }
    // The thirteen glyphs fill 0-12, so the extra sign lands at index 13. At 60 percent a glyph is
    // about 10 x 14 pixels, while the sign keeps its painted size.
    slot(set, 14) = b.digitFrame(b.digits, 60, {b.labelPiece("x", 2, 0xFFFFFFFF)});
    {
        std::vector<FramePair> countdown;
        for (int i = 0; i < 10; ++i) countdown.push_back({0, 0, b.digits[static_cast<size_t>(i)]});
        countdown.push_back({0, 0, b.digits[12]});   // the colon
        slot(set, 27) = b.frame(countdown);
    }
    slot(set, 40) = b.digitFrame(b.goldDigits, 300);
    slot(set, 45) = b.digitFrame(b.digits, 100);
    slot(set, 47) = b.digitFrame(b.goldDigits, 100);
    {
        std::vector<FramePair> f45, f47;
        for (int i = 0; i < 10; ++i) {
            f45.push_back({0, 0, b.digits[static_cast<size_t>(i)]});
            f47.push_back({0, 0, b.goldDigits[static_cast<size_t>(i)]});
        }
        f45.push_back({0, 0, b.labelPiece("XP", 2, 0x80FF90FF)});
        f47.push_back({0, 0, b.discPiece(20, 0xC09020FF, 0xFFE060FF)});
        slot(set, 45) = b.frame(f45);
        slot(set, 47) = b.frame(f47);
        // 44 and 46: the rolling digits, three blurred glyphs.
        std::vector<FramePair> r44, r46;
        for (int i = 0; i < 3; ++i) {
            // The step is added to the lowest byte, the alpha: 0x60, 0x80, 0xA0. A sum above 0xFF
            // would carry into the blue byte and change the colour, which limits the number of
            // steps here and in the other glows built this way.
            r44.push_back({0, 0, b.boxPiece(14, 24, 0xFFFFFF60 + 0x20 * i, 0x00000000)});
            r46.push_back({0, 0, b.boxPiece(14, 24, 0xFFD04060 + 0x20 * i, 0x00000000)});
        }
        slot(set, 44) = b.frame(r44);
        slot(set, 46) = b.frame(r46);
    }

    // Frame 16: the ultimate's lock, pulsing; 21: the double-gold glow; 22: the waves label.
    std::vector<FramePair> lock, goldGlow;
    for (int k = 0; k < 8; ++k) {
        // The factor runs 0, 1, 2, 3, 3, 2, 1, 0, so the opacity climbs from 120 to 165 and
        // returns, and the loop closes without a jump. The eight steps are pieces of one frame,
        // not eight frames of the set.
        const int o = 120 + 15 * (k < 4 ? k : 7 - k);
        lock.push_back({0, 0, b.boxPiece(40, 34, 0x303030FF, 0xFFE060FF, "LOCK", 1, o)});
        goldGlow.push_back({0, 0, b.boxPiece(96, 50, 0xFFE06030 + 0x10 * (k < 4 ? k : 7 - k), 0xFFE060FF)});
    }
    slot(set, 16) = b.frame(lock);
    slot(set, 21) = b.frame(goldGlow);
    slot(set, 22) = b.anchors(2, {{1, {0, 0, b.labelPiece("WAVE", 2, 0xFFE080FF)}}});

    // Frames 52 and 55: the enchant statuses (fire, ice, thunder) and their running glow.
    slot(set, 52) = b.frame({{60, -330, b.labelPiece("FIRE", 2, 0xFF8040FF)},
                             {60, -330, b.labelPiece("ICE", 2, 0x80C0FFFF)},
                             {60, -330, b.labelPiece("BOLT", 2, 0xFFFF80FF)}});
    std::vector<FramePair> fx;
    // The rim's alpha climbs from 0x20 to 0x90 over the eight pieces and then starts over, without
    // a way back down.
    for (int k = 0; k < 8; ++k) fx.push_back({0, 0, b.discPiece(80, 0x40FFFF20 + 0x10 * k, 0x00000000)});
    slot(set, 55) = b.frame(fx);

    // ---- the result panels, placed at (W, H/2) ----
    const int panel = b.boxPiece(540, 440, 0x20180CF0, 0xE8C870FF);
    const int title = b.labelPiece("STAGE CLEAR", 5, 0xFFE080FF);
    slot(set, 41) = b.anchors(10, {{0, {-300, 0, panel}}, {4, {-300, -185, title}},
                                   {1, {-300, -120, A}}, {2, {-440, -110, A}}, {3, {-300, -20, A}},
                                   {7, {-505, 50, A}}, {9, {-505, 80, A}}});
    // Entries 4-7 are two buttons with their captions at x -420 and -180; entries 8 and 9 are a
    // single button and caption at -300, midway between them and in line with the panel of frame
    // 41. Entry 0 stays an anchor.
    slot(set, 42) = b.anchors(13, {
        {1, {0, 0, b.discPiece(120, 0xFFE06060, 0xFFFFA040)}},
        {2, {0, 0, b.discPiece(100, 0x40306080, 0x60508080)}},
        {3, {0, 40, b.boxPiece(90, 12, 0x806040FF, 0xE8C870FF)}},
        {4, {-420, 120, b.buttonPiece(120, 56, 0x2080C0FF, "VIDEO x2", 2)}},
        {5, {-180, 120, b.buttonPiece(120, 56, 0x30A040FF, "COLLECT", 2)}},
        {6, {-420, 86, b.labelPiece("DOUBLE", 2, 0xFFFFFFFF)}},
        {7, {-180, 86, b.labelPiece("TAKE", 2, 0xFFFFFFFF)}},
        {8, {-300, 120, b.buttonPiece(130, 56, 0x30A040FF, "COLLECT", 3)}},
        {9, {-300, 86, b.labelPiece("TAKE", 2, 0xFFFFFFFF)}},
        {10, {-220, 96, b.labelPiece("x2", 4, 0xFFE060FF)}},
        {11, {0, 0, b.boxPiece(54, 54, 0x404040C0, 0xC0C0C0FF)}},
        {12, {0, 0, b.boxPiece(54, 54, 0x404060C0, 0xC0C0FFFF)}}});
    const int menuPanel = b.boxPiece(520, 200, 0x20180CF0, 0xE8C870FF, "WHAT NEXT?", 4);
    slot(set, 43) = b.anchors(4, {{0, {-300, -40, menuPanel}},
                                  {1, {-450, 30, b.buttonPiece(130, 70, 0x806020FF, "TOWN", 3)}},
                                  {2, {-300, 30, b.buttonPiece(130, 70, 0x2080C0FF, "AGAIN", 3)}},
                                  {3, {-150, 30, b.buttonPiece(130, 70, 0x30A040FF, "NEXT", 3)}}});
    // Uses the same panel piece as frame 43, so a change to its size or text shows in both.
    slot(set, 48) = b.anchors(2, {{0, {-300, -40, menuPanel}},
                                  {1, {-300, 30, b.buttonPiece(130, 70, 0x806020FF, "TOWN", 3)}}});
    const int challengePanel = b.boxPiece(540, 440, 0x0C1820F0, 0x80C0FFFF);
    slot(set, 49) = b.anchors(3, {{0, {-300, 0, challengePanel}}, {1, {-300, -120, A}}, {2, {-440, -110, A}}});
    std::vector<std::pair<int, FramePair>> tower = {{0, {-300, 0, challengePanel}}};
    // Adds anchors 11-14 at x -480, -400, -320 and -240. The indices between the panel and these
    // stay invisible.
    for (int k = 0; k < 4; ++k) tower.push_back({11 + k, {-480 + 80 * k, 140, A}});
    slot(set, 50) = b.anchors(15, tower);
    slot(set, 61) = b.anchors(3, {{2, {0, 200, A}}});
    // Has to come after the last piece of the set, because the page list grows while pieces are
    // added. The list may name pages that other sets share.
    usePictures(set, b.atlas.ids());
    // The digit glyphs are cut from pictures outside the atlas, so the page list does not cover
    // them.
    usePictures(set, {kDigitPicture, kGoldDigitPicture});
}

// ---- UI set 48: the town ----

void addTownSet(Builder& b) {
    UiSet& set = b.pack().uiSets[48];
    // Frame 0: the menu button (placed at (W, H/2 - 80)); pieces 1 and 2 its rim and label.
    slot(set, 0) = b.frame({{-60, 0, b.discPiece(80, 0x806020FF, 0xB08030FF)},
                            {-60, 0, b.atlas.add(80, 80, [](Picture& p, int x, int y) { p.frameRect(x, y, 80, 80, 0xFFE080FF); })},
                            {-60, 0, b.labelPiece("MENU", 3, 0xFFFFFFFF)}});
    // Frame 3: the open bar with its eight entries (anchors 5-12).
    static const char* kEntries[8] = {"STATUS", "BAG", "SKILL", "PET", "FORGE", "ENCHANT", "CLOSE", "OPTION"};
    // Entries 0-4 in a row leftwards of the menu button, 5-7 in a second row below.
    auto entryPoint = [](int i) { return i < 5 ? FramePair{-500 + 80 * i, 0, 0} : FramePair{-500 + 80 * (i - 5), 80, 0}; };
    const int bar = b.boxPiece(420, 170, 0x201810E8, 0xE8C870FF);
    std::vector<std::pair<int, FramePair>> open = {{0, {-340, 40, bar}}};
    std::vector<int> entries;
    for (int i = 0; i < 8; ++i) {
        entries.push_back(b.buttonPiece(72, 66, 0x405080FF, kEntries[i], 2));
        // The point comes back with piece 0, which must be replaced before use. Entry 4 sits at
        // (-180, 0), entry 5 starts the second row at (-500, 80), and entry i is stored at index 5
        // + i.
        FramePair e = entryPoint(i);
        e.piece = entries.back();
        open.push_back({5 + i, e});
    }
    slot(set, 3) = b.anchors(13, open);
    // Frames 1-2 opening and 4-5 closing: the bar part way out.
    for (int f : {1, 2, 4, 5}) {
        // Frames 1 and 5 show three entries and frames 2 and 4 show six, so closing mirrors
        // opening around the full frame 3.
        const int shown = (f == 1 || f == 5) ? 3 : 6;
        // The bar is 50 wide per shown entry and moves right as it gets shorter: three entries
        // give 150 at x -190, six give 300 at -280. Entries follow from index 1 here, so the
        // indices 5-12 of the open bar do not apply to these frames.
        std::vector<FramePair> part = {{-340 + 30 * (8 - shown), 40, b.boxPiece(50 * shown, 170, 0x201810C0, 0xE8C870FF)}};
        for (int i = 8 - shown; i < 8; ++i) {
            FramePair e = entryPoint(i);
            e.piece = entries[static_cast<size_t>(i)];
            part.push_back(e);
        }
        slot(set, f) = b.frame(part);
    }
    // Frame 6: the corner buttons at (W, H); the money plates at (W, 0).
    slot(set, 6) = b.anchors(17, {
        {3, {-110, -110, b.buttonPiece(140, 80, 0x8040A0FF, "STORY", 4)}},
        {14, {-110, -40, b.labelPiece("STAGES", 2, 0xFFE080FF)}},
        {4, {-260, -110, b.buttonPiece(140, 80, 0xA04040FF, "CHALLENGE", 2)}},
        {16, {-410, -110, b.buttonPiece(140, 80, 0x406040FF, "EVENTS", 3)}},
        {5, {-60, -220, b.buttonPiece(86, 86, 0xC08020FF, "SIGN", 3)}},
        {6, {-60, -320, b.buttonPiece(80, 80, 0x2070A0FF, "TASKS", 2)}},
        {7, {-160, -320, b.buttonPiece(80, 40, 0x606060FF, "OPTION", 2)}},
        {15, {-160, -220, b.buttonPiece(86, 86, 0x607080FF, "MAIL", 3)}},
        {9, {-160, 95, b.platePiece(150, 32, 0x80C0FFFF, "D")}},
        {11, {-330, 95, b.platePiece(150, 32, 0xE8C870FF, "G")}}});
    // Frame 7: the red dot, pulsing.
    std::vector<FramePair> dot;
    // The diameter runs 18, 20, 22, 24, 22, 20, 18 over seven pieces of one frame.
    for (int k = 0; k < 7; ++k) dot.push_back({0, 0, b.discPiece(18 + (k < 4 ? k : 6 - k) * 2, 0xFF2020FF, 0xFF8080FF)});
    slot(set, 7) = b.frame(dot);
    // Frames 8 and 9: a sparkle over the story button and its glow (at (W, H)).
    std::vector<FramePair> sparkle, glow;
    for (int k = 0; k < 8; ++k) sparkle.push_back({-160 + 15 * k, -150, b.discPiece(10, 0xFFFFFFC0, 0xFFFFFFFF)});
    slot(set, 8) = b.frame(sparkle);
    // The box is 16 pixels wider and higher than the story button and uses the same offset, so
    // moving that button in frame 6 means moving the glow too. Its alpha runs from 0x10 to 0x28
    // and back.
    for (int k = 0; k < 8; ++k)
        glow.push_back({-110, -110, b.boxPiece(156, 96, 0xFFFF8010 + 0x08 * (k < 4 ? k : 7 - k), 0xFFFF80C0)});
    slot(set, 9) = b.frame(glow);
    // Frame 10: the top bar (store, gacha, video, online reward, talents).
    static const char* kTop[5] = {"STORE", "GACHA", "VIDEO", "ONLINE", "TALENT"};
    std::vector<FramePair> top;
    for (int i = 0; i < 5; ++i) top.push_back({-80 + 80 * i, 60, b.buttonPiece(70, 70, 0x304060FF, kTop[i], 2)});
    slot(set, 10) = b.frame(top);
    // Frame 12: the bands along the bottom and the top.
    slot(set, 12) = b.frame({{0, -25, b.boxPiece(1000, 50, 0x000000FF, 0x000000FF)},
                             {0, 25, b.boxPiece(1000, 50, 0x000000FF, 0x000000FF)}});
    usePictures(set, b.atlas.ids());
}

// ---- UI set 60: the screens' backgrounds; 59 frame 1 ----

void addScreenSets(Builder& b) {
    UiSet& set = b.pack().uiSets[60];
    static const char* kScreens[7] = {"STATUS", "BAG", "SKILLS", "TASKS", "PETS", "CRAFTING", "SCREEN"};
    static const uint32_t kTints[7] = {0x203048F0, 0x302820F0, 0x202848F0, 0x283020F0, 0x302030F0, 0x302818F0,
                                       0x202020F0};
    for (int f = 0; f < 7; ++f)
        slot(set, f) = b.frame({{0, 0, b.boxPiece(800, 450, kTints[f], 0xE8C870FF)},
                                {0, -190, b.labelPiece(kScreens[f], 5, 0xFFE080FF)}});
    // Lengthens the sequence well past the seven screens; entries in between repeat the first
    // screen until the assignments below replace some of them.
    slot(set, 90) = b.frame({{0, 0, b.boxPiece(760, 420, 0x181818F0, 0xC0C0C0FF)}});
    slot(set, 91) = b.frame({{0, 0, b.buttonPiece(64, 64, 0xA03030FF, "X", 5)}});
    // Frame 46: battle-pet icons; 41: pet icons and (34) the pet frame; 33: rarity borders.
    std::vector<FramePair> pets, petIcons, rarity;
    for (int k = 0; k < 40; ++k) pets.push_back({0, 0, b.discPiece(40, 0x40A080FF, 0x80E0C0FF, "P" + std::to_string(k))});
    slot(set, 46) = b.frame(pets);
    // Reuses the disc pieces of frame 46 except at index 34, where an empty border is painted, so
    // the two frames share their numbering.
    for (int k = 0; k < 40; ++k) petIcons.push_back({0, 0, k == 34 ? b.atlas.add(54, 54, [](Picture& p, int x, int y) {
                                                                         p.frameRect(x, y, 54, 54, 0xE8C870FF);
                                                                     })
                                                                   : pets[static_cast<size_t>(k)].piece});
    slot(set, 41) = b.frame(petIcons);
    static const uint32_t kRarity[5] = {0xC0C0C0FF, 0x40C040FF, 0x4080FFFF, 0xC040FFFF, 0xFFA020FF};
    for (int k = 0; k < 5; ++k)
        rarity.push_back({0, 0, b.atlas.add(54, 54, [k](Picture& p, int x, int y) {
            // Two nested one-pixel rims make a border two pixels thick; the middle is left
            // transparent.
            p.frameRect(x, y, 54, 54, kRarity[k]);
            p.frameRect(x + 1, y + 1, 52, 52, kRarity[k]);
        })});
    slot(set, 33) = b.frame(rarity);
    // Frame 52: grade stamps, pieces 6-9 (S, A, B, C).
    std::vector<std::pair<int, FramePair>> stamps;
    static const char* kGrades[4] = {"S", "A", "B", "C"};
    for (int k = 0; k < 4; ++k) stamps.push_back({6 + k, {0, 0, b.discPiece(90, 0xC02020E0, 0xFF4040E0, kGrades[k])}});
    slot(set, 52) = b.anchors(10, stamps);
    // Frame 51: the tower's two equipment drops.
    slot(set, 51) = b.anchors(18, {{16, {-380, 140, b.anchorPiece}}, {17, {-300, 140, b.anchorPiece}}});
    usePictures(set, b.atlas.ids());

    // Just entry 1 is set. If the sequence was empty, entry 0 is filled with frame number 0.
    UiSet& stage = b.pack().uiSets[59];
    slot(stage, 1) = b.frame({{0, 0, b.boxPiece(800, 450, 0x183020F0, 0xE8C870FF)},
                              {0, -190, b.labelPiece("STAGES", 5, 0xFFE080FF)}});
    usePictures(stage, b.atlas.ids());
}

// ---- the effect sets ----

// A set of n frames, each from a painter given the frame index.
void effectSet(Builder& b, int id, int n, const std::function<std::vector<FramePair>(int)>& frameOf) {
    UiSet& set = b.pack().uiSets[static_cast<size_t>(id)];
    // Here a step of the animation is a frame of its own. The painter is called at once, so
    // callers may capture local variables by reference. Entries from n onwards keep what they
    // held.
    for (int f = 0; f < n; ++f) slot(set, f) = b.frame(frameOf(f));
    usePictures(set, b.atlas.ids());
}

void addEffectSets(Builder& b) {
    // 1: the boss warning, a banner that pulses.
    const int warning = b.boxPiece(460, 80, 0x800000E0, 0xFF4040FF, "WARNING BOSS", 5);
    // One banner piece serves all 31 frames, shifted to x -2 on even frames and 2 on odd ones.
    effectSet(b, 1, 31, [&](int f) { return std::vector<FramePair>{{(f % 2) * 4 - 2, 0, warning}}; });
    // 17: frame 3 the burst bar's glow, frame 4 the bag button's glow.
    {
        UiSet& set = b.pack().uiSets[17];
        std::vector<FramePair> burst, bag;
        for (int k = 0; k < 4; ++k) {
            burst.push_back({0, 0, b.boxPiece(390, 28, 0xFFC02020 + 0x18 * k, 0xFFE08080)});
            bag.push_back({0, 0, b.boxPiece(84, 68, 0xFFE06010 + 0x10 * k, 0xFFE080A0)});
        }
        slot(set, 3) = b.frame(burst);
        slot(set, 4) = b.frame(bag);
        usePictures(set, b.atlas.ids());
    }
    // 23: the critical flash, one piece in each corner's quarter.
    std::vector<int> flash;
    // The alpha falls from 0x60 to 0x30, so the flash fades over its four frames; each frame
    // repeats its one piece in the four quarters.
    for (int k = 0; k < 4; ++k) flash.push_back(b.boxPiece(160, 160, 0xFF202060 - 0x10 * k, 0x00000000));
    effectSet(b, 23, 4, [&](int f) {
        const int p = flash[static_cast<size_t>(f)];
        return std::vector<FramePair>{{80, 80, p}, {-80, 80, p}, {80, -80, p}, {-80, -80, p}};
    });
    // 26: the burst-ready glow; 33: the attack press; 50: the ultimate-ready ring.
    std::vector<int> glow, press, ring;
    for (int k = 0; k < 8; ++k) glow.push_back(b.discPiece(96 + 4 * (k < 4 ? k : 7 - k), 0xFFE06060, 0x00000000));
    for (int k = 0; k < 4; ++k) press.push_back(b.discPiece(120 + 8 * k, 0xFFFFFF90 - 0x20 * k, 0xFFFFFF30));
    // The size grows from 100 to 110 over six pieces, then restarts at 100 and reaches 108.
    for (int k = 0; k < 11; ++k) ring.push_back(b.discPiece(100 + 2 * (k % 6), 0xC060FF80, 0x00000000));
    // The frame count must not exceed the number of pieces prepared above, since the frame index
    // goes straight into the list. This applies to the attack press and the ring as well.
    effectSet(b, 26, 8, [&](int f) { return std::vector<FramePair>{{0, 0, glow[static_cast<size_t>(f)]}}; });
    effectSet(b, 33, 4, [&](int f) { return std::vector<FramePair>{{0, 0, press[static_cast<size_t>(f)]}}; });
    effectSet(b, 50, 11, [&](int f) { return std::vector<FramePair>{{0, 0, ring[static_cast<size_t>(f)]}}; });
    // 37: the boss kill banner.
    const int killed = b.boxPiece(520, 100, 0x402000E0, 0xFFE060FF, "BOSS DEFEATED", 6);
    effectSet(b, 37, 4, [&](int f) { return std::vector<FramePair>{{0, -20 + 5 * f, killed}}; });
    // 38: frame 3 piece 0, the tutorial hand (the set is the guide's own; only frame 3 is set here).
    {
        UiSet& set = b.pack().uiSets[38];
        slot(set, 3) = b.frame({{0, 0, b.atlas.add(40, 56, [](Picture& p, int x, int y) {
            p.fillRect(x + 14, y, 12, 30, 0xFFE0C0FF);
            p.fillRect(x + 4, y + 24, 32, 30, 0xFFE0C0FF);
            p.frameRect(x + 4, y, 32, 54, 0x604020FF);
        })}});
        usePictures(set, b.atlas.ids());
    }
    // 44: the tower's floor banner; frame 7 anchor 1 places the floor number.
    const int floorBanner = b.boxPiece(500, 90, 0x203060E0, 0x80C0FFFF, "FLOOR", 6);
    effectSet(b, 44, 22, [&](int f) {
        // The banner slides from x -80 to 0 in the first eight steps and rests there from frame 8
        // on. The anchor is repeated in all frames at index 1 and does not slide with it.
        return std::vector<FramePair>{{-80 + std::min(f, 8) * 10, 0, floorBanner}, {-150, -10, b.anchorPiece}};
    });
    // 47: new record; 51: the result panel's background loop; 52: the pet reveal.
    const int record = b.labelPiece("NEW RECORD!", 4, 0xFFE060FF);
    effectSet(b, 47, 10, [&](int f) { return std::vector<FramePair>{{0, -60 - (f % 5) * 2, record}}; });
    std::vector<int> rays;
    for (int k = 0; k < 23; ++k) rays.push_back(b.boxPiece(300, 6, 0xFFE06020 + k * 2, 0x00000000, "", 3, 255));
    effectSet(b, 51, 23, [&](int f) {
        // The bar moves down 7 pixels per frame and wraps within a band of 80: frame 11 is at y
        // 37, frame 12 at -36.
        return std::vector<FramePair>{{0, -40 + (f * 7) % 80, rays[static_cast<size_t>(f)]}};
    });
    std::vector<int> reveal;
    // The disc grows from 20 to 92 pixels while its rim's alpha climbs from 0x40 to 0xD0, which
    // still fits in the byte.
    for (int k = 0; k < 10; ++k) reveal.push_back(b.discPiece(20 + 8 * k, 0xFFFFFF40 + 0x10 * k, 0xFFFFFF20));
    effectSet(b, 52, 10, [&](int f) { return std::vector<FramePair>{{0, 0, reveal[static_cast<size_t>(f)]}}; });
}

}  // namespace

// Stage row 0, the first stage: where it starts (for playing it again) and what it pays.
void addFirstStageRow(DemoPack& demo) {
    if (demo.pack.tables.size() <= static_cast<size_t>(DS_STAGE)) return;
    content::DataTable& stages = demo.pack.tables[DS_STAGE];
    // Cell 23 is the highest one written, hence the 24. The function fills in an existing row and
    // does not create one, so the stage table has to be built before; otherwise it returns without
    // a change.
    if (stages.rows.empty() || stages.rows[0].size() < 24) return;
    std::vector<content::TableCell>& row = stages.rows[0];
    row[1] = kDemoFirstMap;
    row[2] = kDemoFirstCol;
    row[3] = kDemoFirstRow;
    row[14] = 1;     // facing right
    row[9] = 120;    // experience
    row[10] = 250;   // gold
    row[23] = 0;     // the pet whose souls it pays
}

// The order of the four set functions fixes which pieces land on which page. The Builder is a
// local, so the last page is saved on return; callers can rely on the picture files only after
// that.
void addHudContent(DemoPack& demo) {
    addFirstStageRow(demo);
    Builder b(demo);
    addHudSet(b);
    addTownSet(b);
    addScreenSets(b);
    addEffectSets(b);
}
