#include "demopack/GuideContent.h"

#include <cmath>
#include <vector>

namespace {

using content::FramePair;
using content::Picture;
using content::UiSet;

constexpr int kGuideAtlas = 486;  // panel, finger, HUD pieces and icons
constexpr int kTownAtlas = 487;   // town menu, chest, glows and the banner
constexpr int kDigitPicture = 2;
constexpr int kNever = 207;       // a picture id that is never drawn: pure anchors
constexpr int kResultX = 300;     // the result panel's rewards and collect button, from the right edge

using demo::frame;
using demo::piece;

// Frame index f of a set, growing the sequence with filler frames when short.
int16_t& slot(UiSet& set, int f) {
    const int16_t filler = set.sequence.empty() ? 0 : set.sequence[0];
    if (static_cast<int>(set.sequence.size()) <= f) set.sequence.resize(static_cast<size_t>(f) + 1, filler);
    return set.sequence[static_cast<size_t>(f)];
}

void usePicture(UiSet& set, int picture) {
    for (int16_t id : set.pictures)
        if (id == picture) return;
    set.pictures.push_back(static_cast<int16_t>(picture));
}

// A roughly round blob: a square with its corners cut, a rim and a core.
void disc(Picture& p, int x, int y, int size, uint32_t rim, uint32_t core) {
    const int cut = size / 4;
    p.fillRect(x + cut, y, size - 2 * cut, size, rim);
    p.fillRect(x, y + cut, size, size - 2 * cut, rim);
    p.fillRect(x + cut / 2, y + cut / 2, size - cut, size - cut, rim);
    p.fillRect(x + size / 4, y + size / 4, size / 2, size / 2, core);
}

void drawGuideAtlas(DemoPack& demo) {
    Picture p(512, 512);
    // Hint panel and its title strip.
    p.fillRect(0, 0, 440, 130, 0x1A2A48E8);
    p.frameRect(0, 0, 440, 130, 0xE8C870FF);
    p.frameRect(3, 3, 434, 124, 0x806830FF);
    p.fillRect(0, 136, 200, 20, 0xE8C870FF);
    // Swipe arrow and the pointing finger.
    p.fillRect(0, 170, 40, 16, 0xFFFFFFC0);
    p.fillRect(40, 162, 12, 32, 0xFFFFFFC0);
    p.fillRect(52, 170, 8, 16, 0xFFFFFFC0);
    p.fillRect(76, 160, 16, 40, 0xFFE0C0FF);   // finger
    p.fillRect(64, 196, 40, 28, 0xFFE0C0FF);   // hand
    p.frameRect(64, 160, 40, 64, 0x604020FF);
    // Joystick, attack button, skill button.
    disc(p, 110, 160, 140, 0x4060A0A0, 0x80A0E0E0);
    disc(p, 250, 160, 110, 0xC03030FF, 0xFF8060FF);
    disc(p, 360, 160, 90, 0x3060C0FF, 0x80C0FFFF);
    // HP, rage and experience bars; two portraits.
    p.fillRect(0, 300, 74, 14, 0xE03030FF);
    p.fillRect(74, 300, 74, 14, 0xF0C020FF);
    p.fillRect(150, 300, 153, 12, 0x40C040FF);
    p.fillRect(310, 300, 90, 90, 0x806040FF);
    p.frameRect(310, 300, 90, 90, 0xE8C870FF);
    p.fillRect(400, 300, 90, 90, 0x406080FF);
    p.frameRect(400, 300, 90, 90, 0xE8C870FF);
    // Burst ball and its counter plate.
    disc(p, 0, 320, 60, 0x8030C0FF, 0xE0A0FFFF);
    p.fillRect(60, 320, 50, 30, 0x202020C0);
    // Skill icons, item icons, the red potion.
    const uint32_t skills[4] = {0x2080E0FF, 0xE06020FF, 0x20C080FF, 0xC020C0FF};
    for (int k = 0; k < 4; ++k) {
        p.fillRect(64 * k, 390, 64, 64, skills[k]);
        p.frameRect(64 * k, 390, 64, 64, 0xFFFFFFFF);
    }
    const uint32_t items[4] = {0xA0A0A0FF, 0xC08040FF, 0x60A0E0FF, 0xE0E060FF};
    for (int k = 0; k < 4; ++k) {
        p.fillRect(256 + 48 * k, 390, 48, 48, items[k]);
        p.frameRect(256 + 48 * k, 390, 48, 48, 0x000000FF);
    }
    p.fillRect(460, 440, 24, 30, 0xE02020FF);
    p.fillRect(466, 432, 12, 8, 0xC0C0C0FF);
    // "Tap" prompt: a bar with a finger mark.
    p.fillRect(0, 470, 200, 36, 0x000000A0);
    p.frameRect(0, 470, 200, 36, 0xFFFFFFFF);
    p.fillRect(92, 476, 16, 24, 0xFFE0C0FF);
    demo.savePng(p, std::to_string(kGuideAtlas) + ".png");
}

void drawTownAtlas(DemoPack& demo) {
    Picture p(512, 512);
    // Menu button and the opened menu with its five entries.
    p.fillRect(0, 0, 80, 80, 0x604020FF);
    p.frameRect(0, 0, 80, 80, 0xE8C870FF);
    for (int r = 0; r < 3; ++r) p.fillRect(16, 18 + 18 * r, 48, 8, 0xE8C870FF);
    p.fillRect(0, 80, 420, 90, 0x302018E0);
    p.frameRect(0, 80, 420, 90, 0xE8C870FF);
    const uint32_t entries[5] = {0xC04040FF, 0x40A040FF, 0x4060C0FF, 0xC0A040FF, 0x808080FF};
    for (int k = 0; k < 5; ++k) {
        p.fillRect(80 + 80 * k, 0, 80, 80, entries[k]);
        p.frameRect(80 + 80 * k, 0, 80, 80, 0xFFFFFFFF);
    }
    // Story-mode button, its label and its glow; the chest.
    p.fillRect(0, 170, 140, 100, 0x8040A0FF);
    p.frameRect(0, 170, 140, 100, 0xFFFFFFFF);
    p.fillRect(140, 170, 120, 30, 0xE8C870FF);
    p.frameRect(260, 170, 160, 120, 0xFFFF80C0);
    p.frameRect(262, 172, 156, 116, 0xFFFF8080);
    p.fillRect(0, 290, 100, 70, 0xA06020FF);
    p.fillRect(0, 290, 100, 20, 0xC08030FF);
    p.fillRect(44, 306, 12, 16, 0xF0D040FF);
    // A ring for the attack and burst glows.
    p.frameRect(100, 270, 120, 120, 0xFFE060FF);
    p.frameRect(104, 274, 112, 112, 0xFFC040C0);
    p.frameRect(108, 278, 104, 104, 0xFFA02080);
    // The opening banner: a ribbon with a sword across it.
    p.fillRect(0, 400, 512, 100, 0x802020E0);
    p.fillRect(0, 404, 512, 4, 0xE8C870FF);
    p.fillRect(0, 492, 512, 4, 0xE8C870FF);
    p.fillRect(96, 446, 320, 8, 0xE0E0E0FF);
    p.fillRect(80, 432, 16, 36, 0xC08030FF);
    demo.savePng(p, std::to_string(kTownAtlas) + ".png");
}

void drawMoveLessonPicture(DemoPack& demo) {
    Picture p(560, 300, 0x10182CE0);
    p.frameRect(0, 0, 560, 300, 0xE8C870FF);
    // A joystick with the four ways it can be pushed.
    disc(p, 60, 70, 160, 0x4060A0FF, 0x80A0E0FF);
    p.fillRect(132, 40, 16, 24, 0xFFFFFFFF);
    p.fillRect(132, 236, 16, 24, 0xFFFFFFFF);
    p.fillRect(30, 142, 24, 16, 0xFFFFFFFF);
    p.fillRect(226, 142, 24, 16, 0xFFFFFFFF);
    // ... and the hero walking the way it points.
    p.fillRect(380, 110, 50, 90, 0xC0A080FF);
    p.fillRect(390, 80, 30, 30, 0xFFE0C0FF);
    for (int k = 0; k < 3; ++k) p.fillRect(300 + 20 * k, 150, 12, 8, 0xFFFFFF80 + 0x30 * k);
    demo.savePng(p, "moveGuild.png");
}

// Set 2: frame 0 the HUD anchors, 1 the HUD pieces, 8 the skill icons, 9 the
// item icons, 27 the timer digits, 33 the tap prompt, 41-42 the result panel.
void addHudFrames(content::ContentPack& pack) {
    UiSet& set = pack.uiSets[2];
    usePicture(set, kGuideAtlas);
    const int anchor = piece(pack, kNever, 0, 0, 8, 8);

    // Anchor positions, relative to where the lessons place frame 0: (0, H)
    // for the joystick, (W, H) for the buttons, (0, 0) for the hero block,
    // (W, 0) for the timer and the waves.
    std::vector<FramePair> hud(49, FramePair{0, 0, anchor});
    auto at = [&](int k, int x, int y, int p = -1) { hud[static_cast<size_t>(k)] = {x, y, p < 0 ? anchor : p}; };
    at(3, -270, -90);    // skill button
    at(6, -110, -250, piece(pack, kGuideAtlas, 0, 320, 60, 60));   // burst ball
    at(7, -120, -110);   // attack button
    at(8, 150, -150);    // joystick
    at(20, 55, 50, piece(pack, kGuideAtlas, 310, 300, 90, 90));    // portraits
    at(21, 55, 50, piece(pack, kGuideAtlas, 400, 300, 90, 90));
    at(22, 150, 30);     // HP bar
    at(23, 150, 48);     // rage bar
    at(24, 190, 66);     // experience bar
    at(25, 55, 50);
    at(26, 55, 50);
    at(31, -230, -230);  // burst button
    at(39, -160, 40);    // waves
    at(40, -420, 40);    // timer
    at(46, -60, -330, piece(pack, kGuideAtlas, 448, 390, 48, 48));  // potion slot
    at(48, 130, 100, piece(pack, kGuideAtlas, 60, 320, 50, 30));    // burst-ball counter
    slot(set, 0) = frame(pack, hud);

    std::vector<FramePair> pieces(28, FramePair{0, 0, anchor});
    auto put = [&](int k, int p) { pieces[static_cast<size_t>(k)] = {0, 0, p}; };
    put(9, piece(pack, kGuideAtlas, 110, 160, 140, 140));
    put(17, piece(pack, kGuideAtlas, 0, 300, 74, 14));
    put(18, piece(pack, kGuideAtlas, 74, 300, 74, 14));
    put(19, piece(pack, kGuideAtlas, 150, 300, 153, 12));
    put(20, piece(pack, kGuideAtlas, 310, 300, 90, 90));
    put(21, piece(pack, kGuideAtlas, 400, 300, 90, 90));
    put(25, piece(pack, kGuideAtlas, 250, 160, 110, 110));
    put(27, piece(pack, kGuideAtlas, 360, 160, 90, 90));
    slot(set, 1) = frame(pack, pieces);

    std::vector<FramePair> skills;
    for (int k = 0; k < 27; ++k) skills.push_back({0, 0, piece(pack, kGuideAtlas, 64 * (k % 4), 390, 64, 64)});
    slot(set, 8) = frame(pack, skills);
    std::vector<FramePair> items;
    for (int k = 0; k < 76; ++k) items.push_back({0, 0, piece(pack, kGuideAtlas, 256 + 48 * (k % 4), 390, 48, 48)});
    items[75] = {0, 0, piece(pack, kGuideAtlas, 448, 420, 48, 60)};
    slot(set, 9) = frame(pack, items);

    std::vector<FramePair> clock;
    for (int d = 0; d < 10; ++d) clock.push_back({0, 0, piece(pack, kDigitPicture, 16 * d, 0, 16, 24)});
    clock.push_back({0, 0, piece(pack, kDigitPicture, 16 * 12, 0, 16, 24)});  // the colon
    slot(set, 27) = frame(pack, clock);

    std::vector<FramePair> tap;
    for (int k = 0; k < 8; ++k)
        tap.push_back({0, 0, piece(pack, kGuideAtlas, 0, 470, 200, 36, 120 + 135 * (k < 4 ? k : 7 - k) / 3)});
    slot(set, 33) = frame(pack, tap);

    // The result panel: frame 41 anchor 3 on the rewards, frame 42 anchor 8 on the collect button.
    std::vector<FramePair> rewards(4, FramePair{0, 0, anchor});
    rewards[3] = {-kResultX, -20, anchor};
    slot(set, 41) = frame(pack, rewards);
    std::vector<FramePair> collect(9, FramePair{0, 0, anchor});
    collect[8] = {-kResultX, 120, anchor};
    slot(set, 42) = frame(pack, collect);
}

// Set 38, the guide's own: frame 0 the hint panel (piece 0 alone is the small
// panel, its position the text anchor), frame 1 five swipe steps, frame 2 the
// finger bobbing over 18 pieces.
void addGuideSet(content::ContentPack& pack) {
    UiSet set;
    set.pictures = {kGuideAtlas};
    set.sequence.push_back(frame(pack, {{0, 0, piece(pack, kGuideAtlas, 0, 0, 440, 130)},
                                        {-120, -75, piece(pack, kGuideAtlas, 0, 136, 200, 20)}}));
    const int arrow = piece(pack, kGuideAtlas, 0, 160, 60, 40);
    std::vector<FramePair> swipe;
    for (int k = 0; k < 5; ++k) swipe.push_back({-60 + 30 * k, -30 * k / 2, arrow});
    set.sequence.push_back(frame(pack, swipe));
    const int finger = piece(pack, kGuideAtlas, 60, 160, 48, 64);
    std::vector<FramePair> bob;
    for (int k = 0; k < 18; ++k) {
        const int d = static_cast<int>(std::lround(8 * std::sin(6.2831853 * k / 18)));
        bob.push_back({20 + d / 2, 40 + d, finger});
    }
    set.sequence.push_back(frame(pack, bob));
    pack.uiSets[38] = set;
}

// Sets 26 (burst glow, frames 0-7) and 33 (attack glow, frames 0-3): a ring
// that swells and fades.
void addGlows(content::ContentPack& pack) {
    for (int id : {26, 33}) {
        UiSet& set = pack.uiSets[static_cast<size_t>(id)];
        usePicture(set, kTownAtlas);
        const int frames = id == 26 ? 8 : 4;
        for (int f = 0; f < frames; ++f) {
            content::Piece ring;
            ring.picture = kTownAtlas;
            ring.srcX = 100;
            ring.srcY = 270;
            ring.width = ring.height = 120;
            ring.scaleX = ring.scaleY = 90 + 40 * f / frames;
            ring.opacity = 255 - 160 * f / frames;
            slot(set, f) = frame(pack, {{0, 0, pack.addPiece(ring)}});
        }
    }
}

// Set 48, the town menu: frame 0 piece 0 the menu button (placed at
// (W, H/2 - 80)), frame 3 the opened menu with the entries 5-9 (status, bag,
// skills, pets, crafting), frame 6 the story-mode button (pieces 3 and 14, at
// (W, H)), frame 9 its glow, frame 10 piece 1 the chest (at (W/2 - 30, 0)).
void addTownMenuFrames(content::ContentPack& pack) {
    UiSet& set = pack.uiSets[48];
    usePicture(set, kTownAtlas);
    const int anchor = piece(pack, kNever, 0, 0, 8, 8);
    slot(set, 0) = frame(pack, {{-60, 0, piece(pack, kTownAtlas, 0, 0, 80, 80)}});
    std::vector<FramePair> menu(10, FramePair{0, 0, anchor});
    menu[0] = {-330, 0, piece(pack, kTownAtlas, 0, 80, 420, 90)};
    for (int k = 5; k <= 9; ++k) menu[static_cast<size_t>(k)] = {-500 + 80 * (k - 5), 0,
                                                                 piece(pack, kTownAtlas, 80 + 80 * (k - 5), 0, 80, 80)};
    slot(set, 3) = frame(pack, menu);
    std::vector<FramePair> story(15, FramePair{0, 0, anchor});
    story[3] = {-110, -110, piece(pack, kTownAtlas, 0, 170, 140, 100)};
    story[14] = {-110, -40, piece(pack, kTownAtlas, 140, 170, 120, 30)};
    slot(set, 6) = frame(pack, story);
    std::vector<FramePair> glow;
    for (int k = 0; k < 8; ++k) glow.push_back({-110, -110, piece(pack, kTownAtlas, 260, 170, 160, 120, 90 + 20 * k)});
    slot(set, 9) = frame(pack, glow);
    slot(set, 10) = frame(pack, {{0, 0, anchor}, {0, 60, piece(pack, kTownAtlas, 0, 290, 100, 70)}});
}

// The banner before the first lesson: the ribbon slides in, holds, and fades.
void addBannerSet(content::ContentPack& pack) {
    UiSet set;
    set.pictures = {kTownAtlas};
    for (int f = 0; f < 24; ++f) {
        content::Piece ribbon;
        ribbon.picture = kTownAtlas;
        ribbon.srcY = 400;
        ribbon.width = 512;
        ribbon.height = 100;
        ribbon.opacity = f < 18 ? 255 : 255 - 40 * (f - 17);
        const int x = f < 8 ? -640 + 80 * f : 0;
        set.sequence.push_back(frame(pack, {{x, 0, pack.addPiece(ribbon)}}));
    }
    pack.uiSets[kGuideBannerSet] = set;
}

}  // namespace

void addGuideContent(DemoPack& demo) {
    drawGuideAtlas(demo);
    drawTownAtlas(demo);
    drawMoveLessonPicture(demo);
    addHudFrames(demo.pack);
    addGuideSet(demo.pack);
    addGlows(demo.pack);
    addTownMenuFrames(demo.pack);
    addBannerSet(demo.pack);
}
