// What the running game asks of the engine: the global time scale, the
// design resolution and the map-effect layer.
#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Node.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

// Passes the game's requests on to the engine's display and layers, and keeps the screen size in
// catdisp in step with the design resolution that setUIScale picks from the window size.
void Games::removeMapEffectNode(int tag) {
    if (eng::Node* layer = getSceneLayer(LAYER_MAP_EFFECT)) layer->removeChildByTag(tag);
}

void Games::setEngineTimeScale(float scale) { eng::Display::getInstance()->setTimeScale(scale); }

float Games::engineTimeScale() { return eng::Display::getInstance()->getTimeScale(); }

void Games::setScaleScreen(float w, float h) {
    if (!scaleSet_) {
        // The first call only remembers its size.
        scaleSet_ = true;
        lastScaleW_ = w;
        lastScaleH_ = h;
        return;
    }
    // An unchanged size is ignored, including a repeat of the first one, which was remembered but
    // not applied.
    if (w == lastScaleW_ && h == lastScaleH_) return;
    lastScaleW_ = w;
    lastScaleH_ = h;
    eng::Display* director = eng::Display::getInstance();
    director->setDesignResolution(w, h, eng::ResolutionPolicy::ShowAll);
    if (catdisp) {
        // The size is read back from the display, so catdisp holds what the engine reports.
        const eng::Size size = director->designResolution();
        catdisp->nScreenWidth = static_cast<int16_t>(size.width);
        catdisp->nScreenHeight = static_cast<int16_t>(size.height);
    }
}

void Games::setUIScale() {
    // Without a catdisp both are 0, which selects 854 by 480.
    const int w = catdisp ? catdisp->nWindowWidth : 0;
    const int h = catdisp ? catdisp->nWindowHeight : 0;
    if (w == 960) setScaleScreen(800, 534);
    else if (w == 854 && h == 640) setScaleScreen(800, 600);
    else setScaleScreen(854, 480);
}
