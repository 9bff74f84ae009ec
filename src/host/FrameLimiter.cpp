#include "host/FrameLimiter.h"

#include <SDL.h>

namespace host {

namespace {

double sdlNow() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void sdlSleep(double seconds) {
    if (seconds > 0) SDL_Delay(Uint32(seconds * 1000.0));
}

// Frames late before the schedule starts again from now.
constexpr double kMaxLagFrames = 4;

}  // namespace

FrameLimiter::FrameLimiter(double rate, Clock clock, Sleep sleep)
    : interval_(1.0 / rate), clock_(clock ? clock : sdlNow), sleep_(sleep ? sleep : sdlSleep) {}

void FrameLimiter::wait() {
    double now = clock_();
    if (next_ < 0) next_ = now;
    next_ += interval_;
    if (now - next_ > kMaxLagFrames * interval_) {
        next_ = now;
        ++resyncs_;
        return;
    }
    // Sleep most of the way, then yield until the deadline.
    while ((now = clock_()) < next_) {
        const double left = next_ - now;
        sleep_(left > 0.0015 ? left - 0.001 : 0);
    }
}

}  // namespace host
