#!/usr/bin/env bash
# Sets up, builds and starts Orvane. With no display it starts a private
# X server with a window manager and a tray and says where to look.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ]; then
  source "$root/scripts/xenv.sh"
  xenv_ensure
  echo "No display: Orvane runs on the private X server $DISPLAY"
fi
"$root/build/bin/orvane" "$@"
