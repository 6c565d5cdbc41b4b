#!/usr/bin/env bash
# play.sh: installs what building and playing need (only that), builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh play
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/src/app/quorvale
