#!/usr/bin/env bash
# The test command: the sanitizer build and its suite, then the release build
# and its suite (what players run), then the fuzz targets for a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
JOBS=${ARPG_JOBS:-$(nproc)}
for preset in debug release; do
  cmake --preset "$preset" -G Ninja >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset"
done
scripts/run-fuzz.sh
