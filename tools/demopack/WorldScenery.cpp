/*
 * Paints the demo's scenery and ground from rectangles, ellipses and triangles, and turns pictures
 * into still sprite classes. A prop is drawn, saved as a PNG under its picture id, then passed to
 * addSceneryClass, which knows the picture by that id alone and writes both the pack's class and a
 * matching animation file. Ground pictures are only painted here; the map code saves them, cuts
 * them up and registers each tile through the same addSceneryClass. Results gather in the shared
 * demo pack, and a failed write clears its ok flag.
 */
#include "demopack/WorldScenery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "anim/CedsFile.h"
#include "content/ByteWriter.h"
#include "content/CedsWriter.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldObjects.h"

namespace {

using content::Picture;

// Same pictures on every build: a small fixed generator for the speckles.
struct Dice {
    uint32_t s;
    int next(int n) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low bits of
        // such a sequence repeat quickly, so the result is taken from bit 8 up.
        s = s * 1664525u + 1013904223u;
        // The result lies in 0 to n - 1; a zero or negative n counts as 1 and gives 0 instead of
        // dividing by zero.
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(std::max(1, n)));
    }
};

void ellipse(Picture& p, int cx, int cy, int rx, int ry, uint32_t c) {
    for (int j = -ry; j <= ry; ++j) {
        // Each row's half width follows from the ellipse equation. With rx 54 and ry 50, row 30
        // has t = 1 - 900 / 2500 = 0.64, so half is 54 * 0.8 = 43 and the row is 87 pixels wide.
        const double t = 1.0 - double(j) * j / (double(ry) * ry);
        const int half = static_cast<int>(rx * std::sqrt(std::max(0.0, t)));
        p.fillRect(cx - half, cy + j, 2 * half + 1, 1, c);
    }
}

// A triangle with its apex at (cx, top) and a base w wide, h lower.
void gable(Picture& p, int cx, int top, int w, int h, uint32_t c) {
    for (int j = 0; j < h; ++j) {
        // Multiplying before dividing keeps the slope exact in integers. The apex row is one pixel
        // wide; the last row of a 150 by 62 roof has half = 150 * 61 / 124 = 73, so it spans 147
        // pixels, just short of the full base.
        const int half = w * j / (2 * h);
        p.fillRect(cx - half, top + j, 2 * half + 1, 1, c);
    }
}

// Only the top left corner of a speck is kept inside the area, so a speck can reach size - 1
// pixels past the right and lower edges.
void speckle(Picture& p, Dice& d, int count, int x, int y, int w, int h, int size, uint32_t c) {
    for (int i = 0; i < count; ++i) p.fillRect(x + d.next(w), y + d.next(h), size, size, c);
}

// Flowers: a dot of colour with a lighter heart.
void flowers(Picture& p, Dice& d, int count, int x, int y, int w, int h) {
    static const uint32_t kPetals[] = {0xE84A4AFF, 0xF2D13AFF, 0xF4F0E8FF, 0xB86AE0FF};
    for (int i = 0; i < count; ++i) {
        const int fx = x + d.next(w), fy = y + d.next(h);
        // Two crossed bars form the petals, and each draws its own colour, so a flower may have
        // two.
        p.fillRect(fx - 2, fy - 1, 5, 3, kPetals[d.next(4)]);
        p.fillRect(fx - 1, fy - 2, 3, 5, kPetals[d.next(4)]);
        p.fillRect(fx, fy, 1, 1, 0xFFF6A0FF);
    }
}

void grass(Picture& p, Dice& d, int x, int y, int w, int h) {
    p.fillRect(x, y, w, h, 0x5FA83CFF);
    // The counts grow with the area, which keeps the density equal on every map: 1440 by 480
    // pixels get 11520 dark specks, 7680 light ones and 1728 blades.
    speckle(p, d, w * h / 60, x, y, w, h, 2, 0x4E9432FF);
    speckle(p, d, w * h / 90, x, y, w, h, 2, 0x78BE4EFF);
    // Blades: short dark strokes.
    for (int i = 0; i < w * h / 400; ++i) p.fillRect(x + d.next(w), y + d.next(h), 1, 4, 0x3F7F28FF);
}

