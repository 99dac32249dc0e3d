#!/usr/bin/env bash
# Builds every libFuzzer target (clang, a build of its own in build-fuzz/)
# and runs each from its seed inputs in fuzz/corpus/<target>/. A fixed seed
# and number of runs make this a repeatable check; set ORV_FUZZ_SEED=0 (a
# random seed) and more runs or seconds to hunt further. Exits non-zero when
# any target finds something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DORV_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build-fuzz"
targets=()
for target in "$root"/build-fuzz/fuzz/*; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets built"
  status=1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log="$root/build-fuzz/$name.log"
  # A scratch copy: the run adds the inputs it finds to its corpus folder.
  corpus=$(mktemp -d)
  cp "$root/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  if "$target" -seed="${ORV_FUZZ_SEED:-1}" -runs="${ORV_FUZZ_RUNS:-12000}" \
       -max_total_time="${ORV_FUZZ_SECONDS:-45}" -timeout=5 -rss_limit_mb=2048 "$corpus" \
       >"$log" 2>&1; then
    echo "fuzz: $name, $(grep -o 'Done [0-9]* runs' "$log" || echo 'its runs'), no finding"
  else
    tail -n 40 "$log"
    echo "fuzz: $name FAILED (log: $log)"
    status=1
  fi
  rm -rf "$corpus"
done
exit $status
