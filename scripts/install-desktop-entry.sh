#!/usr/bin/env bash
# Adds Orvane to the user's application menu (and, with --autostart, to the
# programs started at log-in), pointing at the program built in build/bin.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/bin/orvane"
[ -x "$program" ] || { echo "Build Orvane first: bash scripts/build.sh" >&2; exit 1; }

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
icons="$data_home/icons/hicolor"
install -D -m 0644 "$root/data/icons/orvane.png" "$icons/256x256/apps/orvane.png"
install -D -m 0644 "$root/data/icons/orvane.svg" "$icons/scalable/apps/orvane.svg"

entry=$(sed "s|^Exec=.*|Exec=$program|" "$root/data/orvane.desktop")
install -d "$data_home/applications"
printf '%s\n' "$entry" > "$data_home/applications/orvane.desktop"
if [ "${1:-}" = --autostart ]; then
  config_home=${XDG_CONFIG_HOME:-$HOME/.config}
  install -d "$config_home/autostart"
  printf '%s\n' "$entry" > "$config_home/autostart/orvane.desktop"
fi
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data_home/applications" || true
echo "Orvane is in the application menu${1:+ and starts at log-in}."
