/*
 * Answers the game's requests to quit, for the day and for a rewarded video through the instance
 * made last, which hands the role back when it goes.
 */
#include "host/HostServices.h"

#include <ctime>

#include "engine/Log.h"
#include "host/DayNumber.h"

namespace host {

namespace {
HostServices* g_active = nullptr;
}

HostServices::HostServices() : previous_(g_active) { g_active = this; }

HostServices::~HostServices() {
    if (g_active == this) g_active = previous_;
}

HostServices* HostServices::active() { return g_active; }

int HostServices::dayNumber() const { return dayFixed_ ? day_ : localDayNumber(std::time(nullptr)); }

void HostServices::requestRewardVideo() {
    if (rewardPending()) {
        eng::log("host: a rewarded video is already playing");
        return;
    }
    rewardCountdown_ = kRewardDelayFrames;
}

void HostServices::onFrame() {
    if (rewardCountdown_ <= 0) return;
    // A request sets 60, so the 60th call grants. The countdown is already 0 when grant_ runs, so
    // the callback may ask again.
    if (--rewardCountdown_ > 0) return;
    ++grants_;
    eng::log("host: rewarded video watched to the end");
    if (grant_) grant_();
}

}  // namespace host
