#!/usr/bin/env bash
# Adds Orvane to the user's application menu (and, with --autostart, to the
# programs started at log-in), pointing at the program built in build/bin.
set -euo pipefail
usage="Usage: $(basename "$0") [--autostart]"
autostart=false
case $# in
  0) ;;
  1) case $1 in
       --autostart) autostart=true ;;
       -h|--help) echo "$usage"; exit 0 ;;
       *) echo "$(basename "$0"): unknown option '$1'" >&2; echo "$usage" >&2; exit 2 ;;
     esac ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/bin/orvane"
[ -x "$program" ] || { echo "Build Orvane first: bash scripts/build.sh" >&2; exit 1; }
case $program in
  *[[:cntrl:]]*) echo "The path $program holds a control character, which a desktop entry cannot name" >&2; exit 1 ;;
esac

# The program as one argument of Exec=: in double quotes with ", `, $ and \
# escaped, then every backslash doubled again as the value of a string key,
# and % doubled so it is no field code.
exec_argument() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  s="\"$s\""
  s=${s//\\/\\\\}
  s=${s//%/%%}
  printf '%s' "$s"
}

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
icons="$data_home/icons/hicolor"
install -D -m 0644 "$root/data/icons/orvane.png" "$icons/256x256/apps/orvane.png"
install -D -m 0644 "$root/data/icons/orvane.svg" "$icons/scalable/apps/orvane.svg"

exec_line="Exec=$(exec_argument "$program")"
entry=""
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    Exec=*) line=$exec_line ;;
  esac
  entry+="$line"$'\n'
done < "$root/data/orvane.desktop"

install -d "$data_home/applications"
printf '%s' "$entry" > "$data_home/applications/orvane.desktop"
if $autostart; then
  config_home=${XDG_CONFIG_HOME:-$HOME/.config}
  install -d "$config_home/autostart"
  printf '%s' "$entry" > "$config_home/autostart/orvane.desktop"
fi
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$data_home/applications" || true
fi
if $autostart; then
  echo "Orvane is in the application menu and starts at log-in."
else
  echo "Orvane is in the application menu."
fi
