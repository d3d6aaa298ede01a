#!/usr/bin/env bash
# Runs a window test program under a Wayland compositor of its own: Debian's weston with its
# headless back end, in a private runtime folder, and Qt's Wayland platform.
# Usage: wayland_test.sh <work folder> <test program> [its arguments: test functions ...]
set -euo pipefail
work=$1
shift
rm -rf "$work"
mkdir -p "$work"
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=talvei-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --width=1024 --height=768 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null || true; wait $weston_pid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 $weston_pid 2>/dev/null || { cat "$work/weston.log" >&2; exit 1; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
echo "== $* under Wayland"
"$@"
