// Screen sets of the gacha (36, 53-57, frame 2 of 17), the suit store and the
// money places (14), the seven-day sign-in (27) and the leaderboard (61); the
// "star_bomb.plist" burst and its texture; the gamble table, the store's
// equipment and set rows and the sign-in's two pets.
//
// Every frame is laid out around the centre of the 854 x 480 screen; pairs
// that are only anchor points use the marker piece, which is never drawn.
// Pair k of a frame is its anchor k.
#include "demopack/GachaStoreScreens.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"

using content::DataTable;
using content::FramePair;
using content::Picture;
using content::TableCell;
using content::UiSet;

namespace {

// Piece 0,0,8,8 of this picture is the marker that `at` puts in a pair. Such a pair still takes up
// an index in its frame, which keeps the later anchors at their fixed numbers.
constexpr int kMarker = 207;
// Each number serves twice: pieces and sets refer to the atlas by it, and the PNG is saved under
// it, as in "480.png".
constexpr int kGachaPic = 480, kScreensPic = 481;   // two atlases: textures stay within 2048 pixels
// Colours are packed as red, green, blue, alpha from the high byte down. The gradients below rely
// on this when they add to or subtract from single bytes.
constexpr uint32_t kParchment = 0xEEDDBBFF, kEdge = 0x885533FF, kDark = 0x553322FF, kGold = 0xDDAA44FF;
constexpr uint32_t kRed = 0xCC3333FF, kBlue = 0x3366CCFF, kGreen = 0x44AA55FF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kPurple = 0x9944CCFF, kGrey = 0x888888FF, kCyan = 0x55CCEEFF;

// A shelf packer: regions go left to right, and a row is as tall as its tallest region, with 2
// pixels between neighbours. `pack` and `picture` must be set before the first region is added.
// Height is not checked while packing; addGachaStoreScreens compares it once at the end.
struct Atlas {
    Picture pic{2048, 2048, 0x00000000};
    int x = 0, y = 0, shelf = 0;
    content::ContentPack* pack = nullptr;
    int picture = kGachaPic;
    int box(int w, int h, uint32_t fill, uint32_t edge) {
        // In the gacha atlas the panel, close button, four buttons and 700-wide shelf bring x to
        // 2004. The 160-wide plate would end at 2164, past 2048, so it starts a new row at y = 0 +
        // 440 + 2 = 442.
        if (x + w > pic.width()) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        pic.fillRect(x, y, w, h, edge);
        // The border takes 3 pixels on each side, so a region 6 pixels wide or less has no room
        // for a fill and stays all edge colour. The narrowest card slivers come out this way.
        if (w > 6 && h > 6) pic.fillRect(x + 3, y + 3, w - 6, h - 6, fill);
        const int piece = pack->addPiece({picture, x, y, w, h});
        x += w + 2;
        shelf = std::max(shelf, h);
        return piece;
    }
    // Packs like `box`, but draws three nested rectangles, each one pixel further in, and leaves
    // the middle as it was. The picture starts fully transparent, so whatever is behind the ring
    // shows through.
    int outline(int w, int h, uint32_t edge) {
        if (x + w > pic.width()) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        for (int t = 0; t < 3; ++t) pic.frameRect(x + t, y + t, w - 2 * t, h - 2 * t, edge);
        const int piece = pack->addPiece({picture, x, y, w, h});
        x += w + 2;
        shelf = std::max(shelf, h);
        return piece;
    }
};

// What the builders below share: the pack that receives frames, the atlas that receives drawings,
// and the marker piece. It holds references, so the pack and the atlas must outlive it. A piece
// has to be drawn before the frame that names it, because frames store piece numbers.
struct Sets {
    content::ContentPack& pack;
    Atlas& a;
    int marker;
    FramePair at(int x, int y) const { return {x, y, marker}; }
    int frame(const std::vector<FramePair>& pairs) { return pack.addFrame(pairs); }
    // The order of `frames` gives the numbers by which the set's frames are known: position 2 in
    // the list is frame 2 of the set, whatever number the pack gave it. Pack frame numbers are
    // narrowed to 16 bits and must not exceed 32767.
    UiSet set(const std::vector<int>& frames) const {
        UiSet s;
        s.pictures = {static_cast<int16_t>(a.picture)};
        for (int f : frames) s.sequence.push_back(static_cast<int16_t>(f));
        return s;
    }
};

// ---- the gacha: set 36 ----
UiSet gachaSet(Sets& s) {
    Atlas& a = s.a;
    const int panel = a.box(800, 440, kParchment, kEdge);
    const int close = a.box(50, 50, kRed, kDark);
    const uint32_t buttonColours[4] = {kGold, 0xEEBB22FF, kCyan, 0x3388CCFF};
    int button[4];
    for (int i = 0; i < 4; ++i) button[i] = a.box(110, 60, buttonColours[i], kDark);
    const int shelf = a.box(700, 8, kEdge, kEdge);
    const int plate = a.box(160, 24, 0xE4D2AAFF, kEdge);
    const int ok = a.box(180, 70, kGreen, kDark);
    const int goldChest = a.box(150, 120, kGold, kDark), diamondChest = a.box(150, 120, kCyan, kDark);
    const int freeMark = a.box(60, 26, kGreen, kWhite);
    const int oddTag = a.box(90, 24, kPurple, kWhite), evenTag = a.box(90, 24, kBlue, kWhite);
    // The columns come in two pairs centred on the chests: -300 and -140 average -220, and 140 and
    // 300 average 220.
    const int x[4] = {-300, -140, 140, 300};

    std::vector<FramePair> f0 = {{0, 0, panel}};   // 0 the panel
    // Six markers fill indices 1 to 6 so that the close button lands on 7.
    for (int k = 1; k <= 6; ++k) f0.push_back(s.at(0, 0));
    f0.push_back({360, -185, close});               // 7 close
    std::vector<FramePair> f1 = {s.at(-220, -40), s.at(220, -40)};   // 0, 1 the chests
    for (int i = 0; i < 4; ++i) f1.push_back(s.at(x[i], 122));      // 2-5 prices
    for (int i = 0; i < 4; ++i) f1.push_back({x[i], 180, button[i]});   // 6-9 draw buttons
    f1.push_back({0, 55, shelf});
    f1.push_back({0, -190, plate});
    std::vector<FramePair> f2 = {{0, 195, ok}, s.at(0, 0)};          // 0 OK
    // Two rows of five, 150 pixels apart. Card k = 7 has column 2 and the second row, so it sits
    // at (0, 40) and becomes pair 9.
    for (int k = 0; k < 10; ++k) f2.push_back(s.at(-300 + 150 * (k % 5), k < 5 ? -130 : 40));   // 2-11 cards
    const std::vector<FramePair> f3 = {s.at(0, -30), s.at(0, 0), s.at(0, -30)};   // 0 halo, 2 the prize
    const std::vector<FramePair> f4 = {{-220, -40, goldChest}, {220, -40, diamondChest}};
    const std::vector<FramePair> f5 = {{-140, 92, evenTag}, {-140, 92, oddTag}, {0, 0, freeMark}};
    return s.set({s.frame(f0), s.frame(f1), s.frame(f2), s.frame(f3), s.frame(f4), s.frame(f5)});
}

// Cards turning over (sets 53 rare, 54 common): frames 0-19 and 20-39 narrow
// to a sliver and open again, frame 19 (and 39, 40) the card face up.
UiSet cardSet(Sets& s, uint32_t face) {
    std::vector<int> frames;
    int pieces[20];
    for (int j = 0; j < 20; ++j) {
        // Integer arithmetic gives 99 at j = 0, 11 at j = 8 and 0 at j = 9, which the lower limit
        // raises to 6. From there the width grows back to 110 at j = 19. The colour changes to the
        // face at j = 10, just after the narrowest point, so the swap is hardly seen.
        const int w = std::max(6, 110 * std::abs(j - 9) / 10);
        pieces[j] = s.a.box(j == 19 ? 110 : w, 150, j >= 10 ? face : 0x775533FF, kDark);
    }
    // Twenty pieces serve 41 frames. Frame 27 reuses piece 7, which is 22 wide, and frame 40 holds
    // the last piece instead of wrapping to piece 0.
    for (int j = 0; j <= 40; ++j) frames.push_back(s.frame({{0, 0, pieces[j >= 40 ? 19 : j % 20]}}));
    return s.set(frames);
}

// The halo behind a shown prize (set 55): 20 frames.
UiSet haloSet(Sets& s) {
    std::vector<int> frames;
    for (int j = 0; j < 20; ++j) {
        // The side grows from 160 to 196 at j = 9, stays there for j = 10 and shrinks back to 160
        // at j = 19, so a repeat starts at the size where it ended.
        const int size = 160 + 4 * (j < 10 ? j : 19 - j);
        frames.push_back(s.frame({{0, 0, s.a.outline(size, size, 0xFFEE88FF)}}));
    }
    return s.set(frames);
}

// A chest opening (sets 56 gold, 57 diamonds): 27 frames, the lid rising.
UiSet chestSet(Sets& s, uint32_t colour) {
    const int body = s.a.box(150, 80, colour, kDark);
    int lids[9];
    // Each step takes 16 from green and 16 from blue. After eight steps green is 0x74 and blue
    // 0x40, so neither byte borrows from its neighbour.
    for (int j = 0; j < 9; ++j) lids[j] = s.a.box(150, 40, 0xFFF4C0FF - 0x00101000 * j, kDark);
    std::vector<int> frames;
    // Each lid shade lasts three frames while the lid moves up 4 pixels per frame, from -40 to
    // -144. Frame 26 uses lid 8, the last one.
    for (int j = 0; j < 27; ++j) frames.push_back(s.frame({{0, 20, body}, {0, -40 - 4 * j, lids[j / 3]}}));
    return s.set(frames);
}

// ---- the suit store and the money places: set 14 ----
UiSet storeSet(Sets& s) {
    Atlas& a = s.a;
    const int panel = a.box(820, 460, kParchment, kEdge);
    const int close = a.box(50, 50, kRed, kDark);
    const int tab = a.box(140, 50, kGold, kDark);
    const int buy = a.box(90, 40, kGreen, kDark);
    const int slot = a.box(64, 64, 0xCCBB99FF, kEdge);
    const int plinth = a.box(200, 24, 0x998877FF, kDark);
    const int moneyBar = a.box(180, 30, 0xE4D2AAFF, kEdge);
    const int coin = a.box(22, 22, kGold, kDark), gem = a.box(22, 22, kCyan, kDark);
    const int valueIcon[3] = {a.box(18, 18, kRed, kDark), a.box(18, 18, kBlue, kDark), a.box(18, 18, kGreen, kDark)};
    const int cols[3] = {-40, 140, 320}, rows[2] = {-165, 25};
    // Turns item 0 to 5 into a cell of the 3 by 2 grid plus an offset. Item 4 is column 1, row 1,
    // so place(4, 0, 55) is (140, 80).
    auto place = [&](int i, int dx, int dy) { return s.at(cols[i % 3] + dx, rows[i / 3] + dy); };

    std::vector<FramePair> f0;
    for (int k = 0; k < 10; ++k) f0.push_back(s.at(0, 0));
    f0[2] = s.at(385, -205);    // back
    f0[9] = s.at(-300, -205);   // the suit page's tab
    // Sized in advance because the indices are fixed: six blocks of six run from 23 to 58, one
    // entry per item. Item 4's buy button is therefore pair 33. Entries not set below stay markers
    // at the centre.
    std::vector<FramePair> f1(64, s.at(0, 0));
    f1[0] = {0, 0, panel};
    f1[4] = s.at(-135, -205);   // gold
    f1[6] = s.at(75, -205);     // diamonds
    f1[22] = s.at(-290, 170);   // the hero preview
    for (int i = 0; i < 6; ++i) {
        f1[23 + i] = place(i, 0, 10);                          // icons
        f1[29 + i] = {cols[i % 3], rows[i / 3] + 145, buy};   // buy buttons
        f1[35 + i] = place(i, 10, 118);                        // prices
        f1[41 + i] = place(i, 0, 55);                          // names
        f1[47 + i] = place(i, 10, 75);                         // main values
        f1[53 + i] = place(i, 0, 95);                          // "4 random status"
    }
    f1[59] = {385, -205, close};
    f1[60] = {-300, -205, tab};
    f1[61] = {-140, -205, moneyBar};
    f1[62] = {70, -205, moneyBar};
    f1[63] = {-290, 180, plinth};
    // These are appended after index 63, so the coin and the gem that follow become 70 and 71.
    // Inserting anything before them would shift those numbers.
    for (int i = 0; i < 6; ++i) f1.push_back({cols[i % 3], rows[i / 3] + 10, slot});   // 64-69 slots
    f1.push_back({-160, -205, coin});
    f1.push_back({50, -205, gem});
    std::vector<FramePair> f4 = {s.at(400, 0), s.at(-400, 0)};
    // The marker at index 3 keeps the gem at index 4.
    std::vector<FramePair> f8 = {{0, 0, valueIcon[0]}, {0, 0, valueIcon[1]}, {0, 0, valueIcon[2]}, s.at(0, 0),
                                 {0, 0, gem}};
    std::vector<FramePair> next, prev;
    // All eight steps become pairs of one frame, not eight frames. The offset runs 0, 2, 4, 6, 8,
    // 6, 4, 2 and then meets its start again, and `prev` mirrors it with the same pieces. Green
    // drops by 16 per step, from 0xCC to 0x5C.
    for (int j = 0; j < 8; ++j) {
        const int piece = a.box(30, 100, 0xFFCC00FF - 0x00100000 * j, kDark);
        next.push_back({400 + (j < 4 ? j : 8 - j) * 2, 0, piece});
        prev.push_back({-400 - (j < 4 ? j : 8 - j) * 2, 0, piece});
    }
    // Set 14 is shared: only the store's frames are replaced.
    UiSet set = s.pack.uiSets[14];
    // Makes indices up to 10 writable. Missing entries repeat the last frame already there, or 0
    // if the set was empty; a longer sequence keeps its length.
    if (set.sequence.size() < 11) set.sequence.resize(11, set.sequence.empty() ? 0 : set.sequence.back());
    const std::pair<int, const std::vector<FramePair>*> mine[] = {{0, &f0}, {1, &f1},   {4, &f4},
                                                                  {8, &f8}, {9, &next}, {10, &prev}};
    // Only the listed positions change; 2, 3, 5, 6 and 7 keep what they held or the padding.
    for (const auto& [index, pairs] : mine) set.sequence[index] = static_cast<int16_t>(s.frame(*pairs));
    // The set keeps its earlier pictures for the frames left in place, and the atlas is added only
    // if it is not listed yet.
    if (std::find(set.pictures.begin(), set.pictures.end(), s.a.picture) == set.pictures.end())
        set.pictures.push_back(static_cast<int16_t>(s.a.picture));
    return set;
}

// ---- the seven-day sign-in: set 27 ----
UiSet signInSet(Sets& s) {
    Atlas& a = s.a;
    const int panel = a.box(810, 320, kParchment, kEdge);
    const int close = a.box(50, 50, kRed, kDark);
    const uint32_t dayColours[7] = {kGold, kCyan, kPurple, 0xDD8833FF, 0x66BB44FF, 0x4488DDFF, 0xEE4466FF};
    std::vector<FramePair> f0 = {{0, 0, panel}, s.at(0, 0), {370, -130, close}, s.at(0, 0)};
    // The days are pairs 4 to 10, from x = -336 to 336. A step of 112 with 96-wide boxes leaves
    // gaps of 16 pixels.
    for (int i = 0; i < 7; ++i) f0.push_back({-336 + 112 * i, 15, a.box(96, 126, dayColours[i], kDark)});
    // The outline is 8 pixels larger each way than a 96 x 126 day box, enough to surround it.
    const std::vector<FramePair> f1 = {{0, 0, a.outline(104, 134, kEdge)}, {25, 40, a.box(40, 40, kGreen, kWhite)}};
    std::vector<FramePair> f2;
    // One frame with eleven pairs: the width goes from 104 to 114 at j = 5 and back to 104 at j =
    // 10, while the height stays 134.
    for (int j = 0; j < 11; ++j) f2.push_back({0, 0, a.outline(104 + 2 * (j < 6 ? j : 10 - j), 134, 0xFFEE00FF)});
    return s.set({s.frame(f0), s.frame(f1), s.frame(f2)});
}

// ---- the leaderboard: set 61 ----
UiSet rankingSet(Sets& s) {
    Atlas& a = s.a;
    const int panel = a.box(800, 440, kParchment, kEdge);
    const int close = a.box(58, 58, kRed, kDark);
    const int rowBar = a.box(480, 56, 0xE4D2AAFF, kEdge);
    std::vector<int> categoryFrames;
    // One frame per category, differing only in which tab is gold. They become frames 0 to 3, and
    // f4, f5 and f6 follow as 4 to 6.
    for (int c = 0; c < 4; ++c) {
        std::vector<FramePair> f(23, s.at(0, 0));
        f[0] = {0, 0, panel};
        f[3] = {370, -190, close};
        for (int i = 0; i < 5; ++i) {
            f[5 + i] = {-40, -120 + 62 * i, rowBar};
            f[18 + i] = s.at(140, -120 + 62 * i);
        }
        for (int t = 0; t < 4; ++t) f[10 + t] = {-360, -120 + 70 * t, a.box(58, 58, t == c ? kGold : kGrey, kDark)};
        categoryFrames.push_back(s.frame(f));
    }
    std::vector<FramePair> f4(20, s.at(0, 0));
    f4[0] = {300, 200, a.box(40, 30, kGrey, kDark)};
    f4[1] = {380, 200, a.box(40, 30, kGrey, kDark)};
    f4[2] = {250, 200, a.box(58, 40, kBlue, kDark)};    // previous page
    f4[3] = {350, 200, a.box(58, 40, kBlue, kDark)};    // next page
    f4[4] = {200, 200, a.box(58, 40, kPurple, kDark)};  // first page
    f4[5] = {400, 200, a.box(58, 40, kPurple, kDark)};  // last page
    // Runs before the assignments below, which overwrite 11 to 13 with visible pieces at the same
    // places and move 15 to x = -270. Only anchor 14 keeps its value from here, (-230, 66).
    for (int i = 0; i < 5; ++i) f4[11 + i] = s.at(-230, -120 + 62 * i);   // rank numbers
    f4[11] = {-230, -120, a.box(30, 30, kGold, kDark)};
    f4[12] = {-230, -58, a.box(30, 30, kGrey, kDark)};
    f4[13] = {-230, 4, a.box(30, 30, 0xBB7733FF, kDark)};
    f4[15] = s.at(-270, 128);
    f4[16] = s.at(0, 0);
    for (int m = 0; m < 3; ++m) f4[17 + m] = {0, 0, a.box(26, 26, m == 0 ? kGold : m == 1 ? kGrey : 0xBB7733FF, kDark)};
    std::vector<FramePair> f5;
    // Pair d is piece d. Green rises by 17 per step from 0x33 to 0xCC, so it never carries into
    // red.
    for (int d = 0; d < 10; ++d) f5.push_back({0, 0, a.box(14, 20, 0x663311FF + 0x00110000 * d, kDark)});
    std::vector<FramePair> f6(23, s.at(0, 0));
    f6[0] = {0, 0, a.box(600, 380, 0xF4E8CCFF, kEdge)};
    f6[2] = {280, -170, close};
    f6[3] = s.at(0, -150);
    for (int k = 0; k < 6; ++k) f6[4 + k] = s.at(-220 + 88 * k, -70);
    // Three rows of four that fill 11 to 22, the end of the 23 entries. For k = 7 the column is 3
    // and the row 1, giving (240, 65).
    for (int k = 0; k < 12; ++k) f6[11 + k] = s.at(-240 + 160 * (k % 4), 20 + 45 * (k / 4));
    std::vector<int> frames = categoryFrames;
    frames.push_back(s.frame(f4));
    frames.push_back(s.frame(f5));
    frames.push_back(s.frame(f6));
    return s.set(frames);
}

// Binary mode writes the text without line-end translation. The result is combined with the old
// `ok`, so a later success cannot hide an earlier failure.
void writeFile(DemoPack& demo, const std::string& name, const std::string& text) {
    std::ofstream out(demo.path(name), std::ios::binary | std::ios::trunc);
    out << text;
    demo.ok = static_cast<bool>(out) && demo.ok;
}

// ---- the card burst ----
void addStarBomb(DemoPack& demo) {
    // A cross of two 4-pixel bars with a warm 8 x 8 centre. Its 16-pixel size equals the start
    // size of the particles, and the saved name must match textureFileName in the plist.
    Picture star(16, 16, 0x00000000);
    star.fillRect(6, 0, 4, 16, 0xFFFFFFFF);
    star.fillRect(0, 6, 16, 4, 0xFFFFFFFF);
    star.fillRect(4, 4, 8, 8, 0xFFEEAAFF);
    demo.savePng(star, "star_bomb.png");
    // An angle of 90 with a variance of 180 covers the full circle. Emission lasts 0.15 s and a
    // particle lives 0.6 s, so the burst is over after about 0.75 s. Blend factors of 1 and 1 add
    // the sparks to the background.
    const char* plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>24</integer>
  <key>duration</key><real>0.15</real>
  <key>particleLifespan</key><real>0.6</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>180</real>
  <key>speed</key><real>160</real>
  <key>startParticleSize</key><real>16</real>
  <key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>0.9</real>
  <key>startColorBlue</key><real>0.5</real>
  <key>startColorAlpha</key><real>1</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>1</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>star_bomb.png</string>
</dict>
</plist>
)";
    writeFile(demo, "star_bomb.plist", plist);
}

