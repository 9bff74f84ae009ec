/*
 * Makes a tree root whose size is read from the display once, at init.
 */
#include "engine/Scene.h"

#include "engine/Display.h"

namespace eng {

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Display::getInstance()->designResolution());
    return true;
}

}  // namespace eng
