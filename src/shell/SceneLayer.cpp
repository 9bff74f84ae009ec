/*
 * Turns a layer's name into its node by following child tags down from the running scene.
 * sceneLayerPath supplies the tags and findSceneNode walks them. No node is cached, so each lookup
 * reflects the scene running at that moment.
 */
#include "shell/SceneLayer.h"

#include "engine/Display.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// Unused tag slots are filled with 0, and depth tells how many count. LAYER_COUNT or a value
// outside the enum gives depth 0.
SceneLayerPath sceneLayerPath(SceneLayer layer) {
    switch (layer) {
        case LAYER_FRAME:
            return {{TAG_FRAME, 0, 0}, 1};
        case LAYER_WORLD:
            return {{TAG_WORLD, 0, 0}, 1};
        case LAYER_OBJECTS:
            return {{TAG_WORLD, TAG_WORLD_OBJECTS, 0}, 2};
        case LAYER_MAP_OVERLAY:
            return {{TAG_WORLD, TAG_WORLD_OBJECTS, TAG_MAP_OVERLAY}, 3};
        case LAYER_SCREEN_EFFECT:
            return {{TAG_WORLD, TAG_WORLD_OBJECTS, TAG_SCREEN_EFFECT}, 3};
        case LAYER_ITEMS:
            return {{TAG_ITEMS, 0, 0}, 1};
        case LAYER_SPARE:
            return {{TAG_SPARE, 0, 0}, 1};
        case LAYER_PANEL:
            return {{TAG_PANEL, 0, 0}, 1};
        case LAYER_NODE6:
            return {{TAG_NODE6, 0, 0}, 1};
        case LAYER_UI_ANIME:
            return {{TAG_UI_ANIME, 0, 0}, 1};
        case LAYER_MAP_EFFECT:
            return {{TAG_MAP_EFFECT, 0, 0}, 1};
        case LAYER_TOP:
            return {{TAG_TOP, 0, 0}, 1};
        case LAYER_COUNT:
            break;
    }
    return {{0, 0, 0}, 0};
}

eng::Node* findSceneNode(const int* tags, std::size_t depth) {
    eng::Node* node = eng::Display::getInstance()->getRunningScene();
    // The node is tested first, so the walk stops at the first missing tag.
    for (std::size_t i = 0; node && i < depth; ++i) node = node->getChildByTag(tags[i]);
    return node;
}

eng::Node* getSceneLayer(SceneLayer layer) {
    const SceneLayerPath path = sceneLayerPath(layer);
    // Without this test, depth 0 would return the scene itself instead of null.
    if (path.depth == 0) return nullptr;
    return findSceneNode(path.tags, static_cast<std::size_t>(path.depth));
}

// The tag is not range-checked; one with no matching child gives null.
eng::Node* getWorldSubLayer(int tag) {
    const int tags[2] = {TAG_WORLD, tag};
    return findSceneNode(tags, 2);
}
