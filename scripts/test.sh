#!/usr/bin/env bash
# Sets up, checks the sources' format, builds with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer (the build also checks every
# include against the layers), and runs every test; builds the Debian package
# and tries it (scripts/package.sh --test); then builds the web version and
# runs its end-to-end test in headless Chromium.
#   scripts/test.sh            everything (what CI runs)
#   scripts/test.sh --native   the desktop build, its tests and the package only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --test
"$root/scripts/format-check.sh"
dir="$root/build/test"
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 8 )) && jobs=8
# Builds with at most 8 jobs unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
# Line tables only (-g1): sanitizer reports keep their files and lines, and the
# build is about a seventh quicker than with full debug information.
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPF_WERROR=ON -DPF_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$dir" && ctest --output-on-failure -j "$jobs")
# The Debian package: built from a release build of the app, unpacked and run,
# validated, and (as root) installed with apt, run and removed.
"$root/scripts/package.sh" --test
if [[ ${1:-} != --native ]]; then
  "$root/scripts/web.sh" --test
fi