// Cobbles in rows of offset stones.
void cobbles(Picture& p, int x, int y, int w, int h) {
    p.fillRect(x, y, w, h, 0xB8B0A0FF);
    for (int j = 0; j < h; j += 12) {
        p.fillRect(x, y + j, w, 1, 0x8E8676FF);
        const int shift = (j / 12) % 2 ? 8 : 0;
        // Odd rows start half a stone later. The last row's joints are cut to the area: at height
        // 150 the row at 144 gets joints of 6 pixels.
        for (int i = shift; i < w; i += 16) p.fillRect(x + i, y + j, 1, std::min(12, h - j), 0x8E8676FF);
    }
    p.frameRect(x, y, w, h, 0x77705FFF);
}

Picture housePicture() {
    Picture p(144, 144);
    p.fillRect(6, 138, 132, 6, 0x00000050);           // shadow
    p.fillRect(16, 62, 112, 78, 0xE9D9B4FF);          // walls
    p.frameRect(16, 62, 112, 78, 0x6B5434FF);
    for (int x = 16; x < 128; x += 28) p.fillRect(x, 62, 4, 78, 0x8A6A3EFF);   // beams
    p.fillRect(16, 96, 112, 4, 0x8A6A3EFF);
    // Painted before the roof, which then hides the chimney's foot.
    p.fillRect(100, 6, 14, 36, 0x8C4A36FF);           // chimney
    gable(p, 72, 4, 150, 62, 0x6B2A1EFF);             // roof, its edge then its tiles
    gable(p, 72, 10, 136, 54, 0xB5432EFF);
    for (int j = 30; j < 64; j += 9) {                // rows of tiles inside the roof
        // The same slope as the inner gable, counted from its apex at row 10: at row 30 half is
        // 136 * 20 / 108 = 25. A change to that gable's size must be repeated here.
        const int half = 136 * (j - 10) / (2 * 54);
        p.fillRect(72 - half, j, 2 * half, 1, 0x8E3322FF);
    }
    p.fillRect(60, 100, 24, 40, 0x5A3A1EFF);          // door
    p.frameRect(60, 100, 24, 40, 0x3A2410FF);
    p.fillRect(78, 120, 3, 3, 0xE8C060FF);
    for (int wx : {28, 96}) {                         // windows
        p.fillRect(wx, 104, 20, 18, 0x7EC4E8FF);
        p.frameRect(wx, 104, 20, 18, 0x4A3418FF);
        p.fillRect(wx + 9, 104, 2, 18, 0x4A3418FF);
        p.fillRect(wx - 2, 122, 24, 4, 0x6FA040FF);   // flower box
    }
    return p;
}

Picture treePicture() {
    Picture p(120, 176);
    ellipse(p, 60, 170, 40, 6, 0x00000050);
    p.fillRect(52, 100, 16, 72, 0x6B4424FF);
    p.fillRect(52, 100, 5, 72, 0x52341CFF);
    // The crown is painted over the top of the trunk, dark leaves first and the lighter patches
    // last.
    ellipse(p, 60, 64, 54, 50, 0x2F6E2AFF);
    ellipse(p, 38, 84, 32, 26, 0x2F6E2AFF);
    ellipse(p, 84, 82, 32, 26, 0x2F6E2AFF);
    ellipse(p, 56, 54, 40, 36, 0x3E8C34FF);
    ellipse(p, 46, 44, 20, 16, 0x56A844FF);
    return p;
}

Picture boulderPicture() {
    Picture p(64, 44);
    ellipse(p, 32, 38, 30, 5, 0x00000050);
    ellipse(p, 32, 24, 28, 18, 0x7C7C84FF);
    ellipse(p, 26, 18, 16, 9, 0x9C9CA4FF);
    ellipse(p, 22, 14, 6, 3, 0xBCBCC4FF);
    p.fillRect(36, 26, 14, 2, 0x5C5C64FF);
    return p;
}

Picture bushPicture() {
    Picture p(72, 44);
    ellipse(p, 36, 40, 32, 4, 0x00000050);
    ellipse(p, 20, 28, 18, 14, 0x2E7A2EFF);
    ellipse(p, 52, 28, 18, 14, 0x2E7A2EFF);
    ellipse(p, 36, 20, 22, 16, 0x3C9038FF);
    ellipse(p, 30, 14, 8, 5, 0x5CB050FF);
    p.fillRect(24, 22, 3, 3, 0xE84A4AFF);
    p.fillRect(46, 18, 3, 3, 0xE84A4AFF);
    return p;
}

