// Demo maps on a plain 48-pixel lattice. Shape 1 is open ground, shape 2 a
// solid block, shape 3 a rock filling the top-left quarter. Sprite classes
// (from the canvas's demo index): 0 and 1 the heroes, 2 a map object, 3 a monster.
#include "demopack/WorldMaps.h"

#include "content/ByteWriter.h"
#include "content/MapFileWriter.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldObjects.h"  // [objects] object pictures
#include "world/MapFile.h"

namespace {

enum { SHAPE_OPEN = 1, SHAPE_SOLID = 2, SHAPE_ROCK = 3 };

content::MapFile baseMap(const char* name, int cols, int rows) {
    content::MapFile m;
    m.name = name;
    m.shapeWords = {0, 15, 1, 0};   // words of shapes 1, 2, 3 and a spare
    m.buildingClasses = {2};
    m.npcClasses = {0, 1, 3};   // the first two entries are the heroes' classes
    for (int id : kDemoObjectPictures) m.pictureIds.push_back(static_cast<int16_t>(id));   // [objects]
    m.fill(cols, rows, m.cellWord(SHAPE_OPEN, 0, 0, 0));
    // A wall round the map.
    const int32_t wall = m.cellWord(0, 0, 0, 0);
    for (int c = 0; c < cols; ++c) m.cell(c, 0) = m.cell(c, rows - 1) = wall;
    for (int r = 0; r < rows; ++r) m.cell(0, r) = m.cell(cols - 1, r) = wall;
    return m;
}

content::MapFile town(const char* name, int cols, int rows) {
    content::MapFile m = baseMap(name, cols, rows);
    // Two houses, a well (spawn marker) and a talking villager (NPC 1's script).
    m.cell(4, 4) = m.cellWord(SHAPE_SOLID, 1, 0, 0);
    m.cell(cols - 5, 4) = m.cellWord(SHAPE_SOLID, 1, 0, 0);
    m.cell(cols / 2, 3) = m.cellWord(SHAPE_OPEN, 0, 0, 2);
    m.cell(cols / 2, rows / 2) = m.cellWord(SHAPE_OPEN, 0, 3, 1);
    content::MapScript villager;
    villager.texts = {"Welcome to town."};
    villager.words = {content::scriptWord(7, 0, 0, 0)};
    m.scripts.push_back(villager);
    return m;
}

content::MapFile stage() {
    content::MapFile m = baseMap("First stage", 30, 14);
    for (int c = 8; c < 22; c += 4) m.cell(c, 5) = m.cellWord(SHAPE_ROCK, 0, 0, 0);
    for (int c = 10; c < 28; c += 6) m.cell(c, 8) = m.cellWord(SHAPE_OPEN, 0, 3, 1);
    m.cell(27, 7) = m.cellWord(SHAPE_OPEN, 1, 0, 0);
    return m;
}

void save(DemoPack& demo, int number, const content::MapFile& m) {
    demo.ok = content::writeWholeFile(demo.path(mapFileName(number)), content::writeMapFile(m)) && demo.ok;
}

}  // namespace

void addWorldMaps(DemoPack& demo) {
    save(demo, 0, baseMap("Map 0", 8, 8));
    save(demo, 1, town("Old town", 16, 16));
    content::MapFile town2 = town("Harbour town", 20, 24);
    town2.cell(8, 17) = town2.cellWord(SHAPE_OPEN, 0, 0, 0);   // a saved game resumes here
    save(demo, 2, town2);
    save(demo, 3, stage());
    if (demo.pack.mapCount < kDemoMapCount) demo.pack.mapCount = kDemoMapCount;
    demo.pack.index.globalScript = content::mapChangeWords(0, kDemoFirstMap, kDemoFirstCol, kDemoFirstRow, 0);
}
