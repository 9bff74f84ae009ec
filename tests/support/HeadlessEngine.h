#pragma once
// The engine brought up headless for a test: the software SDL renderer on a
// surface, the real font rasterizer, silent (or recording) audio, assets from
// the demo pack and save files in a fresh temporary folder. Everything is
// taken down again on destruction.
//
//   HeadlessEngine engine({640, 480});
//   eng::Display::getInstance()->setDesignResolution(640, 480);
//   eng::Display::getInstance()->show(scene);
//   engine.step(10);
//   expectMatchesGolden(engine.screenshot(), "mine_scene");
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/RecordingAudioDevice.h"
#include "engine/RenderDevice.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "host/EngineSetup.h"

struct HeadlessOptions {
    int width = 1280, height = 720;
    bool recordAudio = false;  // RecordingAudioDevice instead of the null one
    std::string assetsDir = ARPG_DEMO_PACK_DIR;
};

class HeadlessEngine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessEngine(const HeadlessOptions& options = {});
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    bool ok() const { return setup_ && setup_->ok(); }
    // Display frames of exactly 1/60 s.
    void step(int frames = 1);
    // The last frame, RGBA top row first.
    eng::Bitmap screenshot();

    // Pointer input in output pixels (origin top left).
    void press(float x, float y, int finger = 0);
    void drag(float x, float y, int finger = 0);
    void release(float x, float y, int finger = 0);
    void back();

    eng::SdlRenderDevice& device() { return *setup_->renderDevice(); }
    // Null unless recordAudio was asked for.
    eng::RecordingAudioDevice* audio();
    const std::string& saveDir() const { return saveDir_; }

private:
    std::string saveDir_;
    bool recording_ = false;
    std::unique_ptr<host::EngineSetup> setup_;
};

// A test with the engine up at 1280 x 720.
class HeadlessTest : public ::testing::Test {
protected:
    HeadlessEngine engine;
};
