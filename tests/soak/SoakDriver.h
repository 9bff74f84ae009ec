#pragma once
// A random player for long headless runs: taps, drags, held fingers, a second
// finger, the back key and trips to the background, mostly aimed at the touch
// rectangles the open screen has filled in, so that it wanders through every
// screen it can reach. The same seed always plays the same session.
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "host/Session.h"

// What the leak watch looks at; read between two frames.
struct ResourceCounts {
    int nodes = 0;
    int textures = 0;
    int64_t heapBlocks = 0;
    int openFiles = 0;
    std::string text() const;
};

ResourceCounts currentCounts();

class SoakDriver {
public:
    SoakDriver(uint32_t seed, const std::string& saveDir);
    bool ok() const { return session_ && session_->ok(); }

    // One tick: maybe some input, then one display frame.
    void tick();
    int ticks() const { return ticks_; }

    // The canvas statuses and running-game statuses seen so far.
    const std::set<int>& canvasStatuses() const { return canvasStatuses_; }
    const std::set<int>& gameStatuses() const { return gameStatuses_; }

private:
    struct Finger {
        bool down = false;
        int ticksLeft = 0;
        bool moves = false;
        float x = 0, y = 0;
    };
    // A point to touch in output pixels: a filled touch rectangle or anywhere.
    void pickTarget(float& x, float& y);
    void startFinger(int id, int holdTicks, bool moves);
    void stepFinger(int id);
    int chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random_); }

    std::mt19937 random_;
    std::unique_ptr<host::Session> session_;
    Finger fingers_[2];
    int backgroundTicks_ = 0;
    int ticks_ = 0;
    std::set<int> canvasStatuses_, gameStatuses_;
};
