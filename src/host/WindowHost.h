#pragma once
// The game in an SDL window: mouse and fingers as touches, Escape, Backspace
// and the Android back key as the back key, focus loss and minimising as
// background, 60 display frames a second with a steady 1/60 s step.
#include "host/HostOptions.h"
#include "host/InputScript.h"

namespace host {

int runWindow(const HostOptions& options, const InputScript& script);

}  // namespace host
