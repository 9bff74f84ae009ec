#pragma once
// Log helpers of the canvas: a bad index into a table is logged once per call
// site, so a damaged file cannot flood the log every frame.
#include "engine/Log.h"

#define CANVAS_LOG_ONCE(...)              \
    do {                                  \
        static bool canvasLogged_ = false; \
        if (!canvasLogged_) {             \
            canvasLogged_ = true;         \
            eng::log(__VA_ARGS__);        \
        }                                 \
    } while (0)
