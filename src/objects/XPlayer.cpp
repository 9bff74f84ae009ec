#include "objects/XPlayer.h"

#include <cmath>

#include "canvas/Catdisp.h"

uint8_t XPlayer::joypadLock = 0;

namespace {
constexpr double kJoyRadiusSq = 400.0 * 400.0;
constexpr double kDeadZone = 5.0;
constexpr double kAxisBand = 0.3925;      // half of 45 degrees
constexpr double kDiagonalBand = 1.1775;  // 67.5 degrees
}  // namespace

XPlayer::XPlayer() { joypadLock = 0; }

int XPlayer::move(int x, int y, bool fromUI) {
    if (!disp) return 0;
    double dx = static_cast<double>(x) - static_cast<double>(disp->ptJoyCentre.x);
    if (dx == 0.0) dx = 1.0;
    const double dy = static_cast<double>(y) - static_cast<double>(disp->ptJoyCentre.y);
    const double d2 = dx * dx + dy * dy;
    const double dead = fromUI ? 0.0 : kDeadZone;
    if (!(d2 < kJoyRadiusSq && d2 > dead * dead)) return 0;

    nJoyState = 1;
    const double angle = std::atan(dy / dx);
    const bool right = dx >= 0.0;
    int code;
    if (angle > -kAxisBand && angle < kAxisBand) {
        code = right ? 106 : 104;
    } else if (angle > kAxisBand && angle < kDiagonalBand) {
        code = right ? 243 : 245;
    } else if (angle > -kDiagonalBand && angle < -kAxisBand) {
        code = right ? 246 : 244;
    } else {
        code = dy <= 0.0 ? 102 : 108;
    }
    const double sign = right ? 1.0 : -1.0;
    fJoyX = static_cast<float>(sign * std::cos(angle));
    fJoyY = static_cast<float>(sign * std::sin(angle));
    return code;
}

int XPlayer::isInUI(int, int) { return 0; }
