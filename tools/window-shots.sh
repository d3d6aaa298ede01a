#!/usr/bin/env bash
# Photographs the discarded-cards window and the About box under a private Xvfb display:
#   tools/window-shots.sh [build folder]   (default build/default; needs target window_preview)
# writes docs/SbrosFrm.png and docs/AboutFrm.png. Bare Xvfb has no window manager, so the
# pictures show the client area without a title bar.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
preview=$build/tests/dialogs/window_preview
[ -x "$preview" ] || { echo "build the target window_preview first" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/talvei-xdg.XXXXXX)}
sleep 1

shoot() # kind, window title, output file
{
    "$preview" "$1" 1 &
    local pid=$!
    local wid
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | head -n 1)
    sleep 0.5
    import -window "$wid" "$3"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$3"
}

shoot discards 'Сброшенные карты' docs/SbrosFrm.png
shoot about 'О программе' docs/AboutFrm.png
