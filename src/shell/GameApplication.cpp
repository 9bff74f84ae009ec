/*
 * Launch fixes the design resolution, builds the whole layer tree, shows the scene and then sets
 * the texture default. Going to the background stops the display before muting the audio, and
 * coming back restarts the display before restoring it. The two saved volumes are what the pause
 * step hands to the resume step.
 */
#include "shell/GameApplication.h"

#include "engine/AudioEngine.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "shell/BaseSence.h"
#include "shell/PlatformHooks.h"
#include "shell/SceneLayer.h"

// Only exact frame sizes match, in this orientation: 800 by 480 gives 1066, which is 640 * 800 /
// 480 cut to a whole number, while 480 by 800 falls through to 1140.
int GameApplication::designWidthFor(int frameWidth, int frameHeight) {
    if (frameWidth == 800 && frameHeight == 480) return 1066;
    if (frameWidth == 480 && frameHeight == 320) return 1152;
    if (frameWidth == 320 && frameHeight == 240) return 960;
    return 1140;
}

void GameApplication::buildLayerTree(eng::Scene* scene, BaseSence* frameLayer) {
    scene->addChild(frameLayer, kFrameLayerZ, TAG_FRAME);

    eng::Node* world = eng::Node::create();
    scene->addChild(world, 2, TAG_WORLD);
    // The z order runs against the tag: sub-layer 1 gets z 8 and sub-layer 8 gets z 1.
    for (int tag = 1; tag <= 8; ++tag) {
        eng::Node* sub = eng::Node::create();
        world->addChild(sub, 9 - tag, tag);
        if (tag == TAG_WORLD_OBJECTS) {
            // Same z: the screen effects draw over the map overlays because they come later.
            sub->addChild(eng::Node::create(), 0, TAG_MAP_OVERLAY);
            sub->addChild(eng::Node::create(), 0, TAG_SCREEN_EFFECT);
        }
    }

    // LAYER_TOP is added after LAYER_PANEL so that it draws above it at the same z.
    static const int kLayers[][2] = {{TAG_ITEMS, 3},     {TAG_SPARE, 4},       {TAG_PANEL, 11}, {TAG_NODE6, 6},
                                     {TAG_UI_ANIME, 9}, {TAG_MAP_EFFECT, 10}, {TAG_TOP, 11}};
    // Each pair is {tag, z}, but addChild takes the z order first, so the indices are swapped
    // here.
    for (const auto& layer : kLayers) scene->addChild(eng::Node::create(), layer[1], layer[0]);
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::Display* director = eng::Display::getInstance();
    const eng::Size frame = director->getFrameSize();
    const int designWidth = designWidthFor(static_cast<int>(frame.width), static_cast<int>(frame.height));
    director->setDesignResolution(static_cast<float>(designWidth), static_cast<float>(kDesignHeight),
                                      eng::ResolutionPolicy::ShowAll);

    eng::Scene* scene = eng::Scene::create();
    BaseSence* frameLayer = BaseSence::create();
    if (!scene || !frameLayer) {
        eng::log("game start-up: cannot build the scene");
        return false;
    }
    // Layers are looked up from the running scene, so the tree is complete before the scene is
    // shown.
    buildLayerTree(scene, frameLayer);
    director->show(scene);

    // Pictures choose their own format when they load.
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    configeUmeng();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Display* director = eng::Display::getInstance();
    director->pause();
    director->stopAnimation();
    applicationPauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Display* director = eng::Display::getInstance();
    director->resume();
    director->startAnimation();
    applicationResumeMusic();
}

void GameApplication::applicationPauseMusic() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    const float effects = audio->getEffectsVolume();
    // A zero is not saved. A second pause without a resume reads the muted volume 0, and storing
    // it would lose the earlier value, say 0.5.
    if (effects != 0.0f) fSavedEffectsVolume = effects;
    const float music = audio->getBackgroundMusicVolume();
    if (music != 0.0f) fSavedMusicVolume = music;
    audio->setEffectsVolume(0.0f);
    audio->setBackgroundMusicVolume(0.0f);
}

void GameApplication::applicationResumeMusic() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // The saved values are not cleared, so a repeated resume sets the same volumes again.
    audio->setEffectsVolume(fSavedEffectsVolume);
    audio->setBackgroundMusicVolume(fSavedMusicVolume);
}
