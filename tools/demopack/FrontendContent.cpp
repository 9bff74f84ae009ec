/*
 * Draws the front-end atlases and cuts them into the pieces, frames and screen sets of the menu,
 * the slot page, the hero pages and the loading screen, then writes the logo scene and the sparkle
 * particle file. Each atlas rectangle is given twice, once where it is drawn and once where its
 * piece is cut, and both must change together. Screen set 3 is shared: addMenuSets takes over its
 * digit frame and rebuilds it, and addSelectSets then fills further steps. So addCanvasScreenSets
 * has to run before this code, and the menu sets before the select sets.
 */
#include "demopack/FrontendContent.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demopack/DemoPack.h"
#include "engine/SceneFile.h"

using content::FramePair;
using content::Picture;
using content::Piece;
using content::UiSet;

namespace {

// Picture ids of the front-end atlases.
constexpr int kMenuAtlas = 440, kSlotAtlas = 441, kHeroAtlas = 442, kFigureAtlas = 443, kLoadingAtlas = 444;
// Pairs with this piece hold a position or keep the numbering of the pairs after them; nothing is
// drawn for them.
constexpr int kMarker = 207;

// Places on the slot page (854 x 480, relative to its centre).
constexpr int kSlotX = -200, kSlot0Y = -45, kSlot1Y = 105;
constexpr int kHeroX = 210, kHeroY = -30;
constexpr int kConfirmX = 210, kConfirmY = 170;
constexpr int kDeleteX = -200, kDeleteY = 200;
// Used by the slot page and by both hero pages, so a change moves the back button on all three.
constexpr int kBackX = -380, kBackY = -195;
// Places on the hero page (854 x 480, relative to its centre).
constexpr int kHeroBtnX = -330, kHeroBtn0Y = -40, kHeroBtn1Y = 110;
// Named by marker pairs alone: the hero pages give a point here, not a picture.
constexpr int kShowX = 120, kShowY = -10;
constexpr int kGoX = 250, kGoY = 175;

// The two-pixel border lies inside the rectangle, the second frame being inset by one.
// Neighbouring atlas regions can therefore touch without bleeding into each other.
void button(Picture& p, int x, int y, int w, int h, uint32_t fill, uint32_t edge) {
    p.fillRect(x, y, w, h, fill);
    p.frameRect(x, y, w, h, edge);
    p.frameRect(x + 1, y + 1, w - 2, h - 2, edge);
}

// A right-pointing triangle (the start mark).
void triangle(Picture& p, int cx, int cy, int size, uint32_t c) {
    // Column i is size - i pixels tall and centred on cy. With size 50 at (130, 55), the first
    // column is x = 105 with 50 pixels from y = 30, and the last is x = 154 with a single pixel.
    for (int i = 0; i < size; ++i) p.fillRect(cx - size / 2 + i, cy - (size - i) / 2, 1, size - i, c);
}

// Stays within 70 x 130 pixels from (x, y), the size addSelectSets cuts for the idle figures: the
// body ends at x + 58 and the legs at y + 128.
void figure(Picture& p, int x, int y, uint32_t body, uint32_t head) {
    p.fillRect(x + 20, y + 4, 30, 30, head);   // head
    p.fillRect(x + 12, y + 36, 46, 56, body);  // body
    p.fillRect(x + 16, y + 92, 14, 36, body);  // legs
    p.fillRect(x + 40, y + 92, 14, 36, body);
}

using demo::frame;
using demo::piece;

void writeText(DemoPack& demo, const std::string& name, const std::string& text) {
    std::ofstream out(demo.path(name), std::ios::binary | std::ios::trunc);
    out << text;
    // A file that could not be opened leaves the stream in a failed state, which is tested after
    // the write. Combining with the old value keeps an earlier failure.
    demo.ok = static_cast<bool>(out) && demo.ok;
}

void addPictures(DemoPack& demo) {
    Picture menu(1240, 260, 0x00000000);
    // The pressed look lies directly right of the normal one: start at 0 and 260, then the
    // 90-pixel buttons at 520, 700, 880 and 1060 with their pressed looks 90 further on. The last
    // one ends at 1240, the width of the picture.
    for (int pressed = 0; pressed < 2; ++pressed) {
        const uint32_t dim = pressed ? 0x909090FF : 0xFFFFFFFF;
        button(menu, 260 * pressed, 0, 260, 110, pressed ? 0xA05010FF : 0xF08020FF, dim);
        triangle(menu, 260 * pressed + 130, 55, 50, dim);
        button(menu, 520 + 90 * pressed, 0, 90, 90, pressed ? 0x203880FF : 0x3060D0FF, dim);
        menu.fillRect(520 + 90 * pressed + 40, 18, 10, 10, dim);  // "i"
        menu.fillRect(520 + 90 * pressed + 40, 34, 10, 38, dim);
        button(menu, 700 + 90 * pressed, 0, 90, 90, 0x606060FF, dim);
        button(menu, 880 + 90 * pressed, 0, 90, 90, pressed ? 0x207030FF : 0x30B050FF, dim);  // music on
        menu.fillRect(880 + 90 * pressed + 50, 18, 8, 46, dim);
        menu.fillRect(880 + 90 * pressed + 30, 56, 28, 16, dim);
        button(menu, 1060 + 90 * pressed, 0, 90, 90, pressed ? 0x702020FF : 0xB03030FF, dim);  // music off
        menu.fillRect(1060 + 90 * pressed + 50, 18, 8, 46, dim);
        menu.fillRect(1060 + 90 * pressed + 30, 56, 28, 16, dim);
        menu.fillRect(1060 + 90 * pressed + 14, 42, 62, 6, 0x000000FF);
    }
    button(menu, 0, 120, 560, 120, 0x402060E0, 0xF0D060FF);
    // Five blocks in place of title lettering; the last spans 440 to 520, inside the 560-pixel
    // plate.
    for (int i = 0; i < 5; ++i) menu.fillRect(40 + 100 * i, 150, 80, 60, 0xF0D060FF);
    menu.fillRect(560, 120, 30, 110, 0xFFFFFF60);  // glint
    menu.fillRect(600, 120, 12, 12, 0xC0E0FF90);   // backdrop dot
    demo.savePng(menu, std::to_string(kMenuAtlas) + ".png");

    Picture slot(1220, 900, 0x00000000);
    slot.gradient(0x302010FF, 0x604020FF);
    // The gradient has filled the whole picture, so the area below the backdrop is reset to
    // transparent before the panels are drawn. Without this, the brown would show around the plus
    // sign and inside the selection frame.
    slot.fillRect(0, 480, 1220, 420, 0x00000000);
    button(slot, 0, 480, 300, 140, 0x303030D0, 0x909090FF);             // empty panel
    // Both bars are centred on (320, 500), the middle of the 40 x 40 region cut for the sign.
    slot.fillRect(300 + 16, 480 + 4, 8, 32, 0xC0C0C0FF);                // "+"
    slot.fillRect(300 + 4, 480 + 16, 32, 8, 0xC0C0C0FF);
    button(slot, 340, 480, 300, 140, 0x705030E0, 0xF0C080FF);           // saved panel
    button(slot, 640, 480, 90, 90, 0xC04040FF, 0xFFFFFFFF);             // hero 0 face
    button(slot, 730, 480, 90, 90, 0x4060C0FF, 0xFFFFFFFF);             // hero 1 face
    button(slot, 820, 480, 200, 40, 0xC04040FF, 0xFFFFFFFF);            // hero 0 name
    button(slot, 1020, 480, 200, 40, 0x4060C0FF, 0xFFFFFFFF);           // hero 1 name
    button(slot, 0, 620, 180, 36, 0x000000A0, 0x000000FF);              // label plate
    button(slot, 180, 620, 130, 50, 0xB03030FF, 0xFFFFFFFF);            // delete
    slot.fillRect(180 + 40, 620 + 22, 50, 6, 0xFFFFFFFF);
    button(slot, 310, 620, 150, 70, 0x30A040FF, 0xFFFFFFFF);            // confirm
    triangle(slot, 310 + 75, 620 + 35, 30, 0xFFFFFFFF);
    button(slot, 460, 620, 56, 56, 0x505050FF, 0xFFFFFFFF);             // back
    slot.fillRect(460 + 14, 620 + 25, 28, 6, 0xFFFFFFFF);
    button(slot, 520, 620, 220, 260, 0x50202080, 0xC04040FF);           // hero 0 plate
    button(slot, 740, 620, 220, 260, 0x20305080, 0x4060C0FF);           // hero 1 plate
    // Measures 20 pixels more than a hero plate in both directions, because addSelectSets puts the
    // frame and the plates at the same point. It ends at row 900, the bottom of the picture.
    slot.frameRect(960, 620, 240, 280, 0xFFE070FF);                     // selection frame
    slot.frameRect(961, 621, 238, 278, 0xFFE070FF);
    demo.savePng(slot, std::to_string(kSlotAtlas) + ".png");

    Picture hero(1708, 620, 0x00000000);
    hero.fillRect(0, 0, 854, 480, 0x401818FF);
    hero.fillRect(854, 0, 854, 480, 0x182040FF);
    // Twelve tiles at a pitch of 70: the last ends at 850, just inside the 854-pixel page, and the
    // second page repeats them 854 further right.
    for (int i = 0; i < 12; ++i) {
        hero.fillRect(40 + 70 * i, 440, 40, 40, 0x602828FF);
        hero.fillRect(854 + 40 + 70 * i, 440, 40, 40, 0x283060FF);
    }
    button(hero, 0, 480, 300, 50, 0x202020C0, 0xF0D060FF);                // title
    button(hero, 300, 480, 120, 120, 0xC04040FF, 0xFFFFFFFF);             // hero 0 button
    hero.fillRect(300 + 45, 480 + 20, 30, 30, 0xFFD0B0FF);
    button(hero, 420, 480, 120, 120, 0x4060C0FF, 0xFFFFFFFF);             // hero 1 button
    hero.fillRect(420 + 45, 480 + 20, 30, 30, 0xFFD0B0FF);
    button(hero, 540, 480, 240, 80, 0x30A040FF, 0xFFFFFFFF);              // confirm
    triangle(hero, 540 + 120, 480 + 40, 40, 0xFFFFFFFF);
    button(hero, 780, 480, 200, 90, 0x802020C0, 0xFFFFFFFF);              // hero 0 description
    button(hero, 980, 480, 200, 90, 0x203080C0, 0xFFFFFFFF);              // hero 1 description
    // The second outline is inset by two pixels, which leaves a transparent line between them.
    hero.frameRect(1180, 480, 300, 140, 0xFFE070FF);                      // pulse
    hero.frameRect(1182, 482, 296, 136, 0xFFE070FF);
    hero.fillRect(1480, 480, 160, 40, 0xFFF0A070);                        // glow
    demo.savePng(hero, std::to_string(kHeroAtlas) + ".png");

    Picture figures(320, 140, 0x00000000);
    figure(figures, 0, 0, 0xC04040FF, 0xFFD0B0FF);
    figure(figures, 70, 0, 0x4060C0FF, 0xFFD0B0FF);
    for (int hero1 = 0; hero1 < 2; ++hero1) {
        const uint32_t body = hero1 ? 0x4060C0FF : 0xC04040FF;
        for (int step = 0; step < 2; ++step) {
            // Cells are 40 wide: hero 0 has 140 and 180, hero 1 has 220 and 260. Step 1 moves the
            // legs apart, from offsets 10 and 22 to 4 and 28, and addLoadingSets alternates the
            // two cells as a run.
            const int x = 140 + 80 * hero1 + 40 * step;
            figures.fillRect(x + 12, 0, 16, 16, 0xFFD0B0FF);
            figures.fillRect(x + 8, 18, 24, 30, body);
            figures.fillRect(x + (step ? 4 : 10), 48, 8, 22, body);
            figures.fillRect(x + (step ? 28 : 22), 48, 8, 22, body);
        }
    }
    // A plus shape within the 16 x 16 region at (300, 0) that the sparkles are cut from.
    figures.fillRect(300, 6, 16, 4, 0xFFFFC0FF);  // star
    figures.fillRect(306, 0, 4, 16, 0xFFFFC0FF);
    demo.savePng(figures, std::to_string(kFigureAtlas) + ".png");

    Picture loading(720, 96, 0x00000000);
    button(loading, 0, 0, 720, 32, 0x101010C0, 0xE0E0E0FF);
    // The fill is 20 pixels narrower and 8 lower in height than the bar above, so the bar's edge
    // stays visible around it when both are placed at one point.
    loading.fillRect(0, 32, 700, 24, 0x40C060FF);
    button(loading, 0, 56, 16, 40, 0xF0F0F0FF, 0x404040FF);
    demo.savePng(loading, std::to_string(kLoadingAtlas) + ".png");
}

// Lays out the normal and the pressed menu with one lambda, so that the two frames cannot drift
// apart, then builds the title's fly-in and the background lights.
void addMenuSets(content::ContentPack& pack) {
    std::vector<int> normal, pressed;
    const int xs[5] = {520, 700, 880, 1060, 0};
    for (int p = 0; p < 2; ++p) {
        std::vector<int>& out = p ? pressed : normal;
        out.push_back(piece(pack, kMenuAtlas, 260 * p, 0, 260, 110));  // start
        // Appends after the start button, so the looks are numbered 0 start, 1 about, 2 fourth, 3
        // music on and 4 music off. The lambda below relies on this order.
        for (int k = 0; k < 4; ++k) out.push_back(piece(pack, kMenuAtlas, xs[k] + 90 * p, 0, 90, 90));
    }
    const int title = piece(pack, kMenuAtlas, 0, 120, 560, 120);
    const int glint = piece(pack, kMenuAtlas, 560, 120, 30, 110);
    const int dot = piece(pack, kMenuAtlas, 600, 120, 12, 12);
    const int marker = piece(pack, kMarker, 0, 0, 8, 8);
    // Read before set 3 is rebuilt further down, otherwise the digit frame would be lost. An empty
    // set falls back to frame 0.
    const int digits = pack.uiSets[3].sequence.empty() ? 0 : pack.uiSets[3].sequence[0];

    // Frames 0 and 4: start at (W, H), about, fourth and music at (0, H), title at (W, 0).
    auto buttons = [&](const std::vector<int>& look) {
        // The two music looks share one point, so switching between them does not move the button.
        // The title is the last pair.
        return frame(pack, {{-290, -150, look[0]}, {80, -70, look[1]}, {80, -190, look[2]}, {200, -70, look[3]},
                            {200, -70, look[4]}, {-330, 110, title}});
    };
    const int16_t menuFrame = buttons(normal), pressedFrame = buttons(pressed);
    std::vector<FramePair> glints;
    // Twelve strips 20 apart, from x = -400 to -180, at the same height as the start button.
    for (int k = 0; k < 12; ++k) glints.push_back({-400 + 20 * k, -150, glint});
    const int16_t glintFrame = frame(pack, glints);
    (void)marker;

    // Set 3 also serves as a digit font elsewhere: the frames it does not use here keep the digits.
    UiSet& set3 = pack.uiSets[3];
    // The slot atlas is listed for the frames addSelectSets stores later, and picture 2 for the
    // steps that keep the digits.
    set3.pictures = {kMenuAtlas, kSlotAtlas, kHeroAtlas, kFigureAtlas, 2};
    // Also gives the set its 40 steps. addSelectSets writes steps 2, 5, 6 and 7 by index without
    // growing the list, and calling it first would have its frames overwritten here.
    set3.sequence.assign(40, static_cast<int16_t>(digits));
    set3.sequence[0] = menuFrame;
    set3.sequence[4] = pressedFrame;
    set3.sequence[9] = glintFrame;

    // Set 21: the title flies in to where the menu shows it.
    UiSet flyIn;
    flyIn.pictures = {kMenuAtlas};
    // Moves 32 pixels a frame, from x = -496 to 240. These offsets count from the screen centre,
    // those of the menu title from the top right corner: on a 1140 x 640 screen, 570 + 240 and
    // 1140 - 330 both give 810, and 320 - 210 gives the same 110.
    for (int f = 0; f < 24; ++f) flyIn.sequence.push_back(frame(pack, {{240 - (23 - f) * 32, -210, title}}));
    pack.uiSets[21] = flyIn;

    // Set 58: drifting lights behind the menu.
    UiSet lights;
    lights.pictures = {kMenuAtlas};
    for (int g = 0; g < 32; ++g) {
        std::vector<FramePair> pairs;
        for (int i = 0; i < 8; ++i) {
            const int x = -500 + 130 * i;
            // Each dot rises 9 pixels a frame and wraps after 560, back to the bottom at 280. The
            // 71 per column staggers them: column 7 starts at -217 and is back at 280 in frame 7,
            // as 63 + 497 = 560.
            const int y = 280 - ((g * 9 + i * 71) % 560);
            pairs.push_back({x, y, dot});
        }
        lights.sequence.push_back(frame(pack, pairs));
    }
    pack.uiSets[58] = lights;
}

// Fills the slot page's steps of set 3, then builds the hero pages, the idle figures and the
// sparkles. Set 3 must already have the steps addMenuSets gives it.
void addSelectSets(content::ContentPack& pack) {
    const int marker = piece(pack, kMarker, 0, 0, 8, 8);
    const int backdrop = piece(pack, kSlotAtlas, 0, 0, 854, 480);
    const int emptyPanel = piece(pack, kSlotAtlas, 0, 480, 300, 140);
    const int plus = piece(pack, kSlotAtlas, 300, 480, 40, 40);
    const int savedPanel = piece(pack, kSlotAtlas, 340, 480, 300, 140);
    const int face[2] = {piece(pack, kSlotAtlas, 640, 480, 90, 90), piece(pack, kSlotAtlas, 730, 480, 90, 90)};
    const int name[2] = {piece(pack, kSlotAtlas, 820, 480, 200, 40), piece(pack, kSlotAtlas, 1020, 480, 200, 40)};
    const int plate = piece(pack, kSlotAtlas, 0, 620, 180, 36);
    const int del = piece(pack, kSlotAtlas, 180, 620, 130, 50);
    const int confirm = piece(pack, kSlotAtlas, 310, 620, 150, 70);
    const int back = piece(pack, kSlotAtlas, 460, 620, 56, 56);
    const int heroPlate[2] = {piece(pack, kSlotAtlas, 520, 620, 220, 260), piece(pack, kSlotAtlas, 740, 620, 220, 260)};
    const int selection = piece(pack, kSlotAtlas, 960, 620, 240, 280);

    UiSet& set3 = pack.uiSets[3];
    set3.sequence[2] = frame(pack, {{0, 0, backdrop}});
    // The pair number equals the hero number for the two plates; the selection frame follows as
    // pair 2. All three share one point.
    set3.sequence[5] = frame(pack, {{kHeroX, kHeroY, heroPlate[0]}, {kHeroX, kHeroY, heroPlate[1]},
                                    {kHeroX, kHeroY, selection}});
    // The order of the pairs matters, as the parts are picked by number. Slot 0 comes before slot
    // 1 for the panels (pairs 3 and 4) and for the plus signs (5 and 6). The markers at 1, 7, 8
    // and 10 keep the numbers in place, so insert nothing between them.
    set3.sequence[6] = frame(pack, {{kDeleteX, kDeleteY, del},
                                    {0, 0, marker},
                                    {kConfirmX, kConfirmY, confirm},
                                    {kSlotX, kSlot0Y, emptyPanel},
                                    {kSlotX, kSlot1Y, emptyPanel},
                                    {kSlotX, kSlot0Y, plus},
                                    {kSlotX, kSlot1Y, plus},
                                    {kConfirmX, kConfirmY, marker},
                                    {kHeroX, kHeroY, marker},
                                    {kBackX, kBackY, back},
                                    {kDeleteX, kDeleteY, marker}});
    // Frame 7: pieces 0-2 are placed on a slot panel, the rest on the page centre.
    set3.sequence[7] = frame(pack, {{0, 0, savedPanel},
                                    {-95, 0, face[0]},
                                    {-95, 0, face[1]},
                                    {kHeroX, kHeroY - 145, name[0]},
                                    {kHeroX, kHeroY - 145, name[1]},
                                    {kSlotX + 55, kSlot1Y + 30, plate},
                                    {kSlotX + 55, kSlot0Y + 30, plate}});

    // Hero pages: set 8 for hero 0, set 9 for hero 1; their touch rectangles
    // come from set 8 frame 1, so both pages keep the buttons in the same places.
    const int heroBackdrop[2] = {piece(pack, kHeroAtlas, 0, 0, 854, 480), piece(pack, kHeroAtlas, 854, 0, 854, 480)};
    const int title = piece(pack, kHeroAtlas, 0, 480, 300, 50);
    const int heroButton[2] = {piece(pack, kHeroAtlas, 300, 480, 120, 120), piece(pack, kHeroAtlas, 420, 480, 120, 120)};
    const int go = piece(pack, kHeroAtlas, 540, 480, 240, 80);
    const int description[2] = {piece(pack, kHeroAtlas, 780, 480, 200, 90), piece(pack, kHeroAtlas, 980, 480, 200, 90)};
    std::vector<int> pulse, glow;
    for (int k = 0; k < 8; ++k) {
        // Opacity climbs 80, 100, 120, 140 and falls back the same way, so the cycle repeats
        // without a jump. The eight pieces share one rectangle and differ in opacity alone.
        const int alpha = 80 + 20 * (k < 4 ? k : 7 - k);
        pulse.push_back(piece(pack, kHeroAtlas, 1180, 480, 300, 140, alpha));
        glow.push_back(piece(pack, kHeroAtlas, 1480, 480, 160, 40, alpha));
    }
    for (int hero = 0; hero < 2; ++hero) {
        UiSet page;
        page.pictures = {kHeroAtlas, kSlotAtlas};
        // Both pages keep the same step order: backdrop, buttons, description, pulse, glow.
        page.sequence.push_back(frame(pack, {{0, 0, heroBackdrop[hero]}}));
        const int highlightY = hero ? kHeroBtn1Y : kHeroBtn0Y;
        if (hero == 0) {
            // Ten pairs, as on the other page, but in a different order: the title is pair 0 and
            // the back button pair 9 here, against pairs 4 and 0 there. The hero buttons (1 and 2)
            // and the confirm button (8) match.
            page.sequence.push_back(frame(pack, {{0, -200, title},
                                                 {kHeroBtnX, kHeroBtn0Y, heroButton[0]},
                                                 {kHeroBtnX, kHeroBtn1Y, heroButton[1]},
                                                 {kHeroBtnX, kHeroBtn1Y, marker},
                                                 {0, 0, marker},
                                                 {0, 0, marker},
                                                 {kShowX, kShowY, marker},
                                                 {kShowX, kShowY, marker},
                                                 {kGoX, kGoY, go},
                                                 {kBackX, kBackY, back}}));
        } else {
            page.sequence.push_back(frame(pack, {{kBackX, kBackY, back},
                                                 {kHeroBtnX, kHeroBtn0Y, heroButton[0]},
                                                 {kHeroBtnX, kHeroBtn1Y, heroButton[1]},
                                                 {kHeroBtnX, highlightY, marker},
                                                 {0, -200, title},
                                                 {0, 0, marker},
                                                 {0, 0, marker},
                                                 {kShowX, kShowY, marker},
                                                 {kGoX, kGoY, go},
                                                 {kGoX, kGoY, marker}}));
        }
        page.sequence.push_back(frame(pack, {{290, -120, description[hero]}}));
        std::vector<FramePair> pulses, glows;
        // The eight opacities become eight pairs of a single frame, not eight frames, so an
        // animation step is chosen by pair number.
        for (int k = 0; k < 8; ++k) {
            pulses.push_back({0, 0, pulse[k]});
            glows.push_back({0, 62, glow[k]});
        }
        page.sequence.push_back(frame(pack, pulses));
        page.sequence.push_back(frame(pack, glows));
        pack.uiSets[8 + hero] = page;
    }

    // Idle animations (set 18 hero 0, set 16 hero 1), sparkles (set 22).
    const int idle[2] = {piece(pack, kFigureAtlas, 0, 0, 70, 130), piece(pack, kFigureAtlas, 70, 0, 70, 130)};
    for (int hero = 0; hero < 2; ++hero) {
        UiSet anim;
        anim.pictures = {kFigureAtlas};
        const int frames = hero ? 15 : 10;
        for (int f = 0; f < frames; ++f) {
            // One full sine wave over the sequence, 4 pixels either way, so the last frame leads
            // back into the first. With 10 frames, frame 2 gives 4, frame 5 gives 0 and frame 8
            // gives -4.
            const int bob = static_cast<int>(std::lround(4 * std::sin(6.2831853 * f / frames)));
            anim.sequence.push_back(frame(pack, {{0, bob, idle[hero]}}));
        }
        pack.uiSets[hero ? 16 : 18] = anim;
    }
    UiSet sparkle;
    sparkle.pictures = {kFigureAtlas};
    std::vector<int> stars;
    for (int k = 0; k < 4; ++k) stars.push_back(piece(pack, kFigureAtlas, 300, 0, 16, 16, 255, 0));
    for (int f = 0; f < 10; ++f) {
        std::vector<FramePair> pairs;
        for (int k = 0; k < 4; ++k) {
            // The stars sit a quarter turn apart and go round once in ten frames on a flattened
            // ellipse. Frame 0 has them at (90, 0), (0, 36), (-90, 0) and (0, -36).
            const double a = 6.2831853 * (f / 10.0 + k / 4.0);
            pairs.push_back({static_cast<int>(std::lround(90 * std::cos(a))),
                             static_cast<int>(std::lround(36 * std::sin(a))), stars[k]});
        }
        sparkle.sequence.push_back(frame(pack, pairs));
    }
    pack.uiSets[22] = sparkle;
}

void addLoadingSets(content::ContentPack& pack) {
    UiSet bar;
    bar.pictures = {kLoadingAtlas};
    // Step 0 is the empty bar, step 1 its fill at the same point, and step 2 a small handle
    // without an offset of its own, so its place comes from where the frame is drawn.
    bar.sequence = {frame(pack, {{0, -150, piece(pack, kLoadingAtlas, 0, 0, 720, 32)}}),
                    frame(pack, {{0, -150, piece(pack, kLoadingAtlas, 0, 32, 700, 24)}}),
                    frame(pack, {{0, 0, piece(pack, kLoadingAtlas, 0, 56, 16, 40)}})};
    pack.uiSets[7] = bar;
    for (int hero = 0; hero < 2; ++hero) {
        UiSet run;
        run.pictures = {kFigureAtlas};
        const int a = piece(pack, kFigureAtlas, 140 + 80 * hero, 0, 40, 70);
        const int b = piece(pack, kFigureAtlas, 180 + 80 * hero, 0, 40, 70);
        for (int f = 0; f < 6; ++f) run.sequence.push_back(frame(pack, {{0, 0, f % 2 ? b : a}}));
        // Hero 0 takes the higher set number, as with the idle sets.
        pack.uiSets[hero ? 19 : 20] = run;
    }
}

void addLogoScene(DemoPack& demo) {
    eng::SceneDocument doc;
    doc.duration = 2.5f;
    eng::SceneSprite logo;
    logo.name = "logo";
    logo.picture = "mw-logo.jpg";
    logo.position = {570, 320};
    // Fades in until 0.8 s while growing to full size, holds until 2.0 s and is gone at 2.5 s. The
    // last key falls on the scene's duration, so change the two together.
    logo.keys = {{eng::SceneKey::Kind::Opacity, 0.0f, 0, 0},   {eng::SceneKey::Kind::Opacity, 0.8f, 255, 0},
                 {eng::SceneKey::Kind::Opacity, 2.0f, 255, 0}, {eng::SceneKey::Kind::Opacity, 2.5f, 0, 0},
                 {eng::SceneKey::Kind::Scale, 0.0f, 0.8f, 0},  {eng::SceneKey::Kind::Scale, 0.8f, 1.0f, 0}};
    doc.sprites.push_back(logo);
    std::error_code ec;
    // The error code keeps this call from throwing. If the folder is missing afterwards, writeText
    // cannot open its file and clears demo.ok.
    std::filesystem::create_directories(demo.path("res"), ec);
    writeText(demo, "res/mwlogo.ccbi", eng::serializeSceneDocument(doc));
}

// A short burst of sparks: finite, so each system removes itself; no
// variances, so every run draws the same.
void addSparkleParticle(DemoPack& demo) {
    // The XML declaration has to be the very first text of the file, so the literal opens on the
    // same line. Sparks are emitted for 0.1 s and live 0.5 s, so a burst is over after about 0.6
    // s.
    const char* plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>6</integer>
  <key>duration</key><real>0.1</real>
  <key>particleLifespan</key><real>0.5</real>
  <key>angle</key><real>90</real>
  <key>speed</key><real>60</real>
  <key>startParticleSize</key><real>8</real>
  <key>finishParticleSize</key><real>2</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>0.95</real>
  <key>startColorBlue</key><real>0.6</real>
  <key>startColorAlpha</key><real>1</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>1</integer>
  <key>blendFuncDestination</key><integer>1</integer>
</dict>
</plist>
)";
    writeText(demo, "choose_particle.plist", plist);
}

}  // namespace

// A failed write clears demo.ok but stops nothing, so the later steps still run.
void addFrontendContent(DemoPack& demo) {
    addPictures(demo);
    addMenuSets(demo.pack);
    addSelectSets(demo.pack);
    addLoadingSets(demo.pack);
    addLogoScene(demo);
    addSparkleParticle(demo);
}
