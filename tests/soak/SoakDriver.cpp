/*
 * Drives a host::Session one frame at a time with input drawn from a single seeded generator, and
 * samples process-wide resource counts. Each tick first ages the fingers already down, then may
 * start one new action, then runs the frame and records the statuses it ended in. Fingers and
 * background trips are countdowns in ticks, so a press made in one tick is released by a later
 * one. The random choices share one generator, so adding or reordering a draw changes the rest of
 * the session for a given seed.
 */
#include "soak/SoakDriver.h"

#include <dirent.h>

#include <cstdio>
#include <vector>

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "gtw/alloc/AllocationCounter.h"
#include "world/Games.h"

namespace {

constexpr int kWidth = 1140, kHeight = 640;
constexpr int kDay = 20000;

int countOpenFiles() {
    DIR* dir = ::opendir("/proc/self/fd");
    // -1 stands for a count that could not be taken, as distinct from zero open files.
    if (!dir) return -1;
    int n = 0;
    while (const dirent* e = ::readdir(dir))
        if (e->d_name[0] != '.') ++n;
    ::closedir(dir);
    return n - 1;  // the folder being read
}

}  // namespace

std::string ResourceCounts::text() const {
    char line[160];
    std::snprintf(line, sizeof line, "nodes %d, textures %d, heap blocks %lld, open files %d", nodes, textures,
                  static_cast<long long>(heapBlocks), openFiles);
    return line;
}

ResourceCounts currentCounts() {
    ResourceCounts c;
    c.nodes = eng::Node::liveCount();
    c.textures = eng::Texture::liveCount();
    c.heapBlocks = GTW::liveAllocationCount();
    c.openFiles = countOpenFiles();
    return c;
}

SoakDriver::SoakDriver(uint32_t seed, const std::string& saveDir) : random_(seed) {
    host::SessionConfig config;
    config.engine.width = kWidth;
    config.engine.height = kHeight;
    config.engine.assetsDir = ARPG_DEMO_PACK_DIR;
    config.engine.saveDir = saveDir;
    config.dayGiven = true;
    config.day = kDay;
    session_ = std::make_unique<host::Session>(config);
}

void SoakDriver::pickTarget(float& x, float& y) {
    std::vector<const PointerRectRecord*> filled;
    for (const PointerRectRecord& r : pointerRect)
        if (r.id != 0 && r.x2 >= r.x1 && r.y2 >= r.y1) filled.push_back(&r);
    // Four picks in five aim at a rectangle. With none filled in, the draw is skipped and the
    // point falls anywhere.
    if (!filled.empty() && chance(5) != 0) {
        const PointerRectRecord& r = *filled[static_cast<size_t>(chance(static_cast<int>(filled.size())))];
        // Both corners count as inside: x1 = 10 and x2 = 19 give chance(10), 0 to 9, so the point
        // lies from 10 to 19.
        const float px = float(r.x1 + chance(r.x2 - r.x1 + 1));
        const float py = float(r.y1 + chance(r.y2 - r.y1 + 1));
        const eng::Vec2 out = session_->designToOutput({px, py});
        x = out.x;
        y = out.y;
        return;
    }
    // Anywhere, including the corners where the joystick and the HUD buttons sit.
    x = float(chance(kWidth));
    y = float(chance(kHeight));
}

void SoakDriver::startFinger(int id, int holdTicks, bool moves) {
    Finger& f = fingers_[id];
    pickTarget(f.x, f.y);
    f.down = true;
    f.ticksLeft = holdTicks;
    f.moves = moves;
    session_->press(id, f.x, f.y);
}

void SoakDriver::stepFinger(int id) {
    Finger& f = fingers_[id];
    if (!f.down) return;
    if (f.moves && chance(3) == 0) {
        f.x += float(chance(81) - 40);
        f.y += float(chance(81) - 40);
        // Now and then a finger slides off the screen's edge.
        session_->drag(id, f.x, f.y);
    }
    if (--f.ticksLeft <= 0) {
        session_->release(id, f.x, f.y);
        f.down = false;
    }
}

void SoakDriver::tick() {
    ++ticks_;
    // In the background the fingers neither move nor age, but frames still run and ticks still
    // count.
    if (backgroundTicks_ > 0) {
        if (--backgroundTicks_ == 0) session_->foreground();
    } else {
        stepFinger(0);
        stepFinger(1);
        if (!fingers_[0].down && chance(8) == 0) {
            const int kind = chance(100);
            // Out of 100: 62 taps, 26 holds of 10 to 179 ticks, 9 back keys and 3 background trips
            // of 5 to 64 ticks.
            if (kind < 62) {
                startFinger(0, 6, false);  // a tap
            } else if (kind < 88) {
                startFinger(0, 10 + chance(170), true);  // a held finger, dragged about
            } else if (kind < 97) {
                session_->back();
            } else {
                session_->background();
                backgroundTicks_ = 5 + chance(60);
            }
        } else if (fingers_[0].down && !fingers_[1].down && chance(40) == 0) {
            startFinger(1, 6 + chance(30), chance(2) == 0);  // a second finger while the first is held
        }
    }
    session_->frame();
    if (disp) {
        canvasStatuses_.insert(disp->nCanvasStatus);
        if (disp->nCanvasStatus == CANVAS_GAME && disp->games) gameStatuses_.insert(disp->games->getStatus());
    }
}
