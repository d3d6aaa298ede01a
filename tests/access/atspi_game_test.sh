#!/usr/bin/env bash
# The real program as a screen reader hears it: under a virtual X server with the accessibility
# bus (with_accessibility_bus.sh), a player presses keys only and listens through AT-SPI
# (atspi_player.py) until a whole game has ended.
# Usage: atspi_game_test.sh <talvei> <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
# A background tile, so that no message box waits for a click.
convert -size 64x64 xc:'#206020' "BMP3:$work/Desk.bmp"

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
cd "$1"
"$2" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'Тальвеи' | head -n 1)
# No window manager: the window is made the keyboard's target directly, with no click.
xdotool windowfocus --sync "$wid"
/usr/bin/python3 "$3/atspi_player.py"
INSIDE
"$here/with_accessibility_bus.sh" bash "$work/inside.sh" "$work" "$program" "$here"
