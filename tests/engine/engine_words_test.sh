#!/usr/bin/env bash
# The rules say what happened and nothing about how it is shown: no text in a language, no file
# name, no version crosses out of engine/. The window, the narrator and the driver choose those.
set -euo pipefail
engine=$1
status=0
# Cyrillic letters (U+0400..U+04FF are the bytes D0..D3 followed by a continuation byte).
if LC_ALL=C grep -rnP '[\xD0-\xD3][\x80-\xBF]' "$engine"; then
    echo "engine/ holds Russian text (above)"
    status=1
fi
if grep -rnE '\.(wav|bmp|gif|png|ui)\b|ver\.[0-9]' "$engine"; then
    echo "engine/ names a file or a version (above)"
    status=1
fi
exit $status
