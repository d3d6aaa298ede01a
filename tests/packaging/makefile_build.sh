#!/usr/bin/env bash
# Configures the source tree in an empty folder with CMake's default generator (Unix Makefiles,
# what a packager or `cmake -S . -B build` gets) and builds the drawn artwork and the object file
# that embeds it. The presets build with Ninja, which follows a file made in another folder; the
# Makefile generator needs a target-level dependency for it, and a build from a clean folder is
# the only one that shows a missing one.
#   makefile_build.sh SOURCE SCRATCH
set -euo pipefail
source=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
# An empty environment for the generator: no preset's choice leaks in.
unset CMAKE_GENERATOR
cmake -S "$source" -B "$scratch" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DTALVEI_BENCH=OFF >"$scratch.log" 2>&1 \
    || { cat "$scratch.log"; exit 1; }
if ! cmake --build "$scratch" -j 2 --target talvei_picture_object talvei_runfiles \
    >>"$scratch.log" 2>&1; then
    grep -E "No rule|Error|error:" "$scratch.log" | head -20
    echo "the artwork and its resources do not build with Unix Makefiles from a clean folder"
    exit 1
fi
[ -s "$scratch/resources/qrc_talvei_pictures.o" ] || { echo "no picture object was made"; exit 1; }
rm -f "$scratch.log"
echo "the artwork and its resources build with Unix Makefiles from a clean folder"
