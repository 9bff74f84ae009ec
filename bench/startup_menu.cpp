// Start-up to the menu's first frame: the engine brought up headless, the
// game started through its start-up entry, and display frames shown until a
// frame has been painted in the main menu (the logo's timeline runs on the
// virtual clock, so its length is frames, not waiting). Each start is a fresh
// child process, as a real start is; the child reports its own time.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "canvas/Catdisp.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "host/EngineSetup.h"
#include "shell/StartupEntry.h"

namespace {

constexpr int kW = 1140, kH = 640;

// In the child: nanoseconds to the menu's first frame, or -1.
int64_t startToMenu(int& frames) {
    const auto start = std::chrono::steady_clock::now();
    eng::setLogToStderr(false);
    host::EngineConfig config;
    config.width = kW;
    config.height = kH;
    config.assetsDir = ARPG_DEMO_PACK_DIR;
    host::EngineSetup setup(config);
    if (!setup.ok()) return -1;
    eng::Display::getInstance()->setFrameSize(kW, kH);
    gameStartupEntry(kW, kH);
    for (frames = 0; frames < 3000; ++frames) {
        const bool inMenu = disp && disp->nCanvasStatus == CANVAS_MENU;
        eng::Display::getInstance()->frame(1.0f / 60.0f);
        if (inMenu) {
            ++frames;
            return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                .count();
        }
    }
    return -1;
}

void BM_StartupToMenu(benchmark::State& state) {
    state.SetLabel("target: under 1 s (wall time, headless)");
    int lastFrames = 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            int frames = 0;
            const int64_t result[2] = {startToMenu(frames), frames};
            ssize_t ignored = ::write(pipeFds[1], result, sizeof result);
            (void)ignored;
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        int64_t result[2] = {-1, 0};
        const ssize_t got = ::read(pipeFds[0], result, sizeof result);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (got != static_cast<ssize_t>(sizeof result) || result[0] < 0) {
            state.SkipWithError("the menu was not reached");
            return;
        }
        state.SetIterationTime(double(result[0]) * 1e-9);
        lastFrames = static_cast<int>(result[1]);
    }
    state.counters["frames_to_menu"] = lastFrames;
}
BENCHMARK(BM_StartupToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
