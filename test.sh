#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Presets: release (default), debug, sanitize.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/install-deps.sh --tests
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
