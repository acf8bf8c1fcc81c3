#!/usr/bin/env bash
# Checks the C++ sources against .clang-format without changing them.
#   scripts/format-check.sh          lists the files that would change and
#                                    how many lines; exit 1 if any would
#   scripts/format-check.sh --fix    formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=""
for c in clang-format-14 clang-format; do
  if command -v "$c" >/dev/null 2>&1; then fmt="$c"; break; fi
done
if [[ -z "$fmt" ]]; then
  echo "format-check: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp')
if [[ "${1:-}" == "--fix" ]]; then
  "$fmt" -i --style=file "${files[@]}"
  exit 0
fi
changed=0
lines=0
for f in "${files[@]}"; do
  n=$("$fmt" --style=file "$f" | diff "$f" - | grep -c '^<' || true)
  if [[ "$n" -gt 0 ]]; then
    echo "$f: $n line(s)"
    changed=$((changed + 1))
    lines=$((lines + n))
  fi
done
if [[ "$changed" -gt 0 ]]; then
  echo "format-check: $changed file(s), $lines line(s) differ from .clang-format (scripts/format-check.sh --fix)" >&2
  exit 1
fi
echo "format-check: all ${#files[@]} files match .clang-format"
