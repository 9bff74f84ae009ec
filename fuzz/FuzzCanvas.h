#pragma once
// One canvas for a fuzz target, made once with no files present (its
// constructor then logs and leaves every table empty), log output silenced.
#include "canvas/Catdisp.h"
#include "engine/Log.h"

inline Catdisp* fuzzCanvas() {
    static Catdisp* canvas = [] {
        eng::setLogToStderr(false);
        return new Catdisp();
    }();
    return canvas;
}
