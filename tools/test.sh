#!/usr/bin/env bash
# test.sh: sets up what is missing, then builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --workflow --preset default
