#!/usr/bin/env bash
# The desktop finds the menu entry of the game's window: on X11 by the window's class, which must
# be the entry's StartupWMClass, and on Wayland by the window's app id, which must be the entry's
# file name without ".desktop".
# Usage: desktop_identity_test.sh <talvei> <menu entry> <wayland_test.sh> <work folder>
set -euo pipefail
program=$1
entry=$2
wayland=$3
work=$4
rm -rf "$work"
mkdir -p "$work/run"
# A tile, so that no message box comes before the window.
convert -size 64x64 xc:'#206020' "BMP3:$work/run/Desk.bmp"
unset QT_QPA_PLATFORM

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
app_id=$(basename "$entry" .desktop)
[ -n "$wm_class" ] || { echo "no StartupWMClass in $entry"; exit 1; }

# X11: the instance part of WM_CLASS (a dock tries it first, then the class part).
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
seen=$(cd "$work/run" && timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" & pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name "Тальвеи" | head -n 1)
    xprop -id "$wid" WM_CLASS
    kill $pid' _ "$program")
echo "X11: $seen"
instance=$(printf '%s\n' "$seen" | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
[ "$instance" = "$wm_class" ] || { echo "window class '$instance', menu entry '$wm_class'"; exit 1; }

# Wayland: the app id the program gives its window, from the protocol log.
(cd "$work/run" && "$wayland" "$work/wayland" bash -c \
    'WAYLAND_DEBUG=1 timeout 5 "$1" 2>"$2" || true' _ "$program" "$work/protocol.log")
grep -o 'set_app_id("[^"]*")' "$work/protocol.log" | sort -u
grep -qF "set_app_id(\"$app_id\")" "$work/protocol.log" \
    || { echo "no window with the app id $app_id"; exit 1; }
echo ok
