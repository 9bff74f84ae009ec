// Pictures drawn by program: the numbered atlases the canvas's pieces cut
// from, and the front-end pictures loaded by file name.
#include <string>

#include "demopack/DemoPack.h"

using content::Picture;

namespace {

// Draws thirteen cells of 16 x 24 in one row: the ten digits, then plain bars for the last three
// signs. addCanvasScreenSets cuts its glyphs at 16 * i from picture 2, so the cell pitch and the
// order have to agree with it.
void digitAtlas(DemoPack& demo, int id, uint32_t colour) {
    Picture p(16 * 13, 24, 0x00000000);
    for (int d = 0; d < 10; d++) p.digit(16 * d + 2, 2, d, 4, colour);
    p.fillRect(16 * 10 + 2, 10, 12, 4, colour);  // '%'
    p.fillRect(16 * 11 + 2, 10, 12, 4, colour);  // '-'
    p.fillRect(16 * 12 + 6, 6, 4, 12, colour);   // '*'
    demo.savePng(p, std::to_string(id) + ".png");
}

}  // namespace

void addCanvasPictures(DemoPack& demo) {
    Picture cover(256, 256);
    cover.gradient(0x203060FF, 0x6080C0FF);
    cover.frameRect(0, 0, 256, 256, 0xFFFFFFFF);
    demo.savePng(cover, "0.png");

    static const uint32_t kButtons[12] = {0xC04040FF, 0x40C040FF, 0x4040C0FF, 0xC0C040FF, 0xC040C0FF, 0x40C0C0FF,
                                          0x808080FF, 0xE08020FF, 0x20E080FF, 0x8020E0FF, 0xE0E0E0FF, 0x202020FF};
    Picture ui(256, 96);
    for (int k = 0; k < 12; k++) {
        // Button k sits in column k % 4 and row k / 4, so k = 6 lands at (128, 32). The generic
        // pieces are cut with the same formula.
        ui.fillRect((k % 4) * 64, (k / 4) * 32, 64, 32, kButtons[k]);
        ui.frameRect((k % 4) * 64, (k / 4) * 32, 64, 32, 0x000000FF);
    }
    demo.savePng(ui, "1.png");
    digitAtlas(demo, 2, 0xFFFFFFFF);
    digitAtlas(demo, 3, 0xFFD040FF);

    for (int id = 20; id < 40; id++) {
        Picture look(64, 64, 0x00000000);
        // The three remainders give each id from 20 to 39 its own colour. A green factor of 6
        // carries one into red: id 20 becomes 0x012060FF. Alpha stays 0xFF.
        uint32_t c = 0x30000000u * static_cast<uint32_t>(id % 5) + 0x00300000u * static_cast<uint32_t>(id % 7) +
                     0x00003000u * static_cast<uint32_t>(id % 3) + 0xFF;
        look.fillRect(8, 8, 48, 48, c);
        demo.savePng(look, std::to_string(id) + ".png");
    }
    Picture normal(64, 32, 0x4080FFFF), elite(64, 32, 0xFF4040FF);
    demo.savePng(normal, "231.png");
    demo.savePng(elite, "498.png");

    // Front-end pictures by name.
    Picture menuCover(1140, 640);
    menuCover.gradient(0x101830FF, 0x305090FF);
    // claim() compares whole file names, so this does not clash with the 300.png that
    // addCombatEffects saves.
    demo.saveJpg(menuCover, "300.jpg");
    Picture logo(512, 256);
    logo.gradient(0xF0F0F0FF, 0xC0C0C0FF);
    logo.frameRect(16, 16, 480, 224, 0x202020FF);
    demo.saveJpg(logo, "mw-logo.jpg");
    Picture next(96, 48, 0x00000000);
    next.fillRect(0, 0, 96, 48, 0xFFFFFFC0);
    demo.savePng(next, "continue.png");
    const char* loading[] = {"loading2.jpg", "loading3.jpg", "cover.jpg"};
    for (int i = 0; i < 3; i++) {
        Picture p(1140, 640);
        // The factor i changes just the red byte of the start colour: 0x000000FF, 0x200000FF,
        // 0x400000FF.
        p.gradient(0x000000FF + (0x20000000u * static_cast<uint32_t>(i)), 0x406080FF);
        demo.saveJpg(p, loading[i]);
    }
    Picture bar(512, 48, 0x000000A0);
    demo.savePng(bar, "blackbar.png");
}
