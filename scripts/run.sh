#!/usr/bin/env bash
# Sets up, builds and runs the app. Arguments go to the app (see README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" >/dev/null
exec "$root/build/release/src/app/puddlefern-colouring" --assets "$root/assets" "$@"