// Builds a row as wide as the table, with empty text or 0 according to each field. Column 0 then
// takes the name whatever its type, so the table must have at least one field.
std::vector<TableCell> emptyRow(const DataTable& t, const std::string& name) {
    std::vector<TableCell> r;
    for (const content::TableField& f : t.fields) r.push_back(f.isText ? TableCell(std::string()) : TableCell(0));
    r[0] = TableCell(name);
    return r;
}

}  // namespace

// Builds the gacha sets in one atlas and the store, sign-in and leaderboard sets in the other.
// Sets 14 and 17 are extended in place, so their general contents must be there first; assigning
// either set afterwards would drop these frames. The atlases are saved last, once all regions have
// been drawn.
void addGachaStoreScreens(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    const int marker = pack.addPiece({kMarker, 0, 0, 8, 8});
    Atlas gacha, screens;
    gacha.pack = screens.pack = &pack;
    gacha.picture = kGachaPic;
    screens.picture = kScreensPic;
    Sets g{pack, gacha, marker}, s{pack, screens, marker};
    pack.uiSets[36] = gachaSet(g);
    pack.uiSets[53] = cardSet(g, kPurple);
    pack.uiSets[54] = cardSet(g, kGrey);
    pack.uiSets[55] = haloSet(g);
    pack.uiSets[56] = chestSet(g, kGold);
    pack.uiSets[57] = chestSet(g, kCyan);
    pack.uiSets[14] = storeSet(s);
    pack.uiSets[27] = signInSet(s);
    pack.uiSets[61] = rankingSet(s);
    // Set 17 is shared: only its frame 2 (the turning ray behind the chests) is the gacha's.
    UiSet& rays = pack.uiSets[17];
    // The ray goes into the gacha atlas, so it must be drawn before the saving loop. Alpha 0x80
    // makes it about half transparent.
    const int ray = pack.addFrame({{0, 0, gacha.box(240, 14, 0xFFEEAA80, 0xFFCC6680)}});
    // A sequence that is too short is filled with the ray itself, so each added index refers to a
    // real frame. Existing entries 0 and 1 stay as they are.
    if (rays.sequence.size() < 3) rays.sequence.resize(3, static_cast<int16_t>(ray));
    rays.sequence[2] = static_cast<int16_t>(ray);
    if (std::find(rays.pictures.begin(), rays.pictures.end(), kGachaPic) == rays.pictures.end())
        rays.pictures.push_back(kGachaPic);
    for (const Atlas* a : {&gacha, &screens}) {
        // y + shelf is the lower edge of the last row. The picture is still saved on overflow, but
        // the whole pack is marked as failed.
        if (a->y + a->shelf > a->pic.height()) demo.ok = false;   // each atlas must hold its regions
        demo.savePng(a->pic, std::to_string(a->picture) + ".png");
    }
    addStarBomb(demo);
}

