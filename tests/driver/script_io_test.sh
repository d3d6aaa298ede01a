#!/usr/bin/env bash
# The driver in hostile surroundings: standard input that cannot be read, answers that cannot be
# written, a reader that has gone away while SIGPIPE is ignored. Each ends the run with one line
# on standard error and exit status 1; nothing hangs, nothing aborts.
#   script_io_test.sh DRIVER
set -uo pipefail
driver=$1
work=$(mktemp -d /tmp/talvei-io.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

# expect CASE STATUS MESSAGE: the last run's exit status and its standard error.
expect() {
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, not $2"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^talvei-script: $3" "$work/err" \
        || fail "$1: said '$(head -c 300 "$work/err")'"
}

timeout 10 "$driver" <&- >"$work/out" 2>"$work/err"; status=$?
expect "standard input closed" 1 "cannot read standard input: Bad file descriptor$"
timeout 10 "$driver" </ >"$work/out" 2>"$work/err"; status=$?
expect "standard input a folder" 1 "cannot read standard input: Is a directory$"

printf 'state\n' | timeout 10 "$driver" >/dev/full 2>"$work/err"; status=$?
expect "answers to /dev/full" 1 "cannot write the answers: No space left on device$"
printf 'state\n' | timeout 10 "$driver" >&- 2>"$work/err"; status=$?
expect "standard output closed" 1 "cannot write the answers: Bad file descriptor$"
# Comments and blank lines get no answer, so there is nothing to fail.
printf '# nothing\n\n' | timeout 10 "$driver" >/dev/full 2>"$work/err"; status=$?
[ "$status" -eq 0 ] && [ ! -s "$work/err" ] || fail "no answers to /dev/full: exit status $status"

# With SIGPIPE ignored the first answer after the reader has gone fails, and the driver stops
# there instead of answering into the dead pipe until killed.
(
    trap '' PIPE
    yes state 2>/dev/null | timeout 10 "$driver" 2>"$work/err" | head -n 1 >"$work/out"
    echo "${PIPESTATUS[1]}" >"$work/status"
)
status=$(cat "$work/status")
expect "reader gone, SIGPIPE ignored" 1 "cannot write the answers: Broken pipe$"
grep -q '^{"events":\[\],"state":{"stage":0,' "$work/out" || fail "no first answer before the pipe broke"

# A number too long for any integer type is out of range, as a card above 36 is.
out=$(printf 'new 18446744073709551616\nplay 99999999999999999999\n' | "$driver")
[ "$(printf '%s\n' "$out" | sed -n 1p)" = \
    '{"error":"the seed 18446744073709551616 is out of range (at most 18446744073709551615)"}' ] \
    || fail "huge seed: $(printf '%s\n' "$out" | sed -n 1p)"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = \
    '{"error":"card 99999999999999999999 is out of range (cards are 1..36)"}' ] \
    || fail "huge card: $(printf '%s\n' "$out" | sed -n 2p)"

[ $failed -eq 0 ] && echo ok
exit $failed
