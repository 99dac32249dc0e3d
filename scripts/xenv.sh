# Sourced: xenv_start [WxHxD] [openbox|none] starts a private Xvfb (and a
# window manager and a tray host) and exports DISPLAY; xenv_stop ends only
# what xenv_start started.
xenv_start() {
  local geom=${1:-1280x800x24} wm=${2:-openbox} f
  f=$(mktemp)
  XENV_HOME=$(mktemp -d)
  Xvfb -displayfd 9 -screen 0 "$geom" -nolisten tcp -noreset 9>"$f" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 200); do [ -s "$f" ] && break; sleep 0.05; done
  if [ ! -s "$f" ]; then echo "Xvfb did not start" >&2; rm -f "$f"; return 1; fi
  export DISPLAY=":$(head -n1 "$f")"
  rm -f "$f"
  WM_PID= TRAY_PID=
  if [ "$wm" = openbox ]; then
    HOME=$XENV_HOME openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
    HOME=$XENV_HOME tint2 >/dev/null 2>&1 &
    TRAY_PID=$!
  fi
}

xenv_stop() {
  local p
  # A process that ends by the signal is stopped as asked: under `set -e`
  # its status must not fail the script that stops it.
  for p in $TRAY_PID $WM_PID $XVFB_PID; do
    kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true
  done
  rm -rf "$XENV_HOME"
  return 0
}

# xenv_ensure: a private X server (as xenv_start 1280x800x24 openbox) only
# when there is no display, stopped when the calling script exits.
xenv_ensure() {
  [ -n "${DISPLAY:-}" ] && return 0
  xenv_start 1280x800x24 openbox || return 1
  trap xenv_stop EXIT
}
