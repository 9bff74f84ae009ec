#pragma once
// What the phone's host activity did for the game, done by the desktop host:
// quitting, the day number, and the rewarded video (granted by the host
// itself a short while after the request, once per request, on the main
// thread).
#include <functional>

namespace host {

class HostServices {
public:
    static constexpr int kRewardDelayFrames = 60;

    HostServices();
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // The instance answering the game's calls (the last one made), or null.
    static HostServices* active();

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Day number for the game: the local calendar unless fixed.
    void fixDay(int day) {
        dayFixed_ = true;
        day_ = day;
    }
    int dayNumber() const;

    // A request while one is pending changes nothing: one grant per request.
    void requestRewardVideo();
    bool rewardPending() const { return rewardCountdown_ > 0; }
    // Call once per displayed frame; grants when the delay is over.
    void onFrame();
    // What a grant calls (default: the game's native entry).
    void setGrant(std::function<void()> grant) { grant_ = std::move(grant); }
    int grantsGiven() const { return grants_; }

private:
    bool quit_ = false;
    bool dayFixed_ = false;
    int day_ = 0;
    int rewardCountdown_ = 0;
    int grants_ = 0;
    std::function<void()> grant_;
    HostServices* previous_;
};

// Registers the host's static methods with the game's Java bridge; they
// answer through HostServices::active().
void registerHostMethods();

}  // namespace host
