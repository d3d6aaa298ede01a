#!/usr/bin/env bash
# Makes the Debian package and runs Debian's package checker on it: any error or warning fails.
# Notes at the "info" level are shown but do not count.
set -euo pipefail
build=$1
root=$(mktemp -d /tmp/talvei-lintian.XXXXXX)
trap 'rm -rf "$root"' EXIT
(cd "$build" && cpack -G DEB -B "$root" >/dev/null)
deb=$(ls "$root"/*.deb)
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
echo "lintian: no error, no warning on $(basename "$deb")"
