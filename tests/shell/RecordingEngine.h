#pragma once
// The engine behind the recording render device and font fake, for shell
// tests that look at nodes and draw commands rather than pixels. The design
// resolution defaults to the start-up one, 1140 x 640, on an output of the
// same size so that touch pixels are design units.
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "engine/RecordingFontRasterizer.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/Ref.h"
#include "engine/TextCache.h"
#include "engine/TextureCache.h"

inline eng::RecordingRenderDevice& recordingDevice() {
    // Outlives every texture made against it.
    static eng::RecordingRenderDevice device(1140, 640);
    return device;
}

inline eng::RecordingFontRasterizer& recordingFonts() {
    static eng::RecordingFontRasterizer fonts;
    return fonts;
}

class RecordingEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Display* director = eng::Display::getInstance();
        director->reset();
        recordingDevice().setOutputSize(1140, 640);
        director->setRenderDevice(&recordingDevice());
        director->setFontRasterizer(&recordingFonts());
        director->setFrameSize(1140, 640);
        director->setDesignResolution(1140, 640);
    }
    void TearDown() override {
        eng::Display::getInstance()->reset();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::TextCache::getInstance()->clear();
        eng::AutoreleasePool::instance().drain();
    }
    // One display frame of 1/60 s.
    static void frame(float dt = 1.0f / 60.0f) { eng::Display::getInstance()->frame(dt); }
};
