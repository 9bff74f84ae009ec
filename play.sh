#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it on the demo pack.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release
exec build/release/src/arpg "$@"
