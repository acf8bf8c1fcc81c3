#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#   scripts/setup.sh            what building, testing, packaging and running need
#   scripts/setup.sh --content  also the tools that rebuild the generated assets
#   scripts/setup.sh --test     also an X server and a window tool for the lost-display test
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libspng-dev libpng-dev zlib1g-dev libdeflate-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libmpg123-dev libfreetype-dev fonts-sil-andika
  libcurl4-openssl-dev libjpeg62-turbo-dev libcpp-httplib-dev
  xdg-utils python3 clang-format
  dpkg-dev desktop-file-utils appstream
)
if [[ "${1:-}" == "--content" ]]; then
  packages+=(librsvg2-bin zopfli lame)
fi
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xdotool)
fi

# One query for all of them (a run of the app asks every time).
declare -A installed=()
while read -r name status; do
  [[ $status == installed ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
