#!/usr/bin/env bash
# The real program under a virtual X server speaks the desktop's language, and --language
# overrides it for the run, both ways; the help follows it too, and a language it does not speak
# is refused. Told by the window's caption, as the desktop shows it.
#   language_option_test.sh TALVEI WORK_FOLDER
set -uo pipefail
program=$(readlink -f "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE
# A background tile, so that no message box waits for a click.
convert -size 64x64 xc:'#206020' "BMP3:$work/Desk.bmp"
failed=0
fail() { echo "$*"; failed=1; }

# Table: environment | arguments | the caption's beginning.
cat >"$work/cases" <<'TABLE'
LANG=ru_RU.UTF-8||Игра в "Тальвеи" ver.
LANG=C.UTF-8||Игра в "Тальвеи" ver.
LANG=en_US.UTF-8 LANGUAGE=en||"Talvei" card game ver.
LANG=de_DE.UTF-8||Kartenspiel "Talvei" ver.
LANG=uk_UA.UTF-8||Гра в "Тальвеї" ver.
LANG=fr_FR.UTF-8||Игра в "Тальвеи" ver.
LANG=ru_RU.UTF-8|--language de|Kartenspiel "Talvei" ver.
LANG=ru_RU.UTF-8|--language uk|Гра в "Тальвеї" ver.
LANG=de_DE.UTF-8|--language ru|Игра в "Тальвеи" ver.
LANG=ru_RU.UTF-8|--language en|"Talvei" card game ver.
LANG=en_US.UTF-8 LANGUAGE=en|--language ru|Игра в "Тальвеи" ver.
TABLE

cat >"$work/inside.sh" <<'INSIDE'
set -uo pipefail
cd "$1"
program=$2
status=0
while IFS='|' read -r environment arguments caption; do
    # shellcheck disable=SC2086
    env $environment "$program" $arguments &
    pid=$!
    # The main window, by the version in its caption; its name is read as UTF-8 whatever locale
    # the X library could set up for the program (ru_RU.UTF-8 need not be installed).
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'ver\.[0-9]+\.[0-9]' | head -n 1)
    name=$(xprop -id "$wid" _NET_WM_NAME 2>/dev/null | sed 's/^[^"]*"//; s/"$//; s/\\"/"/g')
    case "$name" in
    "$caption"*) echo "$environment $arguments: $name" ;;
    *)
        echo "$environment $arguments: the caption is '$name', not '$caption...'"
        status=1
        ;;
    esac
    kill $pid
    wait $pid 2>/dev/null
done <cases
exit $status
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$work" "$program" || failed=1

# The help names the game in the run's language.
help=$(LANG=ru_RU.UTF-8 "$program" --language en --help | sed -n 2p)
[[ "$help" == "Talvei: "* ]] || fail "--language en under Russian: the help says '$help'"
help=$(LANG=en_US.UTF-8 LANGUAGE=en "$program" --language ru --help | sed -n 2p)
[[ "$help" == "Тальвеи: "* ]] || fail "--language ru under English: the help says '$help'"
help=$(LANG=ru_RU.UTF-8 "$program" --language uk --help | sed -n 2p)
[[ "$help" == "Тальвеї: "* ]] || fail "--language uk under Russian: the help says '$help'"
help=$(LANG=ru_RU.UTF-8 "$program" --language de --help | sed -n 2p)
[[ "$help" == "Talvei: "* ]] || fail "--language de under Russian: the help says '$help'"
"$program" --help | grep -q -- "--language <LANGUAGE>" || fail "--help does not list --language"

# A language not offered, or no language at all, is refused with the list of those offered.
for code in fr EN "../en" ""; do
    "$program" --language "$code" >/dev/null 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "--language '$code': exit status $status, not 2"
    grep -q "^talvei: unknown language .* (de, en, ru, uk)" "$work/err" \
        || fail "--language '$code': said '$(cat "$work/err")'"
done
exit $failed