Picture wellPicture() {
    Picture p(80, 84);
    ellipse(p, 40, 78, 36, 5, 0x00000050);
    p.fillRect(8, 50, 64, 30, 0x8C8C90FF);            // stone ring
    for (int j = 50; j < 80; j += 10)
        for (int i = 8 + (j / 10 % 2) * 8; i < 72; i += 16) p.frameRect(i, j, 16, 10, 0x5E5E64FF);
    // The water covers the ring's upper edge, and the posts come after it so that they stand in
    // front.
    ellipse(p, 40, 50, 32, 7, 0x2A4A6AFF);            // water
    p.fillRect(12, 14, 5, 38, 0x6B4424FF);            // posts and roof
    p.fillRect(63, 14, 5, 38, 0x6B4424FF);
    gable(p, 40, 0, 80, 18, 0x8E3322FF);
    p.fillRect(16, 26, 48, 3, 0x52341CFF);            // the winch
    p.fillRect(38, 28, 2, 18, 0xC8B490FF);
    p.fillRect(34, 44, 10, 8, 0x6B4424FF);
    return p;
}

Picture tuftPicture() {
    Picture p(56, 28);
    for (int i = 0; i < 14; ++i) {
        // The heights look random but are fixed: 7 * i modulo 16 differs for all 14 blades, giving
        // 10 to 25 pixels, which fits the 28 rows.
        const int x = 4 + i * 3 + (i % 3), h = 10 + (i * 7) % 16;
        p.fillRect(x, 28 - h, 2, h, i % 2 ? 0x3F8A2EFF : 0x5AAA3EFF);
    }
    return p;
}

// A sky of 208 rows; stretched sideways by its class.
Picture skyPicture() {
    Picture p(8, 208);
    p.gradient(0x4F8EDCFF, 0xCFE6F6FF);
    return p;
}

// Blue-grey mountains with snowy tops on a clear background.
Picture hillsPicture() {
    Picture p(2048, 128);
    // Each entry is the peak's x, its top row and the width of its base; the base rests on row
    // 128.
    const int peaks[][3] = {{120, 30, 260}, {420, 8, 320}, {760, 40, 240}, {1040, 14, 300},
                            {1380, 34, 260}, {1680, 10, 320}, {1980, 30, 260}};
    for (const auto& k : peaks) {
        gable(p, k[0], k[1], k[2], 128 - k[1], 0x7C8FB0FF);
        // A fifth of both width and height keeps the mountain's slope, so the snow ends flush with
        // its sides: the peak at 420 is 320 by 120 and its cap 64 by 24.
        gable(p, k[0], k[1], k[2] / 5, (128 - k[1]) / 5, 0xF2F6FAFF);
    }
    // A second pass, so that these darker foothills lie in front of every peak, neighbours
    // included.
    for (const auto& k : peaks) gable(p, k[0] + k[2] / 3, k[1] + 40, k[2], 128 - k[1] - 40, 0x6A7D9EFF);
    return p;
}

// The edge of a forest: a row of dark crowns.
Picture forestPicture() {
    Picture p(2048, 96);
    Dice d{7};
    // Starting left of the picture and ending past its right side leaves no bare edge. Steps are
    // 34 to 53 pixels and radii 26 to 41, so neighbouring crowns about touch or overlap.
    for (int x = -20; x < 2068; x += 34 + d.next(20)) {
        const int r = 26 + d.next(16);
        ellipse(p, x, 96 - r + 8, r, r, 0x24552AFF);
        ellipse(p, x - r / 3, 96 - r, r / 2, r / 2, 0x2F6A32FF);
    }
    // Closes the gaps left between the crowns near the ground.
    p.fillRect(0, 70, 2048, 26, 0x24552AFF);
    return p;
}

// One flat colour, so its class can stretch it 512 times each way, to 4096 pixels a side, without
// visible blocks.
Picture meadowPicture() {
    Picture p(8, 8);
    p.fill(0x3E7A30FF);
    return p;
}

struct Prop {
    int cls;
    int picture;
    int kind;
    Picture (*draw)();
};

}  // namespace

