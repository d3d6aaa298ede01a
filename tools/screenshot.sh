#!/usr/bin/env bash
# Takes a picture of a game in progress for the README: starts the built program under a virtual
# X server, presses "Старт", double-clicks the cards of the hand from the left (each one the rule
# allows is played) and saves the window as docs/screenshot.png. Usage: tools/screenshot.sh [build folder] [output png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
out=$(realpath -m "${2:-docs/screenshot.png}")
[ -x "$build/shell/talvei" ] || { echo "build the program first: scripts/build" >&2; exit 1; }
[ -f "$build/run/Desk.bmp" ] || { echo "no $build/run/Desk.bmp: build talvei_runfiles" >&2; exit 1; }

work=$(mktemp -d /tmp/talvei-shot.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
cd "$1/run"
"$1/shell/talvei" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'Тальвеи' | head -n 1)
height=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
menu=$((height - 414)) # the client area lies below the menu bar
click() { xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click --repeat "$3" 1; sleep 0.5; }
click 560 338 1 # "Старт"
for x in 45 125 205 285 365 445; do
    click $x 300 2 # a double-click lifts a card and plays it
done
import -window "$wid" "$2"
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$build" "$out"
echo "$out"
