#!/usr/bin/env bash
# The real program and the player's record, in a data folder of its own: a damaged record is set
# aside at start (kept, byte for byte) and said on standard error; --no-statistics and
# TALVEI_NO_STATISTICS leave the folder as it was. Each run is let go after a few seconds.
#   record_option_test.sh TALVEI WORK_FOLDER
set -uo pipefail
program=$(readlink -f "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/xdg"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A background tile, so that no message box waits for a click.
convert -size 64x64 xc:'#206020' "BMP3:$work/Desk.bmp"
failed=0
fail() { echo "$*"; failed=1; }

folder="$XDG_DATA_HOME/talvei"
damaged='{"format":"talvei-record","version":1,"tall'
reset_folder() {
    rm -rf "$folder"
    mkdir -p "$folder"
    printf '%s' "$damaged" >"$folder/record.json"
}
run() {
    (cd "$work" && timeout -s TERM 5 env -u TALVEI_NO_STATISTICS "$@" 2>"$work/stderr" >/dev/null)
}

"$program" --help | grep -q -- '--no-statistics' || fail "--help does not tell --no-statistics"

for way in "option|$program --no-statistics" "variable|TALVEI_NO_STATISTICS=1 $program"; do
    name=${way%%|*}
    reset_folder
    # shellcheck disable=SC2086
    run ${way#*|}
    [ "$(ls "$folder")" = record.json ] || fail "$name: the folder changed: $(ls "$folder")"
    [ "$(cat "$folder/record.json")" = "$damaged" ] || fail "$name: the record changed"
    grep -q record "$work/stderr" && fail "$name: said $(cat "$work/stderr")"
done

# TALVEI_NO_STATISTICS=0 keeps the record, as an unset one does.
reset_folder
run TALVEI_NO_STATISTICS=0 "$program"
aside=$(ls "$folder"/record-unreadable-*.json 2>/dev/null)
[ -n "$aside" ] || fail "the damaged record was not set aside: $(ls "$folder")"
[ -n "$aside" ] && [ "$(cat "$aside")" != "$damaged" ] && fail "the record set aside changed"
grep -q "^talvei: the record .*record.json .*; it is kept as .*record-unreadable-" "$work/stderr" \
    || fail "nothing said on standard error: $(cat "$work/stderr")"

[ $failed -eq 0 ] && echo "the record is kept, set aside or left alone as asked"
exit $failed
