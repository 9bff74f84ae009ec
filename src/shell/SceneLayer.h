#pragma once
// The fixed layer tree under the one scene, built once at start-up. Every part
// of the game finds the layer it draws into by its tag path from the running
// scene, so the tags and z orders here never change.
#include <cstddef>

namespace eng {
class Node;
}

enum SceneLayer {
    LAYER_FRAME,          // 1        z 7: the engine layer itself, emptied every frame, default target
    LAYER_WORLD,          // 2        z 2: world container with sub-layers 1-8
    LAYER_OBJECTS,        // 2/3      world-object sprites; weather nodes tagged 200 and up
    LAYER_MAP_OVERLAY,    // 2/3/10   per-frame map overlays, emptied every frame
    LAYER_SCREEN_EFFECT,  // 2/3/11   black layer (child tag 1) and blur effects
    LAYER_ITEMS,          // 3        z 3: per-frame world items and texts, emptied every frame
    LAYER_SPARE,          // 4        z 4: emptied every frame
    LAYER_PANEL,          // 5        z 11: panels kept by their owners
    LAYER_NODE6,          // 6        z 6: a plain node
    LAYER_UI_ANIME,       // 9        z 9: the canvas's screen animation sets
    LAYER_MAP_EFFECT,     // 10       z 10: level-up, map change and trigger effects
    LAYER_TOP,            // 11       z 11: the logo; above LAYER_PANEL because it is added later
    LAYER_COUNT
};

// Tags of the scene's direct children.
enum SceneTag {
    TAG_FRAME = 1,
    TAG_WORLD = 2,
    TAG_ITEMS = 3,
    TAG_SPARE = 4,
    TAG_PANEL = 5,
    TAG_NODE6 = 6,
    TAG_UI_ANIME = 9,
    TAG_MAP_EFFECT = 10,
    TAG_TOP = 11,
};

// Inside the world: sub-layers 1-8 (z 9 - tag), the objects layer is sub-layer 3,
// the map buildings live in sub-layer 2.
constexpr int TAG_WORLD_OBJECTS = 3;
constexpr int TAG_WORLD_BUILDINGS = 2;
constexpr int TAG_MAP_OVERLAY = 10;
constexpr int TAG_SCREEN_EFFECT = 11;
// Weather nodes under LAYER_OBJECTS are tagged this plus their index.
constexpr int TAG_WEATHER_BASE = 200;
// The black screen inside LAYER_SCREEN_EFFECT.
constexpr int TAG_BLACK_LAYER = 1;

struct SceneLayerPath {
    int tags[3];
    int depth;
};

// Tag path of a named layer from the scene.
SceneLayerPath sceneLayerPath(SceneLayer layer);

// The node at a tag path below the running scene; null when there is no
// running scene or a tag on the way is missing.
eng::Node* findSceneNode(const int* tags, std::size_t depth);
eng::Node* getSceneLayer(SceneLayer layer);
// Sub-layer t (1-8) of LAYER_WORLD.
eng::Node* getWorldSubLayer(int tag);
