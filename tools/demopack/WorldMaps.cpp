// Demo maps on a plain 48-pixel lattice. Shape 1 is open ground, shape 2 a
// solid block (shape 3, a rock filling the top-left quarter, is kept in the
// shape table for maps that want it). Sprite classes
// (from the canvas's demo index): 0 and 1 the heroes, 2 the house, 3 a
// monster, then the scenery classes.
//
// Scenery stands on cells that block: the world tests a building's cell
// point against the hero, so a prop or a backdrop on open ground would stop
// him in the middle of nowhere.
#include "demopack/WorldMaps.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/ByteWriter.h"
#include "content/MapFileWriter.h"
#include "demopack/CombatEffects.h"  // [combat] hit effects and bolts
#include "demopack/DemoPack.h"
#include "demopack/WorldObjectMarks.h"  // [objects] mark classes
#include "demopack/WorldObjects.h"  // [objects] object pictures
#include "demopack/WorldScenery.h"
#include "demopack/WorldScripts.h"  // [scripts]
#include "world/MapFile.h"

namespace {

enum { SHAPE_OPEN = 1, SHAPE_SOLID = 2, SHAPE_ROCK = 3 };
constexpr int kTile = 48;
constexpr int kFrameReach = 511;   // a frame places its piece at most this far from the cell

content::MapFile baseMap(const char* name, int cols, int rows) {
    content::MapFile m;
    m.name = name;
    m.shapeWords = {0, 15, 1, 0};   // words of shapes 1, 2, 3 and a spare
    m.buildingClasses = {2};
    m.npcClasses = {0, 1, 3};   // the first two entries are the heroes' classes
    for (int id : kDemoObjectPictures) m.pictureIds.push_back(static_cast<int16_t>(id));   // [objects]
    // [combat] the hit effects are the first two building classes; the archer's bolt is an NPC class
    m.buildingClasses.insert(m.buildingClasses.begin(), {kDemoHitEffectClassA, kDemoHitEffectClassB});
    m.npcClasses.push_back(kDemoBoltClass);
    for (int id : kDemoCombatPictures) m.pictureIds.push_back(static_cast<int16_t>(id));
    m.fill(cols, rows, m.cellWord(SHAPE_OPEN, 0, 0, 0));
    // A wall round the map.
    const int32_t wall = m.cellWord(0, 0, 0, 0);
    for (int c = 0; c < cols; ++c) m.cell(c, 0) = m.cell(c, rows - 1) = wall;
    for (int r = 0; r < rows; ++r) m.cell(0, r) = m.cell(cols - 1, r) = wall;
    return m;
}

int buildingIndex(content::MapFile& m, int cls) {
    auto it = std::find(m.buildingClasses.begin(), m.buildingClasses.end(), cls);
    if (it == m.buildingClasses.end()) it = m.buildingClasses.insert(it, static_cast<int16_t>(cls));
    return static_cast<int>(it - m.buildingClasses.begin()) + 1;
}

// Scenery class cls on cell (c, r): a wall cell keeps blocking, any other
// cell becomes solid under its prop.
void put(content::MapFile& m, int c, int r, int cls) {
    const int shape = m.cell(c, r) == m.cellWord(0, 0, 0, 0) ? 0 : SHAPE_SOLID;
    m.cell(c, r) = m.cellWord(shape, buildingIndex(m, cls), 0, 0);
}

void solid(content::MapFile& m, int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) m.cell(c, r) = m.cellWord(SHAPE_SOLID, 0, 0, 0);
}

// A house standing on (c, r) with the cells under its walls and roof solid.
void house(content::MapFile& m, int c, int r) {
    solid(m, c - 1, r - 1, c + 1, r);
    put(m, c, r, kDemoHouseClass);
}

// The map's ground picture, cut into tiles; each tile is a class of its own,
// carried by the nearest free wall cell within a frame's reach.
void addGround(DemoPack& demo, content::MapFile& m, int map, const content::Picture& ground, int top, int tileW,
               int tileH, int& nextClass) {
    const int picture = kGroundPictureFirst + map;
    demo.savePng(ground, std::to_string(picture) + ".png");
    m.pictureIds.push_back(static_cast<int16_t>(picture));
    const int32_t wall = m.cellWord(0, 0, 0, 0);
    for (int y = 0; y < ground.height(); y += tileH) {
        for (int x = 0; x < ground.width(); x += tileW) {
            const int w = std::min(tileW, ground.width() - x), h = std::min(tileH, ground.height() - y);
            const int cx = x + w / 2, cy = top + y + h / 2;
            int best = -1, bestCol = 0, bestRow = 0;
            for (int r = 0; r < m.rows; ++r) {
                for (int c = 0; c < m.cols; ++c) {
                    const int dx = cx - (c * kTile + kTile / 2), dy = cy - (r * kTile + kTile / 2);
                    if (m.cell(c, r) != wall || std::abs(dx) > kFrameReach || std::abs(dy) > kFrameReach) continue;
                    const int d = dx * dx + dy * dy;
                    if (best < 0 || d < best) best = d, bestCol = c, bestRow = r;
                }
            }
            if (best < 0) {
                demo.ok = false;   // a map too open to carry its ground
                continue;
            }
            SceneryClass tile;
            tile.cls = nextClass++;
            tile.picture = picture;
            tile.kind = 5;
            tile.srcX = x;
            tile.srcY = y;
            tile.width = w;
            tile.height = h;
            tile.dx = cx - (bestCol * kTile + kTile / 2);
            tile.dy = cy - (bestRow * kTile + kTile / 2);
            addSceneryClass(demo, tile);
            m.cell(bestCol, bestRow) = m.cellWord(0, buildingIndex(m, tile.cls), 0, 0);
        }
    }
}

