/*
 * Loads the first map through a type 1 load, steps 30 frames, then prints to stderr what the game
 * and its scene tree hold. The calls depend on their order: the menu state comes first, startLoad
 * switches the canvas to loading, and ticksOfLoad drives that load for at most 200 ticks. Nothing
 * is compared with an expected value, so the result is in the printed text: camera offsets and
 * view, building and hero positions, and the children of the world and item layers.
 */
#include "GameFixture.h"
#include "anim/CCED_Sprite.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "objects/XBuilding.h"
#include "world/BufferMap.h"
#include "shell/SceneLayer.h"
#include "engine/Node.h"
namespace {
class Dbg : public GameFixture {};
TEST_F(Dbg, Look) {
    toMenu();
    startLoad(1);
    ticksOfLoad();
    engine.step(30);
    Games* g = disp->games;
    fprintf(stderr, "status %d game status %d overlay %d map %d off %d %d view %d %d %d %d draw %d npcs %d bld %d\n", disp->nCanvasStatus, g->getStatus(), disp->isScriptOverlay, g->nCurMap,
      g->mapView.offsetX, g->mapView.offsetY, g->viewRect[0], g->viewRect[1], g->viewRect[2], g->viewRect[3], g->vecDrawList->size(), g->vecNpcs->size(), g->vecBuildings->size());
    for (int i = 0; i < g->vecBuildings->size(); ++i) {
        XObj* b = (XObj*)g->vecBuildings->elementAt(i);
        // A building without a sprite prints vis -1, position 0 0 and a null parent, which tells
        // it from a hidden one, printed as vis 0.
        fprintf(stderr, "b %d at %d %d row %d sprite %p vis %d pos %f %f par %p\n", i, b->attrs[0], b->attrs[1], b->state[7], (void*)b->sprite, b->sprite ? b->sprite->isVisible() : -1, b->sprite? b->sprite->getPositionX():0, b->sprite?b->sprite->getPositionY():0, b->sprite? (void*)b->sprite->getParent():nullptr);
    }
    XPlayer* h = g->player;
    fprintf(stderr, "hidden %d loadprog %d skip %d\n", h->isHidden, disp->isLoadProgress, g->isSkipFrame); fprintf(stderr, "hero at %d %d cell %d %d row %d frames %p sprite %p\n", h->attrs[0], h->attrs[1], h->state[0], h->state[1], h->state[7], (void*)h->frames, (void*)h->sprite);
    eng::Node* w = getSceneLayer(LAYER_WORLD);
    fprintf(stderr, "world vis %d children %zu scale %f\n", w->isVisible(), w->getChildrenCount(), w->getScale());
    for (auto* c : w->getChildren()) fprintf(stderr, " child tag %d z %d vis %d n %zu\n", c->getTag(), c->getZOrder(), c->isVisible(), c->getChildrenCount());
    eng::Node* items = getSceneLayer(LAYER_ITEMS);
    fprintf(stderr, "items %zu\n", items->getChildrenCount());
}
}