// Builds from the inside out, since a frame needs its piece's index and a class its frame's. An
// existing class with the same number is replaced. The offsets dx and dy run from the centre of
// the carrying cell to the centre of the picture.
void addSceneryClass(DemoPack& demo, const SceneryClass& c) {
    content::ContentPack& pack = demo.pack;
    content::ResourceIndex& idx = pack.index;
    // The pack's piece takes the size after scaling, while the animation record below keeps the
    // source size and the scales apart. The sky is 8 wide here at scale 256, so its piece is 2048
    // wide.
    content::Piece piece{c.picture, c.srcX, c.srcY, static_cast<int>(c.width * c.scaleX),
                         static_cast<int>(c.height * c.scaleY)};
    const int pieceIndex = pack.addPiece(piece);
    const int frame = pack.addFrame({{c.dx, c.dy, pieceIndex}});

    content::SpriteClass sc;
    sc.word = c.kind << 4;   // a still picture: one frame, no delay
    sc.sequences.push_back({static_cast<int16_t>(frame)});
    if (static_cast<int>(idx.classes.size()) <= c.cls) idx.classes.resize(static_cast<size_t>(c.cls) + 1);
    idx.classes[static_cast<size_t>(c.cls)] = sc;

    ceds::File file;
    file.name = "scenery" + std::to_string(c.cls);
    ceds::PieceRecord r;
    r.pictureId = static_cast<int16_t>(c.picture);
    r.srcX = static_cast<int16_t>(c.srcX);
    r.srcY = static_cast<int16_t>(c.srcY);
    r.srcW = static_cast<int16_t>(c.width);
    r.srcH = static_cast<int16_t>(c.height);
    r.scaleX = c.scaleX;
    r.scaleY = c.scaleY;
    file.pieces.push_back(r);
    ceds::ActionRecord action;
    action.name = "still";
    ceds::FrameRecord f;
    f.placed.push_back({0, static_cast<float>(c.dx), static_cast<float>(c.dy)});
    action.frames.push_back(f);
    file.actions.push_back(action);
    // The write stands before the && so that it still happens after an earlier failure, and a
    // success cannot clear that failure.
    demo.ok = content::writeWholeFile(demo.path(std::to_string(c.cls) + ".cedS"), content::writeCeds(file)) && demo.ok;
}

void addSceneryProps(DemoPack& demo) {
    // Props stand with their foot on the lower edge of their cell.
    const Prop props[] = {
        {kDemoHouseClass, kDemoObjectPictures[2], 3, housePicture},
        {kSceneryTree, kSceneryPictureFirst + 0, 3, treePicture},
        {kSceneryBoulder, kSceneryPictureFirst + 1, 3, boulderPicture},
        {kSceneryBush, kSceneryPictureFirst + 2, 3, bushPicture},
        {kSceneryWell, kSceneryPictureFirst + 3, 3, wellPicture},
        {kSceneryGrassTuft, kSceneryPictureFirst + 4, 2, tuftPicture},
    };
    for (const Prop& prop : props) {
        const Picture p = prop.draw();
        demo.savePng(p, std::to_string(prop.picture) + ".png");
        SceneryClass c;
        c.cls = prop.cls;
        c.picture = prop.picture;
        c.kind = prop.kind;
        c.width = p.width();
        c.height = p.height();
        // Half a 48-pixel cell is 24, so this puts the lower edge on the cell's. The tree, 176
        // high, gets 24 - 88 = -64 and reaches from 152 above the cell's centre to 24 below it.
        c.dy = 24 - p.height() / 2;
        addSceneryClass(demo, c);
    }

    // Backdrops of the stage, carried by cells of its top wall: the sky from
    // cell (11, 0), the mountains from (12, 1), the forest edge from (13, 2).
    const Picture sky = skyPicture(), hills = hillsPicture(), forest = forestPicture(), meadow = meadowPicture();
    demo.savePng(sky, std::to_string(kSceneryPictureFirst + 5) + ".png");
    demo.savePng(hills, std::to_string(kSceneryPictureFirst + 6) + ".png");
    demo.savePng(forest, std::to_string(kSceneryPictureFirst + 7) + ".png");
    demo.savePng(meadow, std::to_string(kSceneryPictureFirst + 8) + ".png");
    SceneryClass c;
    // Each offset is the picture's wanted centre on the map minus the centre of its cell. Cell
    // (11, 0) has its centre at (552, 24), so the 2048 by 208 sky starts at the map's corner.
    // Column 10 would need an offset of 520, beyond the 511 a frame can reach. Moving a backdrop's
    // cell in the stage map means changing the subtraction here too.
    c = {kScenerySky, kSceneryPictureFirst + 5, 8, 0, 0, sky.width(), sky.height(), 256, 1, 1024 - 552, 104 - 24};
    addSceneryClass(demo, c);
    c = {kSceneryHills, kSceneryPictureFirst + 6, 7, 0, 0, hills.width(), hills.height(), 1, 1, 1024 - 600, 144 - 72};
    addSceneryClass(demo, c);
    c = {kSceneryForest, kSceneryPictureFirst + 7, 6, 0, 0, forest.width(), forest.height(), 1, 1, 1024 - 648,
         166 - 120};
    addSceneryClass(demo, c);
    // The meadow round a town fills the screen behind a map narrower than it.
    c = {kSceneryOutside, kSceneryPictureFirst + 8, 8, 0, 0, meadow.width(), meadow.height(), 512, 512, 0, 0};
    addSceneryClass(demo, c);
}

