/*
 * Brings the engine up on a temporary save folder and passes frames and pointer events to the
 * shared eng::Display. The constructor makes the folder before the setup that is told its path,
 * and the destructor undoes the two in reverse. Input goes to the touch dispatcher at once; this
 * class runs frames only in step.
 */
#include "support/HeadlessEngine.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Display.h"
#include "engine/TouchDispatcher.h"

namespace {

std::string makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "arpg-test-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself; an empty result means no folder was made.
    if (!mkdtemp(pattern.data())) return {};
    return pattern + "/";
}

eng::TouchDispatcher* touches() { return eng::Display::getInstance()->getTouchDispatcher(); }

}  // namespace

HeadlessEngine::HeadlessEngine(const HeadlessOptions& options)
    : saveDir_(makeTempFolder()), recording_(options.recordAudio) {
    host::EngineConfig config;
    config.width = options.width;
    config.height = options.height;
    config.audio = options.recordAudio ? host::AudioChoice::Recording : host::AudioChoice::Null;
    config.assetsDir = options.assetsDir;
    config.saveDir = saveDir_;
    setup_ = std::make_unique<host::EngineSetup>(config);
    if (!setup_->ok()) ADD_FAILURE() << "the headless engine did not come up";
}

HeadlessEngine::~HeadlessEngine() {
    setup_.reset();
    if (!saveDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }
}

void HeadlessEngine::step(int frames) {
    // Time is passed in, not measured: step(60) advances one second however long it takes to run.
    for (int i = 0; i < frames; ++i) eng::Display::getInstance()->frame(kFrameSeconds);
}

eng::Bitmap HeadlessEngine::screenshot() {
    eng::Bitmap shot;
    if (!ok() || !setup_->renderDevice()->readPixels(shot)) ADD_FAILURE() << "no screenshot";
    return shot;
}

void HeadlessEngine::press(float x, float y, int finger) { touches()->touchBegan(finger, x, y); }
void HeadlessEngine::drag(float x, float y, int finger) { touches()->touchMoved(finger, x, y); }
void HeadlessEngine::release(float x, float y, int finger) { touches()->touchEnded(finger, x, y); }
void HeadlessEngine::back() { touches()->dispatchBackKey(); }

eng::RecordingAudioDevice* HeadlessEngine::audio() {
    // The cast rests on recording_, which comes from the same option that chose the Recording
    // device.
    return recording_ && ok() ? static_cast<eng::RecordingAudioDevice*>(setup_->audioDevice()) : nullptr;
}
