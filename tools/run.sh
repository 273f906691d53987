#!/usr/bin/env bash
# `make run`: starts Tirasol on its main menu. Where there is no display, it
# serves the program to a web browser instead (tools/run-in-browser.sh).
# Usage: tools/run.sh [PROGRAM]   (default: build/default/tirasol)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/tirasol}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi
exec tools/run-in-browser.sh "$program"
