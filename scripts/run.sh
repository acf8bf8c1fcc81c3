#!/usr/bin/env bash
# Sets up, builds and runs the app. Arguments go to the app (see README).
# Only the app is built (not the tests or benchmarks), into build/release;
# once it is built and nothing changed, the app starts at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/release"
app="$dir/src/app/puddlefern-colouring"
"$root/scripts/setup.sh"
if [[ ! -x $app ]]; then
  rm -f "$dir/.pf-built"  # whatever a stamp says, there is no app to start
  echo "run: building the app for the first time; this takes a few minutes" \
       "(${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)} jobs at once; CMAKE_BUILD_PARALLEL_LEVEL sets how many)."
  echo "run: later starts skip the build when nothing changed."
fi
"$root/scripts/build.sh" "$dir" --target puddlefern-colouring
exec "$app" --assets "$root/assets" "$@"
