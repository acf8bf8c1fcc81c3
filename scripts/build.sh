#!/usr/bin/env bash
# Configures and builds one build tree, showing the build's progress.
#   scripts/build.sh <dir> [--target NAME]... [cmake options...]
# Without --target everything is built. Jobs: CMAKE_BUILD_PARALLEL_LEVEL,
# default every core. The tree is configured only when it is new or the
# options changed (the build itself re-runs CMake when a CMakeLists.txt did).
# After a good build a stamp in the tree remembers the options and targets;
# while no build input is newer than it (sources, CMake files, the installed
# packages) a second call returns at once without asking CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
targets=()
options=(-DCMAKE_BUILD_TYPE=Release)  # a later -D of the same name wins
while (( $# )); do
  if [[ $1 == --target ]]; then
    targets+=("$2"); shift 2
  else
    options+=("$1"); shift
  fi
done
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}

configured="$dir/.pf-configured"  # the options of the last configure
stamp="$dir/.pf-built"            # options and targets of the last good build; its time is when it began
key="${options[*]} | targets: ${targets[*]:-all}"

# Everything a build reads from the checkout, and the system's package database (a new compiler or library).
inputs=("$root/src" "$root/tests" "$root/bench" "$root/CMakeLists.txt" "$root/scripts/check-layers.py"
        "$root/packaging" "$dir/CMakeCache.txt")
[[ -e /var/lib/dpkg/status ]] && inputs+=(/var/lib/dpkg/status)
up_to_date() {
  [[ -f $stamp && -f $dir/CMakeCache.txt && $(<"$stamp") == "$key" ]] || return 1
  local existing=()
  for p in "${inputs[@]}"; do [[ -e $p ]] && existing+=("$p"); done
  [[ -z $(find "${existing[@]}" -newer "$stamp" -print -quit) ]]
}
if up_to_date; then
  exit 0
fi

if [[ ! -f $dir/CMakeCache.txt || ! -f $configured || $(<"$configured") != "${options[*]}" ]]; then
  rm -f "$configured"
  cmake -S "$root" -B "$dir" "${options[@]}"
  printf '%s' "${options[*]}" >"$configured"
fi
# Stamped with the time the build began: a file changed while it ran is newer, so the next call builds again.
touch "$stamp.began"
target_args=()
for t in "${targets[@]}"; do target_args+=(--target "$t"); done
cmake --build "$dir" --parallel "$CMAKE_BUILD_PARALLEL_LEVEL" "${target_args[@]}" -- --no-print-directory
printf '%s' "$key" >"$stamp.new"
touch -r "$stamp.began" "$stamp.new"
mv "$stamp.new" "$stamp"
rm -f "$stamp.began"
