#!/usr/bin/env bash
# The driver end to end: one line out per command, none for blanks and comments, errors that do
# not stop it, exit 0 at the end of input.
set -euo pipefail
driver=$1
out=$(printf '%s\n' '# a comment' '' 'new 7' 'state' 'nonsense' 'play 99' 'press' 'sound off' \
    'animation off' 'state' | "$driver")
lines=$(printf '%s\n' "$out" | wc -l)
[ "$lines" -eq 8 ] || { echo "expected 8 answers, got $lines:"; echo "$out"; exit 1; }
printf '%s\n' "$out" | sed -n 3p | grep -q '^{"error":"unknown command' || { echo "no error for nonsense"; exit 1; }
printf '%s\n' "$out" | sed -n 4p | grep -q '^{"error":"card 99 is out of range' || { echo "no error for play 99"; exit 1; }
printf '%s\n' "$out" | grep -v '^{"error"' | grep -qv '"state":{"stage":[0-3],' && { echo "a reply without state"; exit 1; }
printf '%s\n' "$out" | grep -v '^{"error"' | grep -qv ',"legal":\[[0-9,]*\]}}$' && { echo "a state without legal cards"; exit 1; }
# Input that ends without a newline is still read; no game, no legal card.
printf 'state' | "$driver" | grep -q '"stage":0,.*,"legal":\[\]}}$' || { echo "last line without newline lost"; exit 1; }

# Bytes that are not UTF-8 come back as U+FFFD: every answer stays valid UTF-8.
out=$(printf '\xff\xfe play 3\nplay \xc3\x28\nplay \xed\xa0\x80\nstate\n' | "$driver")
[ "$(printf '%s\n' "$out" | wc -l)" -eq 4 ] || { echo "expected 4 answers:"; echo "$out"; exit 1; }
printf '%s\n' "$out" | iconv -f UTF-8 -t UTF-8 >/dev/null || { echo "answer not UTF-8:"; echo "$out"; exit 1; }
fffd=$'\xef\xbf\xbd'
first=${out%%$'\n'*}
[[ $first == "{\"error\":\"unknown command '$fffd$fffd'"* ]] \
    || { echo "bad bytes not replaced: $first"; printf '%s' "$first" | od -c | head -5; exit 1; }

# A 64 MB line without a newline in it: one short error, the next line is read as usual, and the
# driver never holds the line (it would need well over 64 MB to do so).
work=$(mktemp -d /tmp/talvei-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT
{ head -c 67108864 /dev/zero | tr '\0' 'x'; printf '\nstate\n'; } >"$work/in"
/usr/bin/time -f '%M' -o "$work/rss" "$driver" <"$work/in" >"$work/out"
[ "$(wc -l <"$work/out")" -eq 2 ] || { echo "expected 2 answers to the long line and state"; exit 1; }
[ "$(head -n 1 "$work/out")" = '{"error":"the line is longer than 4096 bytes and was ignored"}' ] \
    || { echo "long line: $(head -c 200 "$work/out")"; exit 1; }
sed -n 2p "$work/out" | grep -q '^{"events":\[\],"state":{"stage":0,' || { echo "no state after the long line"; exit 1; }
rss_kb=$(cat "$work/rss")
[ "$rss_kb" -lt 49152 ] || { echo "the driver grew to $rss_kb KB on a 64 MB line"; exit 1; }
echo ok
