#pragma once
// Scenery of the demo maps as building classes: each class shows one piece of
// a picture drawn here, placed at an offset from the cell that carries it.
// The class kind picks the world layer: 8 a sky fixed on the screen, 7 and 6
// far and near backdrops that scroll slower than the map, 5 the ground under
// everything that stands, 3 props that stand among the monsters (ordered by
// their foot), 2 low growth in front of them.
#include <cstdint>
#include <vector>

#include "content/PictureWriter.h"

struct DemoPack;

struct SceneryClass {
    int cls = 0;
    int picture = 0;
    int kind = 3;
    int srcX = 0, srcY = 0, width = 0, height = 0;  // the piece inside the picture
    float scaleX = 1, scaleY = 1;                    // backdrops stretch a small picture
    int dx = 0, dy = 0;                              // piece centre from the carrying cell's centre
};

// Registers the class: its frame table, its ".cedS" animation and its piece.
void addSceneryClass(DemoPack& demo, const SceneryClass& c);

// Props and backdrops shared by the maps; each draws its picture and adds its
// class. A prop's foot lies on the lower edge of the cell that carries it.
void addSceneryProps(DemoPack& demo);

// Ground pictures, one per map, as large as the map.
content::Picture stageGround(int width, int height);
// A town: cobbled roads crossing at (roadX, roadY), a plaza round the well at
// the top, and with a harbour the sea below seaY.
content::Picture townGround(int width, int height, int roadX, int roadY, int seaY);

// Sprite classes of the shared props and backdrops.
constexpr int kSceneryTree = 4;
constexpr int kSceneryBoulder = 5;
constexpr int kSceneryBush = 6;
constexpr int kSceneryWell = 7;
constexpr int kScenerySky = 8;        // kind 8
constexpr int kSceneryHills = 9;      // kind 7
constexpr int kSceneryForest = 10;    // kind 6
constexpr int kSceneryOutside = 11;   // kind 8: the meadow round a town
constexpr int kSceneryGrassTuft = 12; // kind 2
constexpr int kSceneryGroundFirst = 13;   // ground tiles from here on, one class each

// Pictures: props and backdrops, then one ground picture per map.
constexpr int kSceneryPictureFirst = 244;
constexpr int kGroundPictureFirst = 260;   // + map number
