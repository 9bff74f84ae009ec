#pragma once
// The game's one engine layer (LAYER_FRAME, tag 1 at z 7): ticks the canvas
// every 0.033 s, empties the per-frame layers and paints the canvas every
// display frame, and turns touches into pointer events, the virtual joystick
// and the HUD command under a finger on the right half of the window.
#include <cstdint>

#include "engine/Layer.h"

namespace GTW {
class Graphics;
}

class BaseSence : public eng::Layer {
public:
    static constexpr float kTickInterval = 0.033f;
    // Joystick: a touch within kJoyRadius of the centre steers it; a drag
    // steers only within kJoyDragRadius and releases it in the ring between.
    static constexpr float kJoyRadius = 400.0f;
    static constexpr float kJoyDragRadius = 200.0f;

    static BaseSence* create();
    BaseSence();
    ~BaseSence() override;
    bool init() override;

    // The game tick; the elapsed time is not used.
    void update2(float dt);
    // Nothing schedules it.
    void updateLoad(float dt);
    // Ticks run so far (for the host's diagnostics and the tests).
    uint64_t ticksRun() const { return ticks_; }

    void draw(eng::DrawContext& ctx) override;
    void onTouchesBegan(const eng::TouchSet& touches) override;
    void onTouchesMoved(const eng::TouchSet& touches) override;
    void onTouchesEnded(const eng::TouchSet& touches) override;
    void onKeyBackClicked() override;

    // Host methods and platform hooks (defined with the Java bridge).
    static void ExitGame();
    static void getRealTime();
    static void viewRewardVedio();
    static void viewMoreGame();
    static void viewBBS();
    static void umengStageStart(int stage);
    static void umengStageEnd(int stage);
    static void umengStageFail(int stage);
    static void umengLevel(int level);
    static void dismissBanner();
    static void addIntershow();
    static void addBanner();

protected:
    // The canvas's paint pass; drawTarget is LAYER_FRAME when it runs.
    virtual void paintCanvas(GTW::Graphics* graphics);
    // The canvas, made by init (its construction reads the resource index).
    virtual void createCanvas();

private:
    void clearFrameLayers();
    uint64_t ticks_ = 0;
};

// The drawing interface, the same object as GTW::g.
extern GTW::Graphics* ggg;
