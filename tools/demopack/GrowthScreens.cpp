// Frames of the main set (60): 2-7, 9, 22-28, 30, 34-36, 38, 41, 42, 44-46,
// 48, 49, 51, 57, 58, 63, 65 and the enchant pieces of 64 (its later pairs
// stay as they are); frames 19, 25, 34, 35, 37, 38 of the digit set 2 (frame 8,
// the skill icons, is the HUD's); the
// whole sets 15 (skill selection ring) and 34 (the next-value arrow); frame 6
// of set 59 (owned mark). Laid out around the centre of the 854 x 480 screen;
// pairs that are only anchor points use a piece that is never drawn.
#include "demopack/GrowthScreens.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoPack.h"

using content::FramePair;
using content::Picture;
using content::UiSet;

namespace {

constexpr int kMainSet = 60, kDigitSet = 2, kRingSet = 15, kArrowSet = 34, kOwnedSet = 59;
constexpr int kMarker = 207;
constexpr int kBgPic = 460, kAtlasPic = 461;

constexpr uint32_t kParchment = 0xEEDDBBFF, kDark = 0x553322FF, kGold = 0xDDAA44FF, kEdge = 0x885533FF;
constexpr uint32_t kGreen = 0x44AA55FF, kRed = 0xCC3333FF, kBlue = 0x3366CCFF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kGrey = 0x888888FF, kPurple = 0x9955CCFF;

struct Atlas {
    Picture pic{1024, 1024, 0x00000000};
    int x = 0, y = 0, shelf = 0;
    content::ContentPack* pack = nullptr;
    int add(int w, int h, const std::function<void(Picture&, int, int)>& draw) {
        if (x + w > pic.width()) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        draw(pic, x, y);
        const int piece = pack->addPiece({kAtlasPic, x, y, w, h});
        x += w + 2;
        shelf = std::max(shelf, h);
        return piece;
    }
    int box(int w, int h, uint32_t fill, uint32_t edge = kDark) {
        return add(w, h, [=](Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, edge);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
        });
    }
    int numbered(int w, int h, uint32_t fill, int value) {
        return add(w, h, [=](Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, kDark);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
            const std::string d = std::to_string(value);
            int cx = px + w / 2 - int(d.size()) * 6;
            for (char c : d) {
                p.digit(cx, py + h / 2 - 8, c - '0', 3, kWhite);
                cx += 12;
            }
        });
    }
};

void addPicture(UiSet& set, int picture) {
    if (std::find(set.pictures.begin(), set.pictures.end(), picture) == set.pictures.end())
        set.pictures.push_back(static_cast<int16_t>(picture));
}

void grow(UiSet& set, int size) {
    const int16_t filler = set.sequence.empty() ? 0 : set.sequence.back();
    if (int(set.sequence.size()) < size) set.sequence.resize(size, filler);
}

uint32_t tint(int i) {
    static const uint32_t kColours[8] = {0xCC6633FF, 0x3388CCFF, 0x66AA33FF, 0xAA44AAFF,
                                         0xDDAA22FF, 0x33AAAAFF, 0xCC3355FF, 0x777777FF};
    return kColours[((i % 8) + 8) % 8];
}

}  // namespace

