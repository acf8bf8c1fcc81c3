#!/usr/bin/env bash
# Builds the app for browsers into build/web/ and serves it on 127.0.0.1.
#   scripts/web.sh              set up (apt-get what is missing), build, serve on 127.0.0.1:8000
#   scripts/web.sh --build      set up and build only
#   scripts/web.sh --test       set up, build, and run the headless-browser test
#   PORT=8080 HOST=0.0.0.0 scripts/web.sh   serve elsewhere (a tablet on the same network)
# The C libraries the platform needs (zlib, libspng, libdeflate, FreeType,
# libjpeg-turbo) are compiled from Debian's source packages, fetched with a
# private apt source list and state under build/web/apt (the system's apt
# configuration is left alone).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=build/web
mode=${1:-serve}

packages=(emscripten node-acorn cmake ninja-build python3 python3-fonttools brotli nlohmann-json3-dev fonts-sil-andika dpkg-dev librsvg2-bin)
if [[ $mode == --test ]]; then packages+=(chromium); fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "web: installing ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# ---- library sources, from Debian's archive
src=$out/src
libs=(zlib libspng libdeflate freetype libjpeg-turbo)
trees=(zlib-1.2.13.dfsg libspng-0.7.3 libdeflate-1.14 freetype-2.12.1 libjpeg-turbo-2.1.5)
need=0
for t in "${trees[@]}"; do [[ -d $src/$t ]] || need=1; done
if [[ $need -eq 1 ]]; then
  apt=$root/$out/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc" "$src"
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  mirror=$( (grep -rhoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null || true) | head -1 | tr -d ' ')
  echo "deb-src ${mirror:-http://deb.debian.org/debian} $suite main" > "$apt/etc/sources.list"
  opts=(-o Dir::Etc::SourceList="$apt/etc/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$src" && apt-get "${opts[@]}" source --download-only -qq "${libs[@]}")
  for f in "$src"/*.orig.tar.*; do
    case $f in *ft2demos*|*ft2docs*|*.asc) continue ;; esac
    tar -xf "$f" -C "$src"
  done
  for t in "${trees[@]}"; do
    [[ -d $src/$t ]] || { echo "web: $t missing after fetching the sources (Debian has moved on?)" >&2; exit 1; }
  done
fi

# ---- build
export NODE_PATH=/usr/share/nodejs
font=/usr/share/fonts/truetype/andika/Andika-Regular.ttf
start=$(date +%s)
emcmake cmake -S scripts/web -B $out/out -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPF_WEB_SOURCES="$root/$src" -DPF_WEB_FONT="$font" >/dev/null
cmake --build $out/out -j"${JOBS:-$(nproc)}"
echo "web: built in $(( $(date +%s) - start )) s: $out/out/index.html"

case $mode in
  --build) ;;
  --test) python3 tests/web/e2e.py "$out/out" ;;
  *)
    port=${PORT:-8000}
    host=${HOST:-127.0.0.1}
    echo "web: open http://$host:$port/ (Ctrl-C stops)"
    exec python3 scripts/web/serve.py --host "$host" --port "$port" $out/out
    ;;
esac
