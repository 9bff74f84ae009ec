/*
 * Shows or hides the tagged black child of the screen-effect layer; a missing layer or child
 * changes nothing.
 */
#include "screens/ScreenCover.h"

#include "engine/Node.h"
#include "shell/SceneLayer.h"

void showScreenCover(bool visible) {
    eng::Node* effects = getSceneLayer(LAYER_SCREEN_EFFECT);
    if (!effects) return;
    if (eng::Node* black = effects->getChildByTag(TAG_BLACK_LAYER)) black->setVisible(visible);
}
