#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its window, starts a game with the
# action button and takes a screenshot once the cards are dealt.
# Usage: smoke_test.sh <talvei> <work folder>
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# A background tile, so that no message box waits for a click.
convert -size 64x64 xc:'#206020' "BMP3:$work/Desk.bmp"

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
cd "$1"
"$2" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'Тальвеи' | head -n 1)
read -r width height < <(xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
echo "window $wid: ${width}x${height}"
[ "$width" -ge 632 ] && [ "$height" -ge 414 ]
# "Старт" lies at (560, 338) of the client area, below the menu bar.
menu=$((height - 414))
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" 560 $((338 + menu)) click 1
# The game has dealt once the player's first card covers (45, 300) of the client area, the
# table's green under the title until then.
for _ in $(seq 200); do
    import -window root "$1/screenshot.png"
    pixel=$(convert "$1/screenshot.png" -format "%[hex:p{$((X + 45)),$((Y + menu + 300))}]" info:)
    [[ $pixel == 206020* ]] || break
    sleep 0.1
done
[[ $pixel != 206020* ]] || { echo "no cards dealt"; exit 1; }
kill -0 $pid
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$work" "$program"
test -s "$work/screenshot.png"
# Not a blank screen: the table's green and the cards make many colours.
colours=$(convert "$work/screenshot.png" -format %k info:)
echo "screenshot: $work/screenshot.png, $colours colours"
[ "$colours" -gt 50 ]
