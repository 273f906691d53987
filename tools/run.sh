#!/usr/bin/env bash
# `make run`: starts Tirasol on its main menu.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/default/tirasol
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "make run: there is no display here; start Tirasol on a virtual one with: xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"
