// Host methods through the bridge, the native reward entry and the device hook.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "shell/BaseSence.h"
#include "shell/JavaBridge.h"
#include "shell/PlatformHooks.h"

namespace {

// The method registry and disp are shared by the whole process, so each test starts with no host
// methods and a canvas of its own, and the previous disp is put back at the end.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        JavaBridge::clearStaticMethods();
        previous = disp;
        disp = nullptr;
        canvas = std::make_unique<Catdisp>();
        disp = canvas.get();
    }
    void TearDown() override {
        // Some registered lambdas hold references to a test's local counters and must not stay
        // callable after it ends.
        JavaBridge::clearStaticMethods();
        canvas.reset();
        disp = previous;
    }
    std::unique_ptr<Catdisp> canvas;
    Catdisp* previous = nullptr;
};

TEST_F(Bridge, RealTimeStoresTheHostsDay) {
    JavaBridge::registerIntMethod("getGameTime", [] { return 20240317; });
    eng::LogCapture log;
    BaseSence::getRealTime();
    EXPECT_EQ(disp->nCurrentDay, 20240317);
    EXPECT_TRUE(log.contains("current day is 20240317"));
}

TEST_F(Bridge, RealTimeWithoutTheMethodStoresZero) {
    // A value other than zero is stored first, so that the 0 expected below can only come from
    // getRealTime.
    disp->nCurrentDay = 11111;
    // A method of the same name but another signature is not the one asked for.
    JavaBridge::registerVoidMethod("getGameTime", [] {});
    eng::LogCapture log;
    BaseSence::getRealTime();
    EXPECT_EQ(disp->nCurrentDay, 0);
    EXPECT_TRUE(log.contains("getGameTime"));  // the miss is logged
}

TEST_F(Bridge, HostMethodsAreCalledByNameAndMissingOnesSkipped) {
    int exits = 0, videos = 0;
    JavaBridge::registerVoidMethod("exit_game", [&] { ++exits; });
    JavaBridge::registerVoidMethod("viewRewardVedio", [&] { ++videos; });
    eng::LogCapture log;
    BaseSence::ExitGame();
    BaseSence::viewRewardVedio();
    BaseSence::viewMoreGame();  // not offered: nothing happens
    BaseSence::viewBBS();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(log.contains("call reward vedio"));
    EXPECT_TRUE(log.contains("view more game. "));
    EXPECT_TRUE(log.contains("call more game "));
    // Registering a null function removes the entry, so the next ExitGame is skipped and the count
    // stays at 1.
    JavaBridge::registerVoidMethod("exit_game", nullptr);  // withdrawn
    EXPECT_FALSE(JavaBridge::hasStaticMethod(JavaBridge::kActivityClass, "exit_game", "()V"));
    BaseSence::ExitGame();
    EXPECT_EQ(exits, 1);
}

// The reward is a flag, not a counter: two calls before the flag is taken still leave 1.
TEST_F(Bridge, TwoRewardCallsBeforeATickGrantOnce) {
    eng::LogCapture log;
    addDiamond();
    addDiamond();
    EXPECT_TRUE(log.contains("success view the vedio."));
    // The tick takes the flag with an exchange: one grant, then nothing.
    EXPECT_EQ(disp->isRewardVideoDone.exchange(0), 1);
    EXPECT_EQ(disp->isRewardVideoDone.exchange(0), 0);
}

TEST_F(Bridge, RewardFromAnotherThreadIsSeenByTheTick) {
    std::thread host([] {
        addDiamond();
        addDiamond();
    });
    // Joining first guarantees that both calls are finished when the flag is read, so the result
    // does not depend on timing.
    host.join();
    EXPECT_EQ(disp->isRewardVideoDone.exchange(0), 1);
}

// Does not use the Bridge fixture, which would supply a canvas. disp is set to null by hand and
// must be restored for the tests that follow.
TEST(BridgeWithoutCanvas, RewardBeforeTheCanvasIsIgnored) {
    Catdisp* saved = disp;
    disp = nullptr;
    eng::LogCapture log;
    addDiamond();
    EXPECT_TRUE(log.contains("no canvas"));
    disp = saved;
}

TEST(PlatformHooks, DeviceIsAlwaysAPhone) {
    // The flags start with the opposite of the expected values, so getDeviceType has to write all
    // three.
    isIpad = 1;
    isIphone = 0;
    isIpod = 1;
    getDeviceType();
    EXPECT_EQ(isIpad, 0);
    EXPECT_EQ(isIphone, 1);
    EXPECT_EQ(isIpod, 0);
    EXPECT_EQ(getFlag(0), 0);
}

}  // namespace
