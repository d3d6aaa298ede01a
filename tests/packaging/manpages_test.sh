#!/usr/bin/env bash
# The manual pages, as installed (compressed), format without a single warning from man and groff.
# A page in another language names its sections in MAN_SECTIONS, separated by '|'.
set -euo pipefail
[ $# -gt 0 ] || { echo "no manual page given"; exit 1; }
sections=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS")
[ -z "${MAN_SECTIONS:-}" ] || IFS='|' read -ra sections <<<"$MAN_SECTIONS"
for page in "$@"; do
    gzip -t "$page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for section in "${sections[@]}"; do
        grep -q "^$section\$" <<<"$text" || { echo "$page: no $section section"; exit 1; }
    done
done
echo ok
