#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
