// Leaving a running game for the main menu from the question "Back to main
// menu?": what the tick's own leave does, plus the save first, the window's
// resolution, the cover picture and a world layer tree with fresh nodes, so
// the next game starts from the state a first start has.
#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {

// Empties the eight world sub-layers and gives sub-layer 3 its overlay and
// effect nodes again (and sub-layer 4 an overlay node), then the black screen.
void renewWorldLayers() {
    for (int tag = 1; tag <= 8; ++tag)
        if (eng::Node* sub = getWorldSubLayer(tag)) sub->removeAllChildren(true);
    if (eng::Node* objects = getWorldSubLayer(TAG_WORLD_OBJECTS)) {
        objects->addChild(eng::Node::create(), 0, TAG_MAP_OVERLAY);
        objects->addChild(eng::Node::create(), 0, TAG_SCREEN_EFFECT);
    }
    if (eng::Node* fourth = getWorldSubLayer(4)) fourth->addChild(eng::Node::create(), 0, TAG_MAP_OVERLAY);
    GTW::Graphics::createBlackLayer();
}

}  // namespace

void Catdisp::backToMainMenu() {
    getLoadingPicture();
    AutoSave();  // while the hero is still there
    leaveGame(true);
    renewWorldLayers();
    GamesData::bFlyCrossMap = 0;
    if (games) games->isUIOpen = 0;
    isStatusDone = 0;
    nStageMode = 0;
    Dialog::getInstance(games)->resetDialog();
    clearKey();
    clearPointer();
    ClearPointerRect();
}
