#pragma once
// Paces display frames: each frame waits for the next 1/rate deadline. When
// far behind (a stall, a breakpoint) the deadlines start again from now
// instead of racing to catch up.
#include <cstdint>

namespace host {

class FrameLimiter {
public:
    // now() and sleep() in seconds; injectable for tests.
    using Clock = double (*)();
    using Sleep = void (*)(double seconds);
    explicit FrameLimiter(double rate = 60, Clock clock = nullptr, Sleep sleep = nullptr);

    // Waits for the next deadline.
    void wait();
    uint64_t resyncs() const { return resyncs_; }

private:
    double interval_;
    Clock clock_;
    Sleep sleep_;
    double next_ = -1;
    uint64_t resyncs_ = 0;
};

}  // namespace host
