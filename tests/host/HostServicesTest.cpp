/*
 * Checks the host's time-dependent parts: day numbers, the delayed reward and the frame limiter.
 * None of them waits for real time: dates are passed in, the reward counts onFrame() calls, and
 * the limiter runs on a clock that moves only when the test or its sleep function moves it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "host/DayNumber.h"
#include "host/FrameLimiter.h"
#include "host/HostServices.h"

using namespace host;

TEST(DayNumber, CivilDatesCountFromTheEpoch) {
    // The dates sit on edges: the epoch and the day before it, which must be negative, the leap
    // day of 2000, and 2100, which is no leap year although divisible by 4.
    const struct {
        int y, m, d, days;
    } cases[] = {
        {1970, 1, 1, 0}, {1970, 1, 2, 1}, {1969, 12, 31, -1}, {2000, 3, 1, 11017},
        {2000, 2, 29, 11016}, {2024, 1, 1, 19723}, {2100, 3, 1, 47541},
    };
    for (const auto& c : cases) EXPECT_EQ(daysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DayNumber, ChangesAtLocalMidnight) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // POSIX counts the offset westwards, so -8 means eight hours ahead of UTC. tzset() makes the C
    // library take up the change, here and after the restore below.
    setenv("TZ", "CST-8", 1);  // UTC+8 all year, no tz database needed
    tzset();
    // 2024-01-01 15:59:59 UTC is 23:59:59 in UTC+8; a second later it is the next local day.
    const std::time_t beforeMidnight = std::time_t(19723) * 86400 + 15 * 3600 + 59 * 60 + 59;
    EXPECT_EQ(localDayNumber(beforeMidnight), 19723);
    EXPECT_EQ(localDayNumber(beforeMidnight + 1), 19724);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(HostServices, FixedDayOrTheCalendar) {
    HostServices services;
    EXPECT_EQ(services.dayNumber(), localDayNumber(std::time(nullptr)));
    // A fixed day of 0 is a real answer and must not fall back to the calendar.
    services.fixDay(0);
    EXPECT_EQ(services.dayNumber(), 0);
    services.fixDay(20000);
    EXPECT_EQ(services.dayNumber(), 20000);
    EXPECT_EQ(HostServices::active(), &services);
}

TEST(HostServices, RewardedVideoGrantsOncePerRequestAfterTheDelay) {
    HostServices services;
    int grants = 0;
    services.setGrant([&] { ++grants; });
    services.requestRewardVideo();
    for (int i = 0; i < 10; ++i) services.requestRewardVideo();  // pressed again while it plays
    // Starts at 1, so it makes kRewardDelayFrames - 1 calls; the single onFrame() below is the one
    // that grants.
    for (int i = 1; i < HostServices::kRewardDelayFrames; ++i) services.onFrame();
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(services.rewardPending());
    services.onFrame();
    EXPECT_EQ(grants, 1);
    for (int i = 0; i < 5 * HostServices::kRewardDelayFrames; ++i) services.onFrame();
    EXPECT_EQ(grants, 1);
    services.requestRewardVideo();
    for (int i = 0; i < HostServices::kRewardDelayFrames; ++i) services.onFrame();
    EXPECT_EQ(grants, 2);
}

namespace {
double fakeNow = 0;
double fakeClock() { return fakeNow; }
// Moves on by a little even for a zero or negative wait, so a loop that sleeps until a set time
// can't hang on a clock standing still.
void fakeSleep(double s) { fakeNow += s > 0 ? s : 0.0001; }
}  // namespace

TEST(FrameLimiter, HoldsSixtyFramesASecondAndResyncsAfterAStall) {
    fakeNow = 100;
    FrameLimiter limiter(60, fakeClock, fakeSleep);
    // The first wait sets the limiter's starting point, so the measuring begins after it.
    limiter.wait();
    const double start = fakeNow;
    for (int i = 0; i < 60; ++i) {
        fakeNow += 0.004;  // a quick frame
        limiter.wait();
    }
    // The frames' own work takes 60 * 0.004 = 0.24 s, and the limiter must sleep away the other
    // 0.76 s.
    EXPECT_NEAR(fakeNow - start, 1.0, 0.002);
    fakeNow += 1.0;  // a stall: no burst of catch-up frames afterwards
    limiter.wait();
    EXPECT_EQ(limiter.resyncs(), 1u);
    const double after = fakeNow;
    limiter.wait();
    EXPECT_NEAR(fakeNow - after, 1.0 / 60, 0.002);
}
