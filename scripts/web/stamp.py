#!/usr/bin/env python3
"""Names the web build's big files after their content and writes the page
around them.

Usage: stamp.py BUILD_DIR PAGE_SOURCES

index.js, index.wasm and index.data (as the linker wrote them) are copied to
index.<hash>.js, ... (the first 12 hex digits of the SHA-256 of each) with a
gzip and a Brotli copy beside each (Brotli when Debian's brotli is there); a server may keep those for a year, since a changed
file gets a new name. index.html (from PAGE_SOURCES/index.html) loads the
named files, and sw.js (from PAGE_SOURCES/sw.js) keeps them for offline
starts, its version the hash of everything the page is made of. The named
files of earlier builds are removed.
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

BIG = ("index.js", "index.wasm", "index.data")
# The large home-screen icon is left to the browser, which fetches it when it installs the page.
SMALL = ("manifest.webmanifest", "icon-192.png")
NAMED = re.compile(r"^index\.[0-9a-f]{12}\.(js|wasm|data)(\.gz|\.br)?$")


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    out, sources = sys.argv[1], sys.argv[2]
    names = {}
    whole = hashlib.sha256()
    for name in BIG:
        with open(os.path.join(out, name), "rb") as f:
            data = f.read()
        stem, ext = os.path.splitext(name)
        named = f"{stem}.{digest(data)}{ext}"
        names[name] = named
        whole.update(named.encode())
        path = os.path.join(out, named)
        if not os.path.exists(path):
            write(path, data)
        if not os.path.exists(path + ".gz"):
            write(path + ".gz", gzip.compress(data, 9, mtime=0))
        if shutil.which("brotli") and not os.path.exists(path + ".br"):
            subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br.tmp", path], check=True)
            os.replace(path + ".br.tmp", path + ".br")
    for name in os.listdir(out):
        if NAMED.match(name) and re.sub(r"\.(gz|br)$", "", name) not in names.values():
            os.remove(os.path.join(out, name))
    for stale in BIG:  # copies of an older build's layout
        if os.path.exists(os.path.join(out, stale + ".gz")):
            os.remove(os.path.join(out, stale + ".gz"))
    small = [n for n in SMALL if os.path.exists(os.path.join(out, n))]
    for name in small:
        with open(os.path.join(out, name), "rb") as f:
            whole.update(f.read())

    with open(os.path.join(sources, "index.html"), encoding="utf-8") as f:
        html = f.read()
    files = {k: v for k, v in names.items() if k != "index.js"}
    html = html.replace("{{files}}", json.dumps(files)).replace("{{script}}", names["index.js"])
    whole.update(html.encode())
    write(os.path.join(out, "index.html"), html.encode())

    with open(os.path.join(sources, "sw.js"), encoding="utf-8") as f:
        sw = f.read()
    with open(os.path.join(sources, "sw.js"), "rb") as f:
        whole.update(f.read())
    listed = ["index.html"] + [names[n] for n in BIG] + small
    sw = sw.replace("{{version}}", whole.hexdigest()[:12]).replace("{{files}}", json.dumps(listed))
    write(os.path.join(out, "sw.js"), sw.encode())


if __name__ == "__main__":
    main()
