#!/usr/bin/env bash
# Builds the sanitizer build and runs every test, then the fuzz targets for a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset debug -G Ninja >/dev/null
cmake --build --preset debug
ctest --preset debug
if [ -x scripts/run-fuzz.sh ]; then scripts/run-fuzz.sh; fi
