#!/usr/bin/env bash
# Runs a command on a desktop as a screen reader finds it: a virtual X server, a private session
# bus with the accessibility bus started on it, and Qt's bridge to it switched on. Every service
# is started here and ends with the command.
# Usage: with_accessibility_bus.sh <command> [arguments...]
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d /tmp/talvei-a11y.XXXXXX)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Qt joins the accessibility bus only once it runs; asking for its address starts it.
inside='dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"'
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c "$inside" bash "$@"
