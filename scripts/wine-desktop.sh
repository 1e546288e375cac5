# Sourced by the scripts that run our programs under Wine, on the X display they run on:
# the one virtual desktop every program of the prefix meets on (the program under test,
# its tray, the test drivers), started first and held until the run ends. Left to start
# by itself with the first window, Wine's desktop was seen to go again within minutes,
# with programs still running and nothing left on the screen.
zl_desktop=Default
zl_desktop_size=1024x768

# Starts the desktop and waits until its window is on the display; says why and returns
# non-zero when it does not come.
zl_start_desktop() {
  wine explorer "/desktop=$zl_desktop,$zl_desktop_size" &
  zl_desktop_pid=$!
  local i
  for i in $(seq 200); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$zl_desktop - Wine desktop\""; then
      return 0
    fi
    if ! kill -0 "$zl_desktop_pid" 2>/dev/null; then
      wait "$zl_desktop_pid"
      echo "the Wine desktop ended before it showed (exit status $?)" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the Wine desktop did not show within 20 s" >&2
  return 1
}

# Ends the desktop zl_start_desktop started (wineserver -k ends it with the rest).
zl_stop_desktop() {
  if [ -n "${zl_desktop_pid:-}" ]; then
    kill "$zl_desktop_pid" 2>/dev/null || true
    wait "$zl_desktop_pid" 2>/dev/null || true
    zl_desktop_pid=
  fi
}
