// Every frame is laid out around the centre of the 854 x 480 screen
// resolution unless a comment names another placement point; pairs that are
// only anchors use a piece that is never drawn.
#include "demopack/StageContent.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "canvas/Catdisp.h"
#include "demopack/DemoAtlas.h"
#include "demopack/DemoPack.h"
#include "demopack/HeroTables.h"
#include "demopack/WorldMaps.h"

using content::DataTable;
using content::FramePair;
using content::Picture;
using content::TableCell;
using content::UiSet;

namespace {

constexpr int kAtlasPic = 456, kStagePanelPic = 457, kModePanelPic = 458, kResultPanelPic = 459;
constexpr int kNever = 207;
constexpr int kStages = 80, kRandomRows = 56;
constexpr int kW = 854, kH = 480;
constexpr uint32_t kDark = 0x3A2614FF, kGold = 0xD8A840FF, kParchment = 0xEAD9B4FF;

Picture panel(int w, int h, uint32_t face) {
    Picture p(w, h, kDark);
    p.fillRect(5, 5, w - 10, h - 10, kGold);
    p.fillRect(10, 10, w - 20, h - 20, face);
    return p;
}


void setFrame(UiSet& set, int index, int frame) {
    const int16_t filler = set.sequence.empty() ? static_cast<int16_t>(frame) : set.sequence.back();
    if (int(set.sequence.size()) <= index) set.sequence.resize(index + 1, filler);
    set.sequence[index] = static_cast<int16_t>(frame);
}

void addPictures(UiSet& set, std::initializer_list<int> ids) {
    for (int id : ids)
        if (std::find(set.pictures.begin(), set.pictures.end(), id) == set.pictures.end())
            set.pictures.push_back(static_cast<int16_t>(id));
}

// ---- tables ----

DataTable intTable(const std::string& prefix, int columns, std::vector<int> texts) {
    DataTable t;
    for (int c = 0; c < columns; ++c)
        t.fields.push_back({prefix + "_" + std::to_string(c), std::find(texts.begin(), texts.end(), c) != texts.end(), 32});
    return t;
}

std::vector<TableCell> zeros(const DataTable& t) {
    std::vector<TableCell> r;
    for (const auto& f : t.fields) r.push_back(f.isText ? TableCell(std::string()) : TableCell(0));
    return r;
}

// Stage rows 0-79: stages 0 and 1 on the first map with its weak foes, the
// others on maps the demo lacks (their grid, panels and rules still work).
void stageTable(content::ContentPack& pack) {
    DataTable& old = pack.tables[DS_STAGE];
    const bool hasFirst = !old.rows.empty() && old.rows[0].size() >= 24;
    DataTable t = intTable("stage", 26, {0, 4});
    for (int s = 0; s < kStages; ++s) {
        std::vector<TableCell> r = zeros(t);
        r[0] = TableCell("Stage " + std::to_string(s / 8 + 1) + "-" + std::to_string(s % 8 + 1));
        r[1] = s < 2 ? kDemoFirstMap : 4 + s;
        r[2] = kDemoFirstCol;
        r[3] = kDemoFirstRow;
        r[4] = TableCell(std::string("Clear the road of monsters and bring back what they guard. "
                                     "Faster clears earn a better grade."));
        r[9] = 100 + 60 * s;              // experience
        r[10] = 200 + 90 * s;             // gold
        r[13] = s % 8;                    // icon piece
        r[14] = 1;                        // facing right
        r[15] = s % 6;                    // goods drops
        r[16] = 20 + s % 12;
        r[17] = 156 + s % 6;              // equipment of the first hero
        r[18] = s % 3 == 0 ? 65535 : 157 + s % 5;
        r[21] = 162 + s % 6;              // of the second hero
        r[22] = s % 3 == 0 ? 65535 : 163 + s % 5;
        r[23] = s % kDemoPetRows;         // the pet whose souls the stage gives
        r[24] = 20 + (s + 3) % 12;        // elite goods
        r[25] = s % 4 == 0 ? 65535 : 20 + (s + 7) % 12;
        if (s == 0 && hasFirst)
            for (int c : {1, 2, 3, 9, 10, 14, 23}) r[static_cast<size_t>(c)] = old.rows[0][static_cast<size_t>(c)];
        t.rows.push_back(r);
    }
    old = t;
}

// Random-stage rows: pools A (0-27) and B (28-55); column 3 the opponent's pet.
void randomStageTable(content::ContentPack& pack) {
    DataTable t = intTable("random_stage", 4, {0});
    for (int r = 0; r < kRandomRows; ++r) {
        std::vector<TableCell> c = zeros(t);
        c[0] = TableCell("Room " + std::to_string(r));
        c[1] = 146 + r % 5;
        c[2] = 1 + r % 4;
        c[3] = (r * 7) % kDemoPetRows;
        t.rows.push_back(c);
    }
    pack.tables[DS_RANDOM_STAGE] = t;
}

// Goods 20-31 (challenge materials) after the hero's goods, padded with plain ores.
void goodsRows(content::ContentPack& pack) {
    DataTable& t = pack.tables[DS_GOODS];
    if (t.fields.size() < 7 || t.rows.empty()) return;
    static const char* const kNames[12] = {"Spirit Ore", "Spirit Leaf", "Spirit Fang", "Spirit Shell",
                                           "Storm Ore", "Storm Leaf", "Storm Fang", "Storm Shell",
                                           "Star Ore", "Star Leaf", "Star Fang", "Star Shell"};
    // ---- stages and challenges: rows 20-31 ----
    while (t.rows.size() < 32) {
        const int id = int(t.rows.size());
        std::vector<TableCell> r = t.rows[0];
        r[0] = TableCell(id >= 20 ? std::string(kNames[id - 20]) : "Ore " + std::to_string(id));
        r[2] = 9;
        r[4] = 50 + id;
        r[6] = 1 + id % 6;
        t.rows.push_back(r);
    }
}

// Equipment 156-167: the tower's drops, six for each hero, copies of the last piece renamed.
void equipRows(content::ContentPack& pack) {
    DataTable& t = pack.tables[DS_EQUIP];
    if (t.fields.size() < 26 || t.rows.empty()) return;
    const std::vector<TableCell> base = t.rows.back();
    // ---- stages and challenges: rows 156-167 ----
    while (t.rows.size() < 168) {
        const int id = int(t.rows.size());
        std::vector<TableCell> r = base;
        r[0] = TableCell(id >= 156 ? "Tower Gear " + std::to_string(id - 155) : "Gear " + std::to_string(id));
        r[21] = 3;
        r[22] = 30;
        t.rows.push_back(r);
    }
}

}  // namespace

