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
echo ok
