#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, widget, X11 (under a private
# X server when there is no display), benchmark smoke runs and a short fuzz
# run of every parser. Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"

source "$root/scripts/xenv.sh"
xenv_ensure

status=0
(cd "$root/build" && ctest --output-on-failure --timeout 600 -j2) || status=1

bash "$root/scripts/fuzz.sh" || status=1
exit $status
