#!/usr/bin/env bash
# Every desktop entry Orvane ships or writes passes the distribution's
# validator, names the program even where its path holds blanks, quotes or
# "$", and an unknown option writes nothing.
# Usage: desktop_entry_test.sh <source folder>
set -uo pipefail
source_dir=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing (desktop-file-utils)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for entry in "$source_dir"/data/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
done

# A copy of the sources in a folder whose name needs quoting, with a stand-in
# for the built program.
root="$work/Orvane's \"dir\" \$HOME %f \`x\` back\\slash"
mkdir -p "$root/scripts" "$root/data/icons" "$root/build/bin"
cp "$source_dir/scripts/install-desktop-entry.sh" "$root/scripts/"
cp "$source_dir/data/orvane.desktop" "$root/data/"
cp "$source_dir"/data/icons/orvane.png "$source_dir"/data/icons/orvane.svg "$root/data/icons/"
printf '#!/bin/sh\n' > "$root/build/bin/orvane"
chmod +x "$root/build/bin/orvane"

export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"

# A typo is refused with the usage and writes no entry.
for option in --autostrat -x "--autostart extra"; do
  # shellcheck disable=SC2086
  if output=$(bash "$root/scripts/install-desktop-entry.sh" $option 2>&1); then
    fail "option '$option' was accepted"
  fi
  [[ $output == *"Usage: install-desktop-entry.sh [--autostart]"* ]] || fail "no usage line for '$option': $output"
done
[ -e "$XDG_DATA_HOME/applications/orvane.desktop" ] && fail "a refused option wrote the menu entry"
[ -e "$XDG_CONFIG_HOME/autostart/orvane.desktop" ] && fail "a refused option wrote the autostart entry"

bash "$root/scripts/install-desktop-entry.sh" --autostart >/dev/null || fail "--autostart failed"
for written in "$XDG_DATA_HOME/applications/orvane.desktop" "$XDG_CONFIG_HOME/autostart/orvane.desktop"; do
  [ -f "$written" ] || { fail "$written was not written"; continue; }
  desktop-file-validate "$written" || fail "$written does not validate"
  # Undo the two levels of escaping and see the program's path again.
  exec_value=$(sed -n 's/^Exec=//p' "$written")
  unescaped=$(printf '%s' "$exec_value" | sed -e 's/%%/%/g' -e 's/\\\\/\\/g')
  inner=${unescaped#\"}
  inner=${inner%\"}
  path=$(printf '%s' "$inner" | sed -e 's/\\\(["`$\\]\)/\1/g')
  [ "$path" = "$root/build/bin/orvane" ] || fail "Exec= names '$path', not the program"
done

[ "$failures" -eq 0 ] && echo "all desktop entries valid"
exit $((failures > 0))
