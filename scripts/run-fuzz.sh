#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the fuzz preset) and runs each for a
# short, fixed number of inputs with a fixed seed. Seeds come from the demo
# pack where a target reads one of its files.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${FUZZ_RUNS:-2000}
cmake --preset fuzz -G Ninja >/dev/null
cmake --build --preset fuzz -j "${ARPG_JOBS:-$(nproc)}"
BUILD=build/fuzz
PACK=$BUILD/demo-pack
# Any sanitizer report ends the run with a failure.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=halt_on_error=1

seed_for() {
  case "$1" in
    fuzz_resource_index) echo "$PACK/res.bin" ;;
    fuzz_data_set) echo "$PACK/resDataSets.bin" ;;
    fuzz_ui_set) echo "$PACK/resUI.bin" ;;
    fuzz_blob_file) echo "$PACK/resFiles.bin" ;;
    fuzz_map_reader) ls "$PACK"/resmap*.bin 2>/dev/null | head -1 ;;
    fuzz_ceds_file) ls "$PACK"/*.cedS 2>/dev/null | head -1 ;;
    fuzz_particle_config) ls "$PACK"/*.plist 2>/dev/null | head -1 ;;
    fuzz_scene_file) echo "$PACK/res/mwlogo.ccbi" ;;
    fuzz_profile_record) echo "$BUILD/profile-seed.txt" ;;
    # The save-record targets write their own seed with the game's writers
    # into an empty corpus folder.
    *) echo "" ;;
  esac
}

# A whole game slot is larger than the other inputs.
max_len_for() {
  case "$1" in
    fuzz_game_save_record) echo 16384 ;;
    *) echo 8192 ;;
  esac
}

# A profile record of a class-1 hero at level 12 with two worn pieces.
printf '1a37aa999a0aaa0aaa0aaa0aaa2a0a1a0a0a0a1234aaaaaa567aaaaaaa10aaaa20aaaa30aaaa40aaaa50aaaa60aaaa70aaaa80aaaa12aa70000aaaaa' \
  >"$BUILD/profile-seed.txt"

status=0
for target in "$BUILD"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seed=$(seed_for "$name")
  if [ -n "$seed" ] && [ -f "$seed" ]; then cp "$seed" "$corpus/"; fi
  # Inputs that once found a fault run first, each once.
  regressions=fuzz/regressions/${name#fuzz_}
  if [ -d "$regressions" ] && ! "$target" "$regressions"/* >"$corpus.log" 2>&1; then
    tail -40 "$corpus.log"
    echo "FAILED: $name on a kept input"
    status=1
  fi
  echo "== $name ($RUNS inputs)"
  if ! "$target" -runs="$RUNS" -seed=1 -max_len="$(max_len_for "$name")" "$corpus" >"$corpus.log" 2>&1; then
    tail -40 "$corpus.log"
    echo "FAILED: $name"
    status=1
  fi
  rm -rf "$corpus" "$corpus.log"
done
exit $status