void addGrowthScreens(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    Picture bg(840, 470, kDark);
    bg.fillRect(4, 4, 832, 462, kGold);
    bg.fillRect(8, 8, 824, 454, kParchment);
    demo.savePng(bg, std::to_string(kBgPic) + ".png");
    const int bgPiece = pack.addPiece({kBgPic, 0, 0, 840, 470});
    const int marker = pack.addPiece({kMarker, 0, 0, 8, 8});

    Atlas a;
    a.pack = &pack;
    const int close = a.box(50, 50, kRed);
    const int cell = a.box(66, 66, 0xCCBB99FF, kEdge);
    const int bigCell = a.box(90, 90, 0xCCBB99FF, kEdge);
    const int wideGreen = a.box(130, 50, kGreen), wideGrey = a.box(130, 50, kGrey), wideBlue = a.box(130, 50, kBlue);
    const int widePurple = a.box(150, 60, kPurple);
    const int coin = a.box(22, 22, kGold), gem = a.box(22, 22, 0x55CCEEFF), soul = a.box(22, 22, kPurple);
    const int small = a.box(30, 30, kBlue);
    const int panel = a.box(400, 300, kParchment, kEdge);
    const int listPanel = a.box(420, 330, kParchment, kEdge);
    const int row = a.box(380, 60, 0xE4D2AAFF, kEdge);
    const int bar = a.box(200, 10, kGreen, kGreen);
    const int step = a.box(14, 14, kGreen);
    int tab[6], tabOn[6], icon[34], greyIcon[34], sel[7], star[2];
    for (int i = 0; i < 6; ++i) {
        tab[i] = a.numbered(66, 50, 0xBB9966FF, i + 1);
        tabOn[i] = a.numbered(66, 50, kGold, i + 1);
    }
    for (int i = 0; i < 34; ++i) {
        icon[i] = a.numbered(48, 48, tint(i), i % 100);
        greyIcon[i] = a.numbered(48, 48, kGrey, i % 100);
    }
    for (int i = 0; i < 7; ++i) sel[i] = a.box(70 + 2 * (i < 4 ? i : 6 - i), 70 + 2 * (i < 4 ? i : 6 - i), 0xFFEE8840, 0xFFDD22FF);
    star[0] = a.box(12, 12, 0xFFDD22FF);
    star[1] = a.box(12, 12, 0xFFAA22FF);
    int arrow[8];
    for (int i = 0; i < 8; ++i) arrow[i] = a.box(20 + i, 16, kGreen);
    const int owned = a.box(26, 26, kGreen, kWhite);
    if (a.y + a.shelf > a.pic.height()) demo.ok = false;
    demo.savePng(a.pic, std::to_string(kAtlasPic) + ".png");

    UiSet& main = pack.uiSets[kMainSet];
    addPicture(main, kBgPic);
    addPicture(main, kAtlasPic);
    grow(main, 66);
    auto frame = [&](int index, const std::vector<FramePair>& pairs) {
        main.sequence[static_cast<size_t>(index)] = static_cast<int16_t>(pack.addFrame(pairs));
    };
    const FramePair m0{0, 0, marker};
    auto mk = [&](int x, int y) { return FramePair{x, y, marker}; };
    // A frame of n anchor points with the given pairs set.
    auto anchors = [&](int n, std::initializer_list<std::pair<int, FramePair>> set) {
        std::vector<FramePair> p(static_cast<size_t>(n), m0);
        for (const auto& s : set) p[static_cast<size_t>(s.first)] = s.second;
        return p;
    };

    // Frame 2: skill grid. 80-96 the skills, 111 diamonds, 113 gold, 115 back.
    {
        std::vector<FramePair> p = anchors(116, {{0, {0, 0, bgPiece}}, {111, mk(-300, -205)}, {113, mk(-120, -205)},
                                                 {115, {385, -205, close}}});
        for (int i = 0; i < 17; ++i) p[80 + i] = mk(-300 + 90 * (i % 7), -110 + 100 * (i / 7));
        frame(2, p);
    }
    // Frame 3: tasks. 2 back, 3 diamonds, 5 gold, 11-13 the rows.
    {
        std::vector<FramePair> p = anchors(14, {{0, {0, 0, bgPiece}}, {2, {385, -205, close}}, {3, mk(-300, -205)},
                                                {5, mk(-120, -205)}});
        for (int r = 0; r < 3; ++r) {
            p[11 + r] = mk(-330, -90 + 110 * r);
            p.push_back({-60, -75 + 110 * r, row});
        }
        frame(3, p);
    }
    // Frame 4: pet list. 2 back, 3 diamonds, 5 gold, 11-19 slots, 20 big icon,
    // 21/22 skills, 25/26 attack and critical, 32 the name.
    {
        std::vector<FramePair> p = anchors(33, {{0, {0, 0, bgPiece}}, {2, {385, -205, close}}, {3, mk(-300, -205)},
                                                {5, mk(-120, -205)}, {20, mk(150, -120)}, {21, mk(80, 20)},
                                                {22, mk(80, 80)}, {25, mk(200, -160)}, {26, mk(200, -130)},
                                                {32, mk(150, -185)}});
        for (int s = 0; s < 9; ++s) p[11 + s] = mk(-330 + 125 * (s % 3), -125 + 112 * (s / 3));
        frame(4, p);
    }
    // Frame 5: crafting. 3 back, 4 diamonds, 6 gold, 11 the shown piece,
    // 14-19 pieces, 20-22 materials, 23-25 their sources, 26-28 counts,
    // 29 suit title (figure below), 30 piece name, 32 craft, 34/35 prices.
    {
        std::vector<FramePair> p = anchors(36, {{0, {0, 0, bgPiece}}, {3, {385, -205, close}}, {4, mk(-300, -205)},
                                                {6, mk(-120, -205)}, {11, mk(30, -120)}, {29, mk(-230, -30)},
                                                {30, mk(200, -170)}, {32, {260, 190, wideGreen}},
                                                {34, {90, 190, coin}}, {35, {-40, 190, gem}}});
        for (int i = 0; i < 6; ++i) p[14 + i] = mk(-120 + 75 * (i % 3), -130 + 80 * (i / 3));
        for (int k = 0; k < 3; ++k) {
            p[20 + k] = mk(-120 + 90 * k, 90);
            p[23 + k] = {-120 + 90 * k, 140, small};
            p[26 + k] = mk(-150 + 90 * k, 120);
        }
        frame(5, p);
    }
    // Frame 6: task tabs. 0/1 main tab shown and not, 2/3 daily tab shown and not, 4 a line.
    frame(6, {{-250, -150, tabOn[0]}, {-250, -150, tab[0]}, {-120, -150, tabOn[1]}, {-120, -150, tab[1]},
              {0, -120, bar}});
    // Frame 7: pet detail. 2 diamonds, 4 gold, 7/8 skill icons, 9/10 critical and
    // attack rows, 11/12 their bars, 13/14 the skill bars, 19 the guide's end,
    // 20 the preview, 24 the description, 28/29 values, 34 the level.
    frame(7, anchors(35, {{0, {0, 0, panel}}, {2, mk(-150, -130)}, {4, mk(20, -130)}, {7, mk(-170, 110)},
                          {8, mk(-170, 50)}, {9, mk(-170, -10)}, {10, mk(-170, -70)}, {11, mk(40, -60)},
                          {12, mk(40, 0)}, {13, mk(-60, 120)}, {14, mk(-60, 60)}, {19, mk(170, 120)},
                          {20, mk(-280, 0)}, {24, mk(-20, -110)}, {28, mk(-340, 80)}, {29, mk(-340, 110)},
                          {34, mk(-330, -100)}}));
    // Frame 9: pet pages, 2t not shown and 2t + 1 shown.
    {
        std::vector<FramePair> p;
        for (int t = 0; t < 4; ++t) {
            p.push_back({-330 + 90 * t, 200, tab[t]});
            p.push_back({-330 + 90 * t, 200, tabOn[t]});
        }
        frame(9, p);
    }
    // Frames 22-27: the suit tabs with tab s shown; the anchors of 22 place the tabs.
    for (int s = 0; s < 6; ++s) {
        std::vector<FramePair> p;
        for (int i = 0; i < 6; ++i) p.push_back({-330, -150 + 58 * i, i == s ? tabOn[i] : tab[i]});
        frame(22 + s, p);
    }
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 6; ++i) p.push_back({0, 0, sel[i]});
        frame(28, p);
    }
    // Frame 30: skill detail. 1 top level, 3 level up, 5 quick slot, 8 icon,
    // 9/10 gold and diamond prices, 11 back.
    frame(30, anchors(12, {{0, {0, 0, panel}}, {1, {120, 110, wideBlue}}, {2, {100, 110, gem}},
                           {3, {-60, 110, wideGreen}}, {4, {-80, 110, coin}}, {5, {120, 50, widePurple}},
                           {6, {120, 50, soul}}, {7, {0, -120, bar}}, {8, mk(-140, -100)}, {9, mk(-60, 110)},
                           {10, mk(120, 110)}, {11, {200, -150, close}}}));
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 4; ++i) p.push_back({0, 0, sel[i]});
        frame(34, p);
    }
    for (int f : {35, 36}) {
        std::vector<FramePair> p;
        for (int k = 0; k < 6; ++k) {
            p.push_back({-30 + 12 * k, 0, star[f - 35]});
            p.push_back({-30 + 12 * k, 0, star[f - 35]});
        }
        frame(f, p);
    }
    // Frame 38: pet buttons. 0/2 summon with souls pressed and not, 1/3 with
    // diamonds, 4/5 their prices, 6/7 their marks, 8/9 details, 10 its mark,
    // 11-14 the stage badge, 15-20 level up and top level, 21-23 evolve.
    frame(38, {{120, 150, wideGrey}, {300, 150, wideGrey}, {120, 150, wideGreen}, {300, 150, wideBlue},
               {100, 150, soul}, {280, 150, gem}, {60, 150, soul}, {240, 150, gem}, {210, 150, wideGrey},
               {210, 150, wideGreen}, {170, 150, soul}, {-200, -110, small}, {-170, -110, star[0]},
               {-150, -110, star[0]}, {-130, -110, star[0]}, {40, 170, wideGreen}, {40, 170, soul},
               mk(40, 140), {200, 170, wideBlue}, {200, 140, gem}, {240, 170, marker}, {120, 170, widePurple},
               mk(120, 140), {80, 170, soul}});
    // Frames 41/42: pet icons in colour and grey; 29 the cell, 32 an empty cell.
    for (int f : {41, 42}) {
        std::vector<FramePair> p;
        for (int i = 0; i < 34; ++i) p.push_back({0, 0, f == 41 ? icon[i] : greyIcon[i]});
        p[29] = {0, 0, bigCell};
        p[32] = {0, 0, cell};
        frame(f, p);
    }
    {
        std::vector<FramePair> p;
        for (int r = 0; r < 6; ++r) p.push_back({-100 + 16 * r, -150, star[1]});
        frame(44, p);
        frame(58, p);
    }
    {
        std::vector<FramePair> p;
        for (int k = 0; k <= 10; ++k) p.push_back({16 * k, 0, step});
        frame(45, p);
    }
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 8; ++i) p.push_back({0, 0, icon[i]});
        frame(46, p);
    }
    // Frame 48: material sources. 2 close, 9-14 the stages.
    {
        std::vector<FramePair> p = anchors(15, {{0, {0, 0, listPanel}}, {2, {0, 170, wideGrey}}});
        for (int i = 0; i < 6; ++i) {
            p[9 + i] = {60, -130 + 48 * i, wideGreen};
        }
        frame(48, p);
    }
    // Frame 49: task buttons 0-2, rewards 3-5; 6 gold, 7 diamond, 10 claim, 11 go, 12 done.
    frame(49, {mk(250, -75), mk(250, 35), mk(250, 145), mk(120, -75), mk(120, 35), mk(120, 145), {0, 0, coin},
               {0, 0, gem}, m0, m0, {0, 0, wideGreen}, {0, 0, wideBlue}, {0, 0, wideGrey}});
    // Frame 51: the crafting result. 1 the piece, 2 its texts, 3 close.
    frame(51, {{0, 0, panel}, mk(0, -40), mk(0, 60), {0, 120, wideGrey}});
    // Frame 57: the summon celebration. 1 close, 3 preview, 4/5 values, 6 level.
    frame(57, {{0, 0, panel}, {0, 120, wideGrey}, m0, mk(0, -40), mk(-120, 40), mk(-120, 70), mk(60, -120)});
    // Frame 63: enchanting. 2 back, 3 diamonds, 5 gold, 12 figure, 13 lock text,
    // 15-20 groups, 22 the large icon, 23 help, 29-31 materials, 32-34 counts,
    // 35-37 their sources, 42 effect lines, 43 the level.
    {
        std::vector<FramePair> p = anchors(44, {{0, {0, 0, bgPiece}}, {2, {385, -205, close}}, {3, mk(-300, -205)},
                                                {5, mk(-120, -205)}, {12, mk(-300, 0)}, {13, mk(120, 60)},
                                                {22, mk(120, -120)}, {23, {380, -150, small}}, {42, mk(260, 140)},
                                                {43, mk(150, -60)}});
        for (int i = 0; i < 6; ++i) p[15 + i] = mk(-150 + 70 * (i % 2), -130 + 80 * (i / 2));
        for (int k = 0; k < 3; ++k) {
            p[29 + k] = mk(40 + 90 * k, 40);
            p[32 + k] = mk(10 + 90 * k, 80);
            p[35 + k] = {70 + 90 * k, 20, small};
        }
        frame(63, p);
    }
    // Frame 64: enchant pieces 0-18 (group icons of both heroes, stage marks,
    // level bar, prices, the button); pairs from 19 on are kept.
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 12; ++i) p.push_back({0, 0, icon[i]});
        for (int s = 0; s < 3; ++s) p.push_back({190 + 20 * s, -120, star[0]});
        p.push_back({100, -30, bar});
        p.push_back({110, 150, coin});
        p.push_back({110, 120, gem});
        p.push_back({250, 190, wideGreen});
        std::vector<int32_t> values = content::makeFrame(p);
        const int16_t old = main.sequence[64];
        if (old >= 0 && static_cast<size_t>(old) < pack.frames.frames.size()) {
            const std::vector<int32_t>& prior = pack.frames.frames[static_cast<size_t>(old)];
            if (prior.size() > values.size())
                values.insert(values.end(), prior.begin() + static_cast<long>(values.size()), prior.end());
        }
        main.sequence[64] = static_cast<int16_t>(pack.addFrameValues(values));
    }
    frame(65, {{260, 120, row}});

    // ---- digit set 2: grey skill icons (25), the glow (19) and the talent frames ----
    UiSet& digits = pack.uiSets[kDigitSet];
    addPicture(digits, kAtlasPic);
    addPicture(digits, kBgPic);
    grow(digits, 55);
    auto digitFrame = [&](int index, const std::vector<FramePair>& pairs) {
        digits.sequence[static_cast<size_t>(index)] = static_cast<int16_t>(pack.addFrame(pairs));
    };
    {
        // Frame 8 (the skill icons in colour) is the HUD's; the grey ones are ours.
        std::vector<FramePair> grey;
        for (int i = 0; i < 34; ++i) grey.push_back({0, 0, greyIcon[i]});
        digitFrame(25, grey);
    }
    digitFrame(19, {{0, 0, sel[3]}});
    // Frame 34: talents. 2 back, 3 diamonds, 5 gold, 7-9 names, 11-13 icons,
    // 14-16 levels, 17-19 effect texts, 20-22 buttons.
    {
        std::vector<FramePair> p = anchors(23, {{0, {0, 0, bgPiece}}, {2, {385, -205, close}}, {3, mk(-300, -205)},
                                                {5, mk(-120, -205)}});
        for (int t = 0; t < 3; ++t) {
            const int x = -250 + 250 * t;
            p[7 + t] = mk(x, -20);
            p[11 + t] = mk(x, -100);
            p[14 + t] = mk(x - 20, -50);
            p[17 + t] = mk(x, 20);
            p[20 + t] = mk(x, 130);
        }
        digitFrame(34, p);
    }
    digitFrame(35, {{0, 0, icon[0]}, {0, 0, icon[1]}, {0, 0, icon[2]}});
    digitFrame(37, {{0, 0, wideGreen}, m0, {0, 0, marker}});
    {
        std::vector<FramePair> p(11, m0);
        p[10] = {0, 0, coin};
        digitFrame(38, p);
    }

    // ---- whole sets: the skill selection ring (15) and the arrow (34); set 59 frame 6 ----
    {
        UiSet ring;
        ring.pictures = {kAtlasPic};
        for (int i = 0; i < 7; ++i) ring.sequence.push_back(static_cast<int16_t>(pack.addFrame({{0, 0, sel[i]}})));
        pack.uiSets[kRingSet] = ring;
        UiSet arrows;
        arrows.pictures = {kAtlasPic};
        for (int i = 0; i < 8; ++i) arrows.sequence.push_back(static_cast<int16_t>(pack.addFrame({{0, 0, arrow[i]}})));
        pack.uiSets[kArrowSet] = arrows;
        UiSet& marks = pack.uiSets[kOwnedSet];
        addPicture(marks, kAtlasPic);
        grow(marks, 7);
        marks.sequence[6] = static_cast<int16_t>(pack.addFrame({m0, {0, 0, owned}}));
    }
}
