#!/usr/bin/env bash
# Rebuilds every generated asset under assets/resources/ from the sources in
# assets-src/: line art and thumbnails, palette, interface art, stickers,
# confetti and sounds; and the desktop's icons under packaging/icons/.
# Sprites are then packed smaller without a pixel changing (zopflipng) and
# the sounds encoded as MP3 (lame), the one compressed format that the
# desktop's mixer and every browser, old iPads' too, decode.
# Deterministic: a second run gives identical files.
#   assets-src/build.sh            everything
#   assets-src/build.sh --check    only report the line-art regions (no writes)
# Tools are built into $CONTENT_BUILD_DIR (default /tmp/content-build).
set -euo pipefail
shopt -s nullglob

src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$src")
out="$repo/assets/resources"
work=${CONTENT_BUILD_DIR:-/tmp/content-build}

bash "$repo/scripts/setup.sh" --content

mkdir -p "$work/bin" "$work/render"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -Wall -Wextra -o "$work/bin/pngtool" "$src/tools/pngtool.cpp" $(pkg-config --cflags --libs spng)
g++ -std=c++20 -O2 -Wall -Wextra -o "$work/bin/synth" "$src/tools/synth.cpp"
pngtool="$work/bin/pngtool"

# Renders an SVG at the size it declares; the PNG is then re-encoded by
# pngtool so the committed bytes depend on pixels only.
render() { # svg png
  rsvg-convert "$1" -o "$work/render/tmp.png"
  "$pngtool" copy "$work/render/tmp.png" "$2"
}

# --- Line art: lineart/<Book>/NN-name.svg -> Coloring/<Book>/N.png + thumb/N.png
for book_dir in "$src"/lineart/*/; do
  book=$(basename "$book_dir")
  dest="$out/Coloring/$book"
  if [[ "${1:-}" != "--check" ]]; then
    mkdir -p "$dest/thumb"
    rm -f "$dest"/*.png "$dest"/thumb/*.png
  fi
  for svg in "$book_dir"*.svg; do
    name=$(basename "$svg" .svg)
    n=$((10#${name%%-*}))
    raw="$work/render/$book-$n.png"
    rsvg-convert -w 1024 -h 1024 -b white "$svg" -o "$raw"
    if [[ "${1:-}" == "--check" ]]; then
      "$pngtool" lineart "$raw" "$work/render/$book-$n-clean.png" || true
      continue
    fi
    # Only a picture with a region too small for a finger is worth a line here.
    "$pngtool" lineart "$raw" "$dest/$n.png" | grep -v -e "speck" -e " 0 below limit" || true
    "$pngtool" thumb "$dest/$n.png" "$dest/thumb/$n.png" 210
  done
done
[[ "${1:-}" == "--check" ]] && exit 0

# --- Palette pages
cp "$src/palette.json" "$out/Coloring/palette.json"

# --- Interface art, stickers, confetti: one SVG per sprite, same name.
for kind in UI:ui Stickers:stickers Confetti:confetti; do
  dest="$out/${kind%%:*}"
  mkdir -p "$dest"
  rm -f "$dest"/*.png
  for svg in "$src/${kind#*:}"/*.svg; do
    render "$svg" "$dest/$(basename "$svg" .svg).png"
  done
done

# --- The desktop's icon at the usual sizes (installed with the app, see packaging/)
icon="$src/icon/org.puddlefern.colouring.svg"
rm -rf "$repo/packaging/icons"
for size in 16 22 24 32 48 64 128 256 512; do
  dest="$repo/packaging/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$dest"
  rsvg-convert -w "$size" -h "$size" "$icon" -o "$work/render/icon.png"
  "$pngtool" copy "$work/render/icon.png" "$dest/org.puddlefern.colouring.png"
done
mkdir -p "$repo/packaging/icons/hicolor/scalable/apps"
cp "$icon" "$repo/packaging/icons/hicolor/scalable/apps/"

# --- Sprites: the same pixels in fewer bytes (the line art loses about a third)
find "$out/Coloring" "$out/UI" "$out/Stickers" "$out/Confetti" -name '*.png' -print0 |
  xargs -0 -P "${JOBS:-8}" -I{} zopflipng -y {} {} >/dev/null

# --- Sounds: synthesised as WAV, kept as MP3 (variable bit rate at the source's
# sample rate; the LAME header tells decoders the exact length, so loops wrap
# without a gap). Effects get the higher quality: their attacks and noise keep
# their level and start from silence.
mkdir -p "$out/Audio/Sfx" "$out/Audio/Music" "$work/wav/Sfx" "$work/wav/Music"
rm -f "$out/Audio/Sfx"/*.wav "$out/Audio/Music"/*.wav "$out/Audio/Sfx"/*.mp3 "$out/Audio/Music"/*.mp3
rm -f "$work/wav/Sfx"/*.wav "$work/wav/Music"/*.wav
"$work/bin/synth" "$work/wav/Sfx" "$work/wav/Music"
for kind in Sfx:2 Music:5; do
  for wav in "$work/wav/${kind%%:*}"/*.wav; do
    lame --quiet --noreplaygain -V "${kind#*:}" "$wav" "$out/Audio/${kind%%:*}/$(basename "$wav" .wav).mp3"
  done
done

echo "content: rebuilt $(find "$out/Coloring" "$out/UI" "$out/Stickers" "$out/Confetti" "$out/Audio" -type f | wc -l) files under assets/resources"
