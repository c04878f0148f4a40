#!/usr/bin/env bash
# Formats every C++ source. With --check, only reports what would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -r -P "$(nproc)" -n 40 clang-format "${mode[@]}"
