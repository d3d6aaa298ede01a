#!/usr/bin/env bash
# The menu entry and the AppStream description pass the freedesktop validators.
set -euo pipefail
desktop=$1
metainfo=$2
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
