#!/usr/bin/env bash
# play.sh: sets up what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quorvale
exec build/default/src/app/quorvale
