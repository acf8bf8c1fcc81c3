#!/usr/bin/env bash
# Serves a demo cross-promotion catalogue from 127.0.0.1, made of the app's
# own sticker art as banner icons and two coloured-in thumbnails as pop-up
# pictures, so the menu's banner can be seen without any outside server.
#   scripts/serve-crosspromo-demo.sh [PORT]     (default 8765; Ctrl-C stops it)
# Then set the catalogue address "http://127.0.0.1:PORT/catalogue.json" as
# described in docs/CONTENT.md ("Cross-promotion").
set -euo pipefail

port="${1:-8765}"
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$(mktemp -d)"
server=""
cleanup() {
  if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

base="http://127.0.0.1:${port}"
banners=(balloon rainbow star sun)
for name in "${banners[@]}"; do cp "$root/assets/resources/Stickers/$name.png" "$dir/$name.png"; done
cp "$root/assets/resources/Coloring/Book1/thumb/1.png" "$dir/popup-cat.png"
cp "$root/assets/resources/Coloring/Book1/thumb/19.png" "$dir/popup-rocket.png"

{
  printf '{"banners":['
  sep=""
  for name in "${banners[@]}"; do
    printf '%s{"img":"%s/%s.png","url":"https://example.org/games/%s"}' "$sep" "$base" "$name" "$name"
    sep=","
  done
  printf '],"popups":['
  printf '{"img":"%s/popup-cat.png?raw=1","url":"https://example.org/games/cat"},' "$base"
  printf '{"img":"%s/popup-rocket.png","url":""}' "$base"
  printf ']}\n'
} >"$dir/catalogue.json"

echo "serving ${base}/catalogue.json (Ctrl-C stops)"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir" &
server=$!
wait "$server"
