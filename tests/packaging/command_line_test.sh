#!/usr/bin/env bash
# A program's command line, as a user at a terminal meets it: --help and --version answer on
# standard output and exit 0 without a display and without reading standard input; anything
# unknown is refused on standard error with exit status 2; what cannot be printed is an error.
#   command_line_test.sh PROGRAM NAME VERSION
set -uo pipefail
program=$(readlink -f "$1")
name=$2
version=$3
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES
# As an English user meets it: the help follows the desktop's language (language_option_test
# tries the others).
export LANGUAGE=en LANG=en_US.UTF-8
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/talvei-cli.XXXXXX)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
out=$XDG_RUNTIME_DIR/out
err=$XDG_RUNTIME_DIR/err
failed=0
fail() { echo "$name $*"; failed=1; }

# Standard input is a pipe held open and never written: a program that reads it instead of
# answering waits there until the time limit.
mkfifo "$XDG_RUNTIME_DIR/in"
exec 3<>"$XDG_RUNTIME_DIR/in"
run() {
    timeout 10 "$program" "$@" <&3 >"$out" 2>"$err"
}

for flag in --help -h; do
    run "$flag"; status=$?
    [ $status -eq 0 ] || fail "$flag: exit status $status"
    grep -q "^Usage: .*$name \[options\]" "$out" || fail "$flag: no usage line"
    grep -q -- "--version" "$out" || fail "$flag: --version not listed"
    [ -s "$err" ] && fail "$flag: wrote on standard error: $(cat "$err")"
done

for flag in --version -v; do
    run "$flag"; status=$?
    [ $status -eq 0 ] || fail "$flag: exit status $status"
    [ "$(cat "$out")" = "$name $version" ] || fail "$flag: printed '$(cat "$out")'"
    [ -s "$err" ] && fail "$flag: wrote on standard error: $(cat "$err")"
done

# Table: arguments | what standard error must name.
while IFS='|' read -r args expected; do
    # shellcheck disable=SC2086
    run $args; status=$?
    [ $status -eq 2 ] || fail "$args: exit status $status, not 2"
    [ -s "$out" ] && fail "$args: wrote on standard output"
    head -n 1 "$err" | grep -q "^$name: .*$expected" || fail "$args: said '$(cat "$err")'"
    grep -q -- "--help" "$err" || fail "$args: no pointer to --help"
done <<'TABLE'
--no-such-option|no-such-option
-x|x
stray|stray
TABLE

# What cannot be printed is an error: help to a full disk, the version to a closed descriptor.
timeout 10 "$program" --help <&3 >/dev/full 2>"$err"; status=$?
[ $status -eq 1 ] || fail "--help to /dev/full: exit status $status, not 1"
[ "$(cat "$err")" = "$name: cannot write the help: No space left on device" ] \
    || fail "--help to /dev/full: said '$(cat "$err")'"
timeout 10 "$program" --version <&3 >&- 2>"$err"; status=$?
[ $status -eq 1 ] || fail "--version to a closed descriptor: exit status $status, not 1"
[ "$(cat "$err")" = "$name: cannot write the version: Bad file descriptor" ] \
    || fail "--version to a closed descriptor: said '$(cat "$err")'"

# An argument of 131,000 bytes is refused, quoted by its first bytes and its length only.
long=$(head -c 131000 /dev/zero | tr '\0' 'x')
for arg in "$long" "--$long"; do
    run "$arg"; status=$?
    [ $status -eq 2 ] || fail "a long argument: exit status $status, not 2"
    [ "$(wc -c <"$err")" -lt 400 ] || fail "a long argument: $(wc -c <"$err") bytes on standard error"
    grep -q "^$name: .*'-*x\{20,\}\.\.\.' ([0-9]* bytes)" "$err" \
        || fail "a long argument: said '$(head -c 400 "$err")'"
done

if [ "$name" = talvei ]; then
    # Qt's own options pass the program's parser on to Qt: with one naming a platform that needs
    # no display, the game starts and is still running when the time is up.
    (cd "$XDG_RUNTIME_DIR" && timeout 3 "$program" -platform offscreen </dev/null >/dev/null 2>&1)
    status=$?
    [ $status -eq 124 ] || fail "-platform offscreen: ended with status $status"
fi

[ $failed -eq 0 ] && echo ok
exit $failed
