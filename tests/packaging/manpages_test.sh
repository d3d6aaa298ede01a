#!/usr/bin/env bash
# The manual pages, as installed (compressed), format without a single warning from man and groff.
set -euo pipefail
[ $# -gt 0 ] || { echo "no manual page given"; exit 1; }
for page in "$@"; do
    gzip -t "$page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
        grep -q "^$section\$" <<<"$text" || { echo "$page: no $section section"; exit 1; }
    done
done
echo ok
