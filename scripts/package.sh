#!/usr/bin/env bash
# Builds the app's Debian package, build/release/puddlefern-colouring_<version>_<arch>.deb
# (a release build of the app only, in the tree scripts/run.sh uses).
#   scripts/package.sh          build the package
#   scripts/package.sh --test   also check it: unpacked into a scratch root, the
#                               app there runs headless on the assets beside it,
#                               its menu entry and metadata pass their validators;
#                               as root, it is installed with apt (pulling what it
#                               needs), run from the menu entry's command and removed
#                               again, leaving none of its files behind
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/release"
id=org.puddlefern.colouring
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$dir" --target puddlefern-colouring
rm -f "$dir"/puddlefern-colouring_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/puddlefern-colouring_*.deb)
echo "package: $deb"
[[ ${1:-} == --test ]] || exit 0

fail() { echo "package test: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"m_firstStart":false}' >"$work/privacypolicy.txt"

# Runs an installed executable headless for a few frames from an empty working
# folder; it must end well, using the assets installed beside it.
run_installed() { # executable expected-assets-folder
  local log="$work/run.log"
  mkdir -p "$work/data" && cp "$work/privacypolicy.txt" "$work/data/"
  (cd "$work" && "$1" --headless --data-dir "$work/data" --frames 5 --screenshot "$work/shot.png") >"$log" 2>&1 ||
    { cat "$log"; fail "$1 did not run"; }
  grep -qxF "assets: $2" "$log" || { cat "$log"; fail "$1 did not use the assets at $2"; }
  [[ -s $work/shot.png ]] || fail "$1 drew nothing"
  rm -rf "$work/data" "$work/shot.png"
  # And in a window (SDL's offscreen drivers stand in for the display and the sound card): the window backend is a
  # module the installed program must find and open.
  mkdir -p "$work/data" && cp "$work/privacypolicy.txt" "$work/data/"
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1" --data-dir "$work/data" --frames 5) >"$log" 2>&1 ||
    { cat "$log"; fail "$1 did not run in a window"; }
  rm -rf "$work/data"
}

# 1. The package's files, unpacked into a scratch root.
scratch="$work/root"
dpkg-deb -x "$deb" "$scratch"
for f in usr/bin/puddlefern-colouring usr/share/puddlefern-colouring/scenes/build.json \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -e $scratch/$f ]] || fail "the package lacks /$f"
done
[[ -n $(find "$scratch/usr/lib" -path '*/puddlefern-colouring/puddlefern-colouring-sdl.so') ]] ||
  fail "the package lacks the window module puddlefern-colouring-sdl.so"
for size in 16 24 32 48 64 128 256 512; do
  [[ -e $scratch/usr/share/icons/hicolor/${size}x${size}/apps/$id.png ]] || fail "no ${size}x${size} icon"
done
run_installed "$scratch/usr/bin/puddlefern-colouring" "$scratch/usr/share/puddlefern-colouring"
desktop-file-validate "$scratch/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libfreetype fonts-sil-andika; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done

# 2. Into the machine with apt, then out again (root only; one test at a time on a machine).
if [[ $(id -u) -ne 0 ]]; then
  echo "package test: not root, so the package was checked in a scratch root only"
  exit 0
fi
exec 9>/tmp/puddlefern-colouring-package-test.lock
flock 9
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get $*"; }; }
apt_get install --reinstall "$deb"
files=$(dpkg-query -L puddlefern-colouring)
exec_line=$(grep '^Exec=' "/usr/share/applications/$id.desktop")
command -v "${exec_line#Exec=}" >/dev/null || fail "the menu entry's command ${exec_line#Exec=} is not on the PATH"
run_installed "$(command -v "${exec_line#Exec=}")" /usr/share/puddlefern-colouring
apt_get purge puddlefern-colouring
while read -r f; do
  [[ -f $f || -L $f ]] && fail "$f is left after the package was removed"
done <<<"$files"
[[ ! -e /usr/share/puddlefern-colouring ]] || fail "/usr/share/puddlefern-colouring is left after the package was removed"
echo "package test: installed, ran and removed $(basename "$deb")"
