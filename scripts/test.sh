#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, widget, X11 (under a private
# X server when there is no display), benchmark smoke runs and a short fuzz
# run of the INI reader. Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"

if [ -z "${DISPLAY:-}" ]; then
  source "$root/scripts/xenv.sh"
  xenv_start 1280x800x24 openbox
  trap xenv_stop EXIT
fi

status=0
(cd "$root/build" && ctest --output-on-failure --timeout 600 -j2) || status=1

# The fuzz target is built with clang's libFuzzer in a build of its own.
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DORV_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build-fuzz"
corpus=$(mktemp -d)
cp "$root"/tests/store/fuzz-corpus/* "$corpus"/ 2>/dev/null || true
# A fixed seed and number of runs make this a repeatable check; set
# ORV_FUZZ_SEED=0 (a random seed) and more runs or seconds to hunt further.
if "$root/build-fuzz/fuzz/ini_reader_fuzz" -seed="${ORV_FUZZ_SEED:-1}" -runs="${ORV_FUZZ_RUNS:-12000}" \
     -max_total_time="${ORV_FUZZ_SECONDS:-60}" -timeout=5 -rss_limit_mb=2048 "$corpus" \
     >"$root/build-fuzz/fuzz.log" 2>&1; then
  echo "fuzz: INI reader, $(grep -o 'Done [0-9]* runs' "$root/build-fuzz/fuzz.log" || echo 'its runs'), no finding"
else
  tail -n 40 "$root/build-fuzz/fuzz.log"
  echo "fuzz: INI reader FAILED"
  status=1
fi
rm -rf "$corpus"
exit $status
