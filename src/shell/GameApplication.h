#pragma once
// The application object: starts the game with its design resolution, builds
// the one scene with its fixed layer tree around the engine layer, and mutes
// and restores the audio when the app goes to the background and comes back.
#include "engine/Application.h"

namespace eng {
class Scene;
}
class BaseSence;

class GameApplication : public eng::Application {
public:
    static constexpr int kDesignHeight = 640;
    static constexpr int kFrameLayerZ = 7;

    GameApplication() = default;
    ~GameApplication() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    virtual void applicationResumeMusic();
    virtual void applicationPauseMusic();

    // Design width for the device's frame size (the height is always 640).
    static int designWidthFor(int frameWidth, int frameHeight);
    // Adds the engine layer and every fixed layer to the scene, in the order
    // that makes equal z orders draw as they should.
    static void buildLayerTree(eng::Scene* scene, BaseSence* frameLayer);

    // Volumes remembered when going to the background (last non-zero values).
    float fSavedEffectsVolume = 0;
    float fSavedMusicVolume = 0;
};