void addStageContent(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    stageTable(pack);
    randomStageTable(pack);
    goodsRows(pack);
    equipRows(pack);

    demo.savePng(panel(780, 440, kParchment), std::to_string(kStagePanelPic) + ".png");
    demo.savePng(panel(780, 440, 0xD9E4C8FF), std::to_string(kModePanelPic) + ".png");
    demo.savePng(panel(520, 380, 0x2A3448FF), std::to_string(kResultPanelPic) + ".png");
    const int never = pack.addPiece({kNever, 0, 0, 8, 8});
    const FramePair n0{0, 0, never};
    auto mk = [&](int x, int y) { return FramePair{x, y, never}; };
    const int stagePanel = pack.addPiece({kStagePanelPic, 0, 0, 780, 440});
    const int modePanel = pack.addPiece({kModePanelPic, 0, 0, 780, 440});
    const int resultPanel = pack.addPiece({kResultPanelPic, 0, 0, 520, 380});

    demo::Atlas a(&pack, kAtlasPic);
    int icon[8], pageNo[10], label[6];
    for (int i = 0; i < 8; ++i) icon[i] = a.number(56, 56, 0x4A7AB8FF + 0x101000 * i, kDark, i + 1, 3);
    for (int i = 0; i < 10; ++i) pageNo[i] = a.number(40, 30, kGold, kDark, i + 1, 3);
    for (int i = 0; i < 6; ++i) label[i] = a.box(120, 34, 0x8C5A2BFF + 0x0A0000 * i, kDark);
    const int lock = a.box(40, 44, 0x555555FF, kDark);
    const int slot = a.box(64, 64, 0xCDB892FF, kDark);
    const int emptyDrop = a.box(50, 50, 0xB8A888FF, 0x8A7A5AFF);
    const int corner = a.box(60, 60, 0x7A4A2AFF, kDark);
    const int star = a.box(16, 16, 0xF4C430FF, 0xA07010FF);
    const int back = a.box(50, 50, 0xC03030FF, kDark);
    const int tabNormal = a.box(90, 40, 0x5A8A3AFF, kDark), tabElite = a.box(90, 40, 0x8A3A8AFF, kDark);
    const int bannerNormal = a.box(160, 30, 0x5A8A3AFF, kDark), bannerElite = a.box(160, 30, 0x8A3A8AFF, kDark);
    const int eliteMark = a.box(120, 26, 0xA02080FF, kDark);
    const int nextButton = a.box(110, 44, 0x3A8A3AFF, kDark);
    const int inTeam = a.outline(64, 64, 0x30C030FF, 4);
    int arrowL[8], arrowR[8], teamFwd[8], teamBack[8], tabGlow[8], marker[9], unlock[14], start[6], modeGlow[8];
    for (int i = 0; i < 8; ++i) {
        const uint32_t pulse = 0xE0C04000 | static_cast<uint32_t>(150 + 12 * i);
        arrowL[i] = a.box(40 - i % 4, 90, pulse, kDark);
        arrowR[i] = a.box(40 - i % 4, 90, pulse, kDark);
        teamFwd[i] = a.box(36, 80, pulse, kDark);
        teamBack[i] = a.box(36, 80, pulse, kDark);
        tabGlow[i] = a.outline(94, 44, pulse, 2);
    }
    const int modeRing = a.outline(156, 156, 0xFFE040FF, 3);
    for (int i = 0; i < 8; ++i) modeGlow[i] = modeRing;
    for (int i = 0; i < 9; ++i) marker[i] = a.outline(66 + 2 * (i % 5), 66 + 2 * (i % 5), 0xFFE040FF, 3);
    for (int i = 0; i < 14; ++i) unlock[i] = a.outline(20 + 4 * i, 20 + 4 * i, 0xFFFFFF00 | (250 - 12 * i), 3);
    for (int i = 0; i < 6; ++i) start[i] = a.box(110 + 2 * (i % 3), 50, 0xD06020FF + 0x000800 * i, kDark);
    const int modeButton = a.box(150, 150, 0x6A8AB8FF, kDark);
    const int modeLock = a.box(150, 150, 0x404040C0, 0x202020FF);
    int difficulty[3];
    for (int d = 0; d < 3; ++d) difficulty[d] = a.box(150, 70, 0x5A9A5AFF - 0x10100000 * d, kDark);
    const int collect = a.box(100, 46, 0x3A8A3AFF, kDark);
    const int glow = a.outline(300, 300, 0xFFE08060, 6);
    demo.savePng(a.pic, std::to_string(kAtlasPic) + ".png");

    // ---- set 59: the stage select screen and the team panel (shared) ----
    UiSet& s59 = pack.uiSets[59];
    addPictures(s59, {kAtlasPic, kStagePanelPic});
    // Frame 0: stage icons 0-7.
    setFrame(s59, 0, pack.addFrame({{0, 0, icon[0]}, {0, 0, icon[1]}, {0, 0, icon[2]}, {0, 0, icon[3]},
                                    {0, 0, icon[4]}, {0, 0, icon[5]}, {0, 0, icon[6]}, {0, 0, icon[7]}}));
    // Frame 1: 0 the lock of a closed stage, 1 the screens' background (drawn
    // whole by other screens, it covers the lock), 3 slot, 8 empty drop, 13 and 14
    // the team panel's corners, 22-31 the stars of the information panel.
    {
        std::vector<FramePair> p(32, n0);
        p[0] = {0, 0, lock};
        p[1] = {0, 0, stagePanel};
        p[3] = {0, 0, slot};
        p[8] = {0, 0, emptyDrop};
        p[13] = {30, 30, corner};
        p[14] = {-30, -30, corner};
        for (int i = 0; i < 10; ++i) p[22 + i] = {-330 + 20 * i, 20, star};
        setFrame(s59, 1, pack.addFrame(p));
    }
    // Frame 2: information. 9 description, 11 preview, 12 critical, 13 attack, 19 next,
    // 20 name, 22-26 drops, 27 experience, 28 gold.
    {
        std::vector<FramePair> p(29, n0);
        p[0] = {0, 0, stagePanel};
        p[9] = mk(-20, -110);
        p[11] = mk(-270, 0);
        p[12] = mk(-330, 120);
        p[13] = mk(-330, 90);
        p[19] = {300, 170, nextButton};
        p[20] = mk(0, -180);
        for (int i = 0; i < 5; ++i) p[22 + i] = {-60 + 80 * i, 80, slot};
        p[27] = mk(-40, 170);
        p[28] = mk(120, 170);
        setFrame(s59, 2, pack.addFrame(p));
    }
    // Frame 3: team. 9 start, 13-16 team slots, 17-28 candidates (29-32 past the page), 30 summary.
    {
        std::vector<FramePair> p(33, n0);
        p[0] = {0, 0, stagePanel};
        p[9] = mk(300, 170);
        for (int s = 0; s < 4; ++s) p[13 + s] = {-300 + 90 * s, -120, slot};
        for (int k = 0; k < 16; ++k) p[17 + k] = mk(-40 + 78 * (k % 6), -60 + 88 * (k / 6));
        p[30] = mk(-200, 190);
        setFrame(s59, 3, pack.addFrame(p));
    }
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 10; ++i) p.push_back({0, 0, pageNo[i]});
        setFrame(s59, 4, pack.addFrame(p));
    }
    setFrame(s59, 6, pack.addFrame({{0, 0, inTeam}}));
    // Frames 7-16: the ten pages; 15-22 the stage slots on a path.
    for (int page = 0; page < 10; ++page) {
        std::vector<FramePair> p(23, n0);
        p[0] = {0, 0, stagePanel};
        p[1] = {0, -190, label[page % 6]};
        for (int k = 0; k < 8; ++k) p[15 + k] = mk(-300 + 86 * k, k % 2 ? 40 : -50);
        setFrame(s59, 7 + page, pack.addFrame(p));
    }
    // Frame 17: left arrow (placed at (0, H/2)); 18: right arrow (at (W, H/2)).
    {
        std::vector<FramePair> l, r;
        for (int i = 0; i < 8; ++i) {
            l.push_back({30, 0, arrowL[i]});
            r.push_back({-30, 0, arrowR[i]});
        }
        setFrame(s59, 17, pack.addFrame(l));
        setFrame(s59, 18, pack.addFrame(r));
    }
    // Frame 19: the team's page arrows, 0-7 forward (right), 8-15 back (left).
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 8; ++i) p.push_back({370, 40, teamFwd[i]});
        for (int i = 0; i < 8; ++i) p.push_back({-370, 40, teamBack[i]});
        setFrame(s59, 19, pack.addFrame(p));
    }
    // Frame 20: the bar. Placed at (W, 0): 4 back, 8 normal tab, 9 elite tab; at (0, 0):
    // 0 normal and 7 elite banners, 3 the page number; at (W, H): 5, 1 normal and 6 elite
    // corners; at the centre: 12 the elite mark.
    {
        std::vector<FramePair> p(13, n0);
        p[0] = {90, 24, bannerNormal};
        p[1] = {-40, -40, corner};
        p[3] = mk(220, 34);
        p[4] = {-40, 40, back};
        p[5] = {-40, -40, corner};
        p[6] = {-40, -40, eliteMark};
        p[7] = {90, 24, bannerElite};
        p[8] = {-250, 40, tabNormal};
        p[9] = {-150, 40, tabElite};
        p[12] = {0, -150, eliteMark};
        setFrame(s59, 20, pack.addFrame(p));
    }
    {
        std::vector<FramePair> p;
        for (int i = 0; i < 8; ++i) p.push_back({0, 0, tabGlow[i]});
        setFrame(s59, 21, pack.addFrame(p));
    }

    // ---- sets 28 (marker), 29 (unlock), 25 (start button), 45 (mode buttons) ----
    auto animSet = [&](int id, int frames, const std::function<FramePair(int)>& pairOf) {
        UiSet& set = pack.uiSets[static_cast<size_t>(id)];
        set.sequence.clear();
        addPictures(set, {kAtlasPic});
        for (int f = 0; f < frames; ++f) setFrame(set, f, pack.addFrame({pairOf(f)}));
    };
    animSet(28, 9, [&](int f) { return FramePair{0, -2 * (f % 3), marker[f]}; });
    animSet(29, 14, [&](int f) { return FramePair{0, 0, unlock[f]}; });
    animSet(25, 6, [&](int f) { return FramePair{0, 0, start[f]}; });
    animSet(45, 8, [&](int f) { return FramePair{0, -(f % 4), modeGlow[f]}; });

    // ---- set 46: the challenge screen ----
    UiSet& s46 = pack.uiSets[46];
    s46.sequence.clear();
    addPictures(s46, {kAtlasPic, kModePanelPic});
    // Frame 0: modes. 1 back, 2 diamonds, 4 gold, 6-8 descriptions, 18-20 the mode buttons.
    {
        std::vector<FramePair> p(21, n0);
        p[0] = {0, 0, modePanel};
        p[1] = {350, -180, back};
        p[2] = mk(-150, -190);
        p[4] = mk(100, -190);
        for (int m = 0; m < 3; ++m) {
            p[6 + m] = mk(-250 + 250 * m, 170);
            p[18 + m] = {-250 + 250 * m, -20, modeButton};
        }
        setFrame(s46, 0, pack.addFrame(p));
    }
    // Frame 1: pet challenge difficulties. 14-16 captions, 20-22 buttons, 23-25 costs,
    // 29 attempts left, 39-41 souls.
    auto difficultyFrame = [&](int hue) {
        std::vector<FramePair> p(42, n0);
        p[0] = {0, 0, modePanel};
        p[1] = {0, -190, label[hue]};
        for (int d = 0; d < 3; ++d) {
            p[14 + d] = mk(-250 + 250 * d, -110);
            p[20 + d] = {-250 + 250 * d, -40, difficulty[d]};
            p[23 + d] = mk(-280 + 250 * d, 30);
            p[39 + d] = mk(-250 + 250 * d, 70);
        }
        p[29] = mk(250, 190);
        for (int k = 0; k < 6; ++k) p[30 + k] = mk(-300 + 250 * (k % 3), 40 + 40 * (k / 3));
        return p;
    };
    for (int f = 1; f <= 4; ++f) setFrame(s46, f, pack.addFrame(difficultyFrame(f)));
    setFrame(s46, 5, pack.addFrame({n0}));
    setFrame(s46, 6, pack.addFrame({{-250, -20, modeLock}}));
    setFrame(s46, 7, pack.addFrame({{250, -20, modeLock}}));

    // ---- main set 60: frames 35 and 36 the candidates' stars (even and odd counts,
    // pairs of pieces), 47 the pets' kind marks ----
    {
        UiSet& s60 = pack.uiSets[60];
        addPictures(s60, {kAtlasPic});
        std::vector<FramePair> even, odd, kinds;
        for (int j = 0; j < 8; ++j) {
            even.push_back({-28 + 8 * j, 0, star});
            even.push_back({-28 + 8 * j, 0, never});
            odd.push_back({-28 + 8 * j, 0, star});
            odd.push_back({-28 + 8 * j, 0, never});
        }
        for (int k = 0; k < 16; ++k) kinds.push_back({0, 0, icon[k % 8]});
        setFrame(s60, 35, pack.addFrame(even));
        setFrame(s60, 36, pack.addFrame(odd));
        setFrame(s60, 47, pack.addFrame(kinds));
    }

    // ---- digit set 2: frame 19 the turning glow, 20 the grade badges, 51 the tower result ----
    UiSet& s2 = pack.uiSets[2];
    addPictures(s2, {kAtlasPic, kResultPanelPic});
    setFrame(s2, 19, pack.addFrame({{0, 0, glow}}));
    setFrame(s2, 20, pack.addFrame({{22, 22, label[0]}, {22, 22, label[1]}, {22, 22, label[2]}, {22, 22, label[3]}}));
    {
        // 2 title, 3 record, 5 the floor text, 8 gold, 10 experience, 15 collect, 16-17 drops.
        std::vector<FramePair> p(18, n0);
        p[0] = {0, 0, resultPanel};
        p[2] = mk(-100, -150);
        p[3] = mk(160, -150);
        p[5] = mk(0, -60);
        p[8] = mk(-150, -10);
        p[10] = mk(-150, 40);
        p[15] = {0, 150, collect};
        p[16] = mk(-60, 100);
        p[17] = mk(60, 100);
        setFrame(s2, 51, pack.addFrame(p));
    }
    (void)kW;
    (void)kH;
}
