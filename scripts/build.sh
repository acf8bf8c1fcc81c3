#!/usr/bin/env bash
# Configures and builds one build tree.  scripts/build.sh <dir> [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 8 )) && jobs=8
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j "$jobs" -- --no-print-directory
