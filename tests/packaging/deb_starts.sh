#!/usr/bin/env bash
# Makes the Debian package, unpacks it into a scratch root and starts the program from there the
# way its menu entry does (in the folder named by Path=), on a private X server. It must find its
# table tile, so it opens the main window with no message box in the way.
set -euo pipefail
build=$1
root=$(mktemp -d /tmp/talvei-deb.XXXXXX)
trap 'rm -rf "$root"' EXIT
(cd "$build" && cpack -G DEB -B "$root/out" >/dev/null)
deb=$(ls "$root"/out/*.deb)
dpkg-deb -x "$deb" "$root/fs"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Depends lacks Qt: $(dpkg-deb -f "$deb" Depends)"; exit 1; }
# The program does not link Qt Multimedia itself; the Depends must come from its cue plug-in.
[ -n "$(find "$root/fs/usr/lib" -name cues.so)" ] || { echo "no cue plug-in in the package"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6multimedia6 || { echo "Depends lacks Qt Multimedia: $(dpkg-deb -f "$deb" Depends)"; exit 1; }

entry=$(find "$root/fs" -name ru.talvei.Talvei.desktop)
[ -n "$entry" ] || { echo "no menu entry in the package"; exit 1; }
data=$root/fs$(sed -n 's/^Path=//p' "$entry")
for f in Desk.bmp Click.wav Comp.wav You.wav Snd01.wav Snd02.wav Snd03.wav; do
    [ -s "$data/$f" ] || { echo "missing $f in $data"; exit 1; }
done
[ -s "$(find "$root/fs" -path '*hicolor/256x256/apps/talvei.png')" ] || { echo "no 256 px icon"; exit 1; }
# The menu entry starts the program by its full path, where Debian keeps games.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
case "$exec_line" in
/usr/games/talvei) ;;
*) echo "the menu entry starts '$exec_line', not /usr/games/talvei"; exit 1 ;;
esac
program=$root/fs$exec_line
[ -x "$program" ] || { echo "no program at $exec_line in the package"; exit 1; }
[ -x "$root/fs/usr/games/talvei-script" ] || { echo "no /usr/games/talvei-script in the package"; exit 1; }

export XDG_RUNTIME_DIR=$root/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$data"
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null" EXIT
    # The tile message box would come before the main window and hold it back.
    timeout 60 xdotool search --sync --onlyvisible --name "Игра в" >/dev/null || exit 1
    if xdotool search --onlyvisible --name "^Тальвеи ver.2$" >/dev/null 2>&1; then
        echo "a message box is open"
        exit 1
    fi
    # Once the window is up the program loads its cue plug-in from the installed tree.
    for _ in $(seq 100); do
        grep -q "/talvei/cues\.so$" /proc/$pid/maps && exit 0
        sleep 0.1
    done
    echo "the installed program did not load its cue plug-in"
    exit 1
' "$program" || { echo "the installed program did not open its window and load its cues"; exit 1; }
echo "installed program started from $data"
