#!/usr/bin/env bash
# `make run`: shows the batch tool converting a point.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/default/tirasol-cli
echo "\$ echo \"24 30 0 -104 40 0\" | $cli geo2utm --zone 13"
echo "24 30 0 -104 40 0" | "$cli" geo2utm --zone 13
