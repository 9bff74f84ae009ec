#pragma once
// The maker's animated logo: a layer built from the scene file
// "res/mwlogo.ccbi" and shown on LAYER_TOP. Its start plays the logo sound;
// the end of its timeline starts the music, opens the main menu and removes
// the logo.
#include "engine/Layer.h"

namespace eng {
class SceneAnimationManager;
}

class mwlogo : public eng::Layer {
public:
    // Builds the logo from its scene file; the timeline then runs by itself.
    static mwlogo* createInstance();
    // A new layer, initialised; null when its initialisation fails.
    static mwlogo* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The reader has built the scene.
    void onNodeLoaded();

    void setAnimationManager(eng::SceneAnimationManager* manager);
    // The end of the timeline.
    void ThisIsCallBack();

    eng::SceneAnimationManager* getAnimationManager() const { return animationManager; }

private:
    eng::SceneAnimationManager* animationManager = nullptr;  // retained while held
};

// The reader's node loader for the class name "mwlogo".
class mwlogoLoader {
public:
    static constexpr const char* kClassName = "mwlogo";
    mwlogo* createNode() const { return mwlogo::create(); }
};
