#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-deps.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target whiskerway
exec "$root/build/release/bin/whiskerway" "$@"
