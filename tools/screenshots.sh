#!/usr/bin/env bash
# Pictures of the six windows for the README, drawn on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh build screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target tirasol-screenshots -j "$(nproc)"
mkdir -p docs/screenshots
xvfb-run -a -s '-screen 0 1280x1024x24' build/default/tirasol-screenshots docs/screenshots
ls docs/screenshots
