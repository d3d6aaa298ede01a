#!/usr/bin/env bash
# The real program started in hostile surroundings: no display or one that does not answer, a
# table tile that is a named pipe or another kind of picture, no D-Bus session bus. Each must give
# one clear line on standard error and the usual start-up (or, without a display, exit status 1),
# never a hang or an abort.
#   hostile_start_test.sh TALVEI WORK_FOLDER
set -uo pipefail
program=$(readlink -f "$1")
work=$2
rm -rf "$work"
mkdir -p "$work/run"
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE
failed=0
fail() { echo "$*"; failed=1; }

# Table: environment | arguments | what follows "talvei: cannot open the display (". No X server
# listens at :97 and no compositor at talvei-none (checked below).
while IFS='|' read -r setting args expected; do
    # shellcheck disable=SC2086
    (cd "$work/run" && env -u DISPLAY $setting timeout 10 "$program" $args \
        </dev/null >"$work/out" 2>"$work/err")
    status=$?
    [ $status -eq 1 ] || fail "$setting $args: exit status $status, not 1"
    [ "$(cat "$work/err")" = "talvei: cannot open the display ($expected)" ] \
        || fail "$setting $args: said '$(head -c 300 "$work/err")'"
done <<'TABLE'
||DISPLAY is not set
DISPLAY=:97||no X display answers at ':97'
DISPLAY=:97|-platform xcb|no X display answers at ':97'
|-display :97|no X display answers at ':97'
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=talvei-none||no Wayland display answers at 'talvei-none'
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=talvei-none||no Wayland display answers at 'talvei-none'; DISPLAY is not set
QT_QPA_PLATFORM=wayland;xcb DISPLAY=:97||no Wayland display answers at 'wayland-0'; no X display answers at ':97'
TABLE
[ -e /tmp/.X11-unix/X97 ] && fail "an X server listens at :97: the table above means nothing here"

# Table tiles the game cannot use, on the offscreen platform: the line on standard error comes
# before the message box, which then waits for a click. A named pipe is found out by its type,
# never opened and waited on.
tile_says() {
    (cd "$work/run" && exec "$program" -platform offscreen </dev/null >/dev/null 2>"$work/err") &
    pid=$!
    for _ in $(seq 100); do
        grep -q "Desk.bmp" "$work/err" && break
        sleep 0.1
    done
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    grep -qxF "talvei: cannot use Desk.bmp in $work/run: $1" "$work/err" \
        || fail "Desk.bmp, $1: said '$(head -c 300 "$work/err")'"
}
mkfifo "$work/run/Desk.bmp"
tile_says "not a regular file"
rm "$work/run/Desk.bmp"
convert -size 64x64 xc:'#206020' "PNG:$work/run/Desk.bmp"
tile_says "not a BMP picture"

# Closed by Esc on a machine without a D-Bus session bus: a clean exit, and in the sanitizer
# build no leak report (the suite's suppressions cover what the D-Bus library keeps).
convert -size 64x64 xc:'#206020' "BMP3:$work/run/Desk.bmp"
cat >"$work/esc.sh" <<'INSIDE'
cd "$1"
"$2" 2>"$3" &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'Тальвеи' | head -n 1)
[ -n "$wid" ] || { kill $pid; exit 3; }
xdotool windowfocus --sync "$wid"
xdotool key Escape
wait $pid
INSIDE
env -u DBUS_SESSION_BUS_ADDRESS timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$work/esc.sh" "$work/run" "$program" "$work/err"
status=$?
[ $status -eq 0 ] || fail "Esc without a session bus: exit status $status: $(head -c 2000 "$work/err")"
grep -q "LeakSanitizer" "$work/err" && fail "Esc without a session bus: a leak: $(head -c 2000 "$work/err")"

[ $failed -eq 0 ] && echo ok
exit $failed