Picture stageGround(int width, int height) {
    Picture p(width, height);
    Dice d{3};
    grass(p, d, 0, 0, width, height);
    p.fillRect(0, 0, width, 10, 0x3F7F28FF);   // the forest's shade along the top
    // A dirt path winding from left to right.
    for (int x = 0; x < width; ++x) {
        // The two edges swing with different periods, so the path bends and also changes width:
        // its top stays within rows 74 to 110 and its thickness within 138 to 162.
        const int top = 92 + static_cast<int>(18 * std::sin(x / 130.0));
        const int bottom = top + 150 + static_cast<int>(12 * std::sin(x / 70.0 + 1));
        p.fillRect(x, top - 3, 1, bottom - top + 6, 0x9C7A48FF);
        p.fillRect(x, top, 1, bottom - top, 0xC9A66CFF);
    }
    // Row 110 is the lowest the upper edge gets, so the stones start inside the path.
    speckle(p, d, width / 3, 0, 110, width, 120, 3, 0xA88450FF);
    speckle(p, d, width / 8, 0, 110, width, 120, 2, 0xE0C890FF);
    flowers(p, d, width / 10, 0, 20, width, 60);
    // The height should exceed 280: at 480 the flowers spread over rows 270 to 469, but at 280 or
    // less they would all sit on row 270.
    flowers(p, d, width / 10, 0, 270, width, height - 280);
    return p;
}

// roadX and roadY are the middle lines of the two roads, and a seaY of 0 means no sea. Later
// layers hide earlier ones: paving covers flowers, sand covers the road's end, and the pier covers
// sand and water.
Picture townGround(int width, int height, int roadX, int roadY, int seaY) {
    Picture p(width, height);
    Dice d{5};
    grass(p, d, 0, 0, width, height);
    flowers(p, d, width * height / 4000, 0, 0, width, height);
    const int road = 96;
    // The road down stops at the water line when there is one.
    cobbles(p, roadX - road / 2, 0, road, seaY > 0 ? seaY : height);
    cobbles(p, 0, roadY - road / 2, width, road);
    cobbles(p, roadX - 120, 40, 240, 150);   // the plaza round the well
    if (seaY > 0) {
        p.fillRect(0, seaY - 24, width, 24, 0xE2CC90FF);   // sand
        speckle(p, d, width / 4, 0, seaY - 24, width, 24, 2, 0xC8AE70FF);
        p.fillRect(0, seaY, width, height - seaY, 0x2E6FB0FF);
        // Rows are 18 apart, so j / 18 grows by one each time and every other row of waves shifts
        // by half the 60-pixel spacing.
        for (int j = seaY + 10; j < height; j += 18)
            for (int i = (j / 18 % 2) * 30; i < width; i += 60) p.fillRect(i, j, 22, 2, 0x7FB2E0FF);
        // A wooden pier down the road into the water.
        p.fillRect(roadX - 28, seaY - 10, 56, height - seaY + 10, 0x8A6238FF);
        for (int j = seaY - 10; j < height; j += 10) p.fillRect(roadX - 28, j, 56, 1, 0x5E4024FF);
    }
    return p;
}
