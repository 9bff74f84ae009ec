/*
 * Builds the logo layer from its scene file and passes the game on to the menu when the timeline
 * ends. createInstance loads the scene and gives the animation manager to the layer, which hooks
 * the timeline's end to ThisIsCallBack. That method switches the canvas state and takes the layer
 * off its parent, and onExit drops the manager.
 */
#include "shell/MwLogo.h"

#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "engine/SceneFile.h"

namespace {
constexpr const char* kSceneFile = "res/mwlogo.ccbi";
constexpr const char* kFallbackPicture = "mw-logo.jpg";
constexpr int kMenuFlyIn = 3;
}  // namespace

mwlogo* mwlogo::create() { return eng::createNode<mwlogo>(); }

bool mwlogo::init() { return eng::Layer::init(); }

void mwlogo::onEnter() { eng::Layer::onEnter(); }

mwlogo* mwlogo::createInstance() {
    mwlogoLoader loader;
    mwlogo* layer = loader.createNode();
    if (!layer) return nullptr;
    eng::SceneFileOptions options;
    options.fallbackPicture = kFallbackPicture;
    options.onNodeLoaded = [layer](eng::Node*) { layer->onNodeLoaded(); };
    layer->setAnimationManager(eng::SceneFileReader::load(kSceneFile, layer, options));
    return layer;
}

void mwlogo::setAnimationManager(eng::SceneAnimationManager* manager) {
    // Retain the new manager before releasing the old one: when both are the same object, the
    // reverse order could destroy it.
    if (manager) manager->retain();
    if (animationManager) {
        // The old manager may live on with other holders, and its callback captures this layer.
        animationManager->setCompletedCallback(nullptr);
        animationManager->release();
    }
    animationManager = manager;
    if (animationManager) animationManager->setCompletedCallback([this] { ThisIsCallBack(); });
}

void mwlogo::onNodeLoaded() {
    if (disp) disp->playLogoSound(0);
}

void mwlogo::ThisIsCallBack() {
    // Without a canvas the state change is skipped, but the layer is still removed.
    if (disp) {
        disp->playSound(0, -1);
        disp->nMenuSubStatus = kMenuFlyIn;
        disp->nMenuIntroFrames = Catdisp::uiFrameCount(disp->vecUI21);
        disp->nCanvasStatus = CANVAS_MENU;
    }
    // Keep this layer alive until the call-back has returned.
    retain();
    removeFromParent();
    release();
}

void mwlogo::onExit() {
    if (animationManager) {
        animationManager->stopAll();
        // The callback holds a bare pointer to this layer, so it is cleared before the manager is
        // let go.
        animationManager->setCompletedCallback(nullptr);
        animationManager->release();
        animationManager = nullptr;
    }
    removeAllChildren();
    eng::Layer::onExit();
}