// Extends the equipment, suit and pet tables, then builds the gamble table. That order matters
// because gamble prizes are limited by the row counts found at that point, so the goods table must
// already be filled.
void addGachaStoreTables(DemoPack& demo) {
    auto& tables = demo.pack.tables;

    // ---- extension of the hero's equipment and set rows: the store's seven suits ----
    DataTable& equip = tables[DS_EQUIP];
    DataTable& suits = tables[DS_SUIT];
    // ---- demo integration: the padding rows are wearable pieces too (kind, classes, level) ----
    auto plainPiece = [&equip] {
        std::vector<TableCell> r = emptyRow(equip, "Plain piece");
        r[1] = 1;
        r[36] = 3;
        r[37] = 1;
        return r;
    };
    // ---- end demo integration ----
    while (equip.rows.size() < 84) equip.rows.push_back(plainPiece());
    const char* suitNames[7] = {"Ember", "Frost", "Gale", "Stone", "Thorn", "Tide", "Dawn"};
    const char* pieceNames[6] = {"Blade", "Helm", "Mail", "Belt", "Boots", "Ring"};
    const int kinds[6] = {1, 2, 3, 4, 5, 6};
    for (int heroClass = 0; heroClass < 2; ++heroClass) {
        for (int suit = 0; suit < 7; ++suit) {
            // Taken before the two pushes, so it is the index of the ATK row, and set2 + 1 is the
            // HP row. With 10 rows present, all six pieces of the suit store 10 and 11 in columns
            // 39 and 40.
            const int set2 = int(suits.rows.size());
            suits.rows.push_back(emptyRow(suits, std::string("ATK + ") + std::to_string(40 + 10 * suit)));
            suits.rows.push_back(emptyRow(suits, std::string("HP + ") + std::to_string(600 + 100 * suit)));
            const int first = suit < 6 ? (heroClass == 0 ? 84 : 120) + 6 * suit : (heroClass == 0 ? 168 : 174);
            while (int(equip.rows.size()) < first) equip.rows.push_back(plainPiece());
            for (int i = 0; i < 6; ++i) {
                std::vector<TableCell> r =
                    emptyRow(equip, std::string(suitNames[suit]) + " " + pieceNames[i] + "/a store piece");
                r[1] = kinds[i];
                // Each piece gets a value in just one of columns 2, 8 and 9. For suit 3 the ring
                // has 350 in column 2, the blade 60 in column 8, and the four pieces between them
                // 22 in column 9.
                r[2] = i == 5 ? 200 + 50 * suit : 0;
                r[8] = i == 0 ? 30 + 10 * suit : 0;
                r[9] = i >= 1 && i <= 4 ? 10 + 4 * suit : 0;
                // Prices run from 100 for the first suit's blade to 270 for the last suit's ring.
                r[20] = 100 + 20 * suit + 10 * i;   // diamonds
                r[21] = 4;
                r[22] = 1 + (suit + i) % 5;
                // Gives each class and suit pair its own number from 0 to 13; column 25 uses the
                // same number plus 20.
                r[23] = heroClass * 7 + suit;      // picture row of the look
                r[24] = 2;
                r[25] = 20 + heroClass * 7 + suit;
                r[36] = heroClass + 1;
                r[37] = 1 + 10 * suit;
                r[38] = TableCell(std::string("1/2/3/4/5/6"));
                r[39] = set2;
                r[40] = set2 + 1;
                // Column 41 is written only if the table has it as text. The columns up to 40 are
                // written without a test, so the table needs at least 41 fields.
                if (equip.fields.size() > 41 && equip.fields[41].isText)
                    r[41] = TableCell(std::string(suitNames[suit]) + " suit");
                equip.rows.push_back(r);
            }
        }
    }

    // ---- extension of the hero's pet rows: the sign-in's two pets ----
    DataTable& pets = tables[DS_PET];
    // One test covers both rows, since 27 is the higher index. In a shorter table neither pet is
    // renamed, and in a longer one only column 0 changes.
    if (pets.rows.size() > 27) {
        pets.rows[21][0] = TableCell(std::string("Flame Fox/companion"));
        pets.rows[27][0] = TableCell(std::string("Storm Owl/companion"));
    }

    // ---- the gamble table: 197 rows of equipment, materials, pets and souls ----
    DataTable gamble;
    gamble.fields = {{"prize", false, 32}, {"kind", false, 32}};
    for (int c = 2; c < 10; ++c) gamble.fields.push_back({"weight" + std::to_string(c), false, 32});
    // Counted after the store rows were added. The equipment count is then capped at 21 below, so
    // equipment prizes come from rows 0 to 20.
    const int equipRows = int(equip.rows.size()), goodsRows = int(tables[DS_GOODS].rows.size());
    for (int r = 0; r < 197; ++r) {
        // Kinds repeat 0, 1, 2, 3. Row 50 has kind 2 and prize 50 % 34 = 16. The lower limit of 1
        // in the divisors avoids division by zero on an empty table and gives prize 0 instead.
        const int kind = r % 4;
        int prize = 0;
        switch (kind) {
        case 0: prize = r % std::max(1, std::min(equipRows, 21)); break;
        case 1: prize = r % std::max(1, goodsRows); break;
        default: prize = r % 34; break;
        }
        std::vector<TableCell> row = {prize, kind};
        // Weights are fixed by row and column, so each run gives the same table. They lie between
        // 1 and 9, or 5 and 13 for equipment, and are never zero. Row 4, column 2 gives 1 + 34 % 9
        // + 4 = 12.
        for (int c = 2; c < 10; ++c) row.push_back(1 + (r * 7 + c * 3) % 9 + (kind == 0 ? 4 : 0));
        gamble.rows.push_back(row);
    }
    // Replaces the whole table, including any rows it had before.
    tables[DS_GAMBLE] = gamble;
}
