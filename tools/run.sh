#!/usr/bin/env bash
# Sets up as tools/setup.sh does, then starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
exec build/zakon2 "$@"
