// The resource index content of the canvas: the main text table, the area
// table, sprite classes, the screen block and the replaceable picture rows.
#include <string>

#include "demopack/DemoPack.h"

namespace {

// Entries the game quotes by number; the rest are placeholders.
std::string indexText(int i) {
    switch (i) {
        case 4: {
            std::string lines;
            for (int l = 0; l < 12; l++) lines += (l ? "\n" : "") + std::string("Story line ") + std::to_string(l);
            return lines;
        }
        case 7: return "This feature is not open yet.";
        case 40: return "The stack is full.";
        case 86: return "Coming soon.";
        default: return "Text " + std::to_string(i);
    }
}

}  // namespace

void addCanvasIndex(DemoPack& demo) {
    content::ResourceIndex& idx = demo.pack.index;
    idx.testText = "Font test";
    for (int i = 0; i < 120; i++) demo.pack.addText(indexText(i));

    // Areas: packed boxes of body and attack rectangles.
    for (int i = 0; i < 16; i++) idx.areas.push_back((i * 4) << 24 | (i * 2) << 16 | (40 + i) << 8 | (60 + i));
    idx.shorts = {0, 1, 2, 3};

    idx.withScreenBlock = true;
    idx.screen.mode = 0;
    idx.screen.width = 1140;
    idx.screen.height = 640;
    idx.screen.keyRemap = {53, -5, 35, -7};

    // Two replaceable rows (body, weapon) of ten looks each; columns 7 and 9
    // are the second hero's defaults.
    idx.replaceRows.clear();
    for (int row = 0; row < 2; row++) {
        std::vector<int16_t> ids;
        for (int c = 0; c < 10; c++) ids.push_back(static_cast<int16_t>(20 + 10 * row + c));
        idx.replaceRows.push_back(ids);
    }
}