void listSceneryPictures(content::MapFile& m) {
    for (int id = kSceneryPictureFirst; id <= kSceneryPictureFirst + 8; ++id) m.pictureIds.push_back(static_cast<int16_t>(id));
}

// A town: houses, a well, a villager and trees round it on a meadow; the
// harbour town has the sea along its lower edge.
content::MapFile town(DemoPack& demo, int map, const char* name, int cols, int rows, int seaRow, int& nextClass) {
    content::MapFile m = baseMap(name, cols, rows);
    listSceneryPictures(m);
    put(m, 0, 0, kSceneryOutside);
    // Two houses, a well (spawn marker) and a talking villager (NPC 1's script).
    house(m, 4, 4);
    house(m, cols - 5, 4);
    m.cell(cols / 2, 3) = m.cellWord(SHAPE_OPEN, 0, 0, 2);
    m.cell(cols / 2, rows / 2) = m.cellWord(SHAPE_OPEN, 0, 3, 1);
    put(m, cols / 2, 1, kSceneryWell);
    addVillagerScript(m);   // [scripts]

    for (int c : {1, 3, cols - 4, cols - 2}) put(m, c, 0, kSceneryTree);
    for (int r = 6; r < (seaRow > 0 ? seaRow : rows) - 1; r += 5) {
        put(m, 0, r, kSceneryTree);
        put(m, cols - 1, r, kSceneryTree);
    }
    if (seaRow <= 0)
        for (int c = 2; c < cols - 1; c += 4) put(m, c, rows - 1, kSceneryBush);
    if (seaRow > 0) {
        for (int r = seaRow; r < rows - 1; ++r)
            for (int c = 1; c < cols - 1; ++c) m.cell(c, r) = m.cellWord(0, 0, 0, 0);
    }
    const int roadX = cols / 2 * kTile, roadY = (seaRow > 0 ? 17 : rows / 2 + 1) * kTile + kTile / 2;
    const content::Picture ground =
        townGround(cols * kTile, rows * kTile, roadX, roadY, seaRow > 0 ? seaRow * kTile : 0);
    addGround(demo, m, map, ground, 0, cols * kTile / 2, rows * kTile / (rows > 16 ? 3 : 2), nextClass);
    return m;
}

content::MapFile stage(DemoPack& demo, int& nextClass) {
    content::MapFile m = baseMap("First stage", 30, 14);
    listSceneryPictures(m);
    addObjectMarkClasses(m);   // [objects] status marks and the elite bar
    // The forest edge (rows 1-3) closes the field to the north; sky, mountains
    // and forest are carried by cells of that wall.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < 29; ++c) m.cell(c, r) = m.cellWord(0, 0, 0, 0);
    put(m, 11, 0, kScenerySky);
    put(m, 12, 1, kSceneryHills);
    put(m, 13, 2, kSceneryForest);
    for (int c : {2, 6, 11, 17, 21, 28}) put(m, c, 3, kSceneryTree);
    // Bushes and tall grass along the lower edge, in front of whoever passes.
    for (int c : {4, 9, 20, 26}) put(m, c, 12, kSceneryBush);
    for (int c : {7, 16, 23}) put(m, c, 12, kSceneryGrassTuft);
    for (int c : {8, 20}) put(m, c, 5, kSceneryBoulder);
    put(m, 13, 11, kSceneryBoulder);
    // [objects] The monsters run script 2 (their group), whose map-entry word brings them into the fight;
    // a wall stands between the hero's entry and them.
    for (int c = 10; c < 28; c += 6) m.cell(c, 8) = m.cellWord(SHAPE_OPEN, 0, 3, 2);
    m.scripts.resize(2);
    m.scripts[1].words = {content::scriptWord(1, 0, 5, 0)};
    for (int r = 5; r <= 9; ++r) put(m, 6, r, kSceneryBoulder);
    house(m, 25, 4);   // a hut where the path ends
    addFirstStageScripts(m);   // [scripts]
    addGround(demo, m, 3, stageGround(30 * kTile, 10 * kTile), 4 * kTile, 10 * kTile, 10 * kTile, nextClass);
    return m;
}

void save(DemoPack& demo, int number, const content::MapFile& m) {
    demo.ok = content::writeWholeFile(demo.path(mapFileName(number)), content::writeMapFile(m)) && demo.ok;
}

}  // namespace

void addWorldMaps(DemoPack& demo) {
    int nextClass = kSceneryGroundFirst;
    save(demo, 0, baseMap("Map 0", 8, 8));
    save(demo, 1, town(demo, 1, "Old town", 16, 16, 0, nextClass));
    content::MapFile town2 = town(demo, 2, "Harbour town", 20, 24, 21, nextClass);
    town2.cell(8, 17) = town2.cellWord(SHAPE_OPEN, 0, 0, 0);   // a saved game resumes here
    house(town2, 4, 14);
    house(town2, 15, 14);
    save(demo, 2, town2);
    save(demo, 3, stage(demo, nextClass));
    if (demo.pack.mapCount < kDemoMapCount) demo.pack.mapCount = kDemoMapCount;
    demo.pack.index.globalScript = content::mapChangeWords(0, kDemoFirstMap, kDemoFirstCol, kDemoFirstRow, 0);
}
