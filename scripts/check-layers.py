#!/usr/bin/env python3
"""Checks every #include of src/ against the layer table.

Usage: check-layers.py LAYERS_TXT ROOT

LAYERS_TXT (written by CMake from the pf_layer declarations) has one line per
layer: "<folder under src/>: <folders it stands on>". A folder written as
"<folder>/**" is one layer with its subfolders (pf_layer SUBFOLDERS): a file
in any of them belongs to that layer. A file may include headers of its own
layer and of the folders its layer stands on, directly or through them. Only platform/sdl includes SDL; only the platform's own
folders include libcurl. Tests sit above everything (a module's tests may
load the shipped scenes through the whole game) and are not checked.
Prints one line per offending include and exits 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_table(path):
    deps, spread = {}, set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            folder, _, rest = line.partition(":")
            folder = folder.strip()
            if folder.endswith("/**"):
                folder = folder[:-3]
                spread.add(folder)
            deps[folder] = rest.split()
    return deps, spread


def layer_of(folder, deps, spread):
    """The layer a folder's files belong to: itself when declared, else the
    nearest enclosing layer declared with its subfolders (None if neither)."""
    if folder in deps:
        return folder
    up = folder
    while "/" in up:
        up = up.rsplit("/", 1)[0]
        if up in deps:
            return up if up in spread else None
    return None


def closure(deps, layer):
    seen, todo = set(), list(deps.get(layer, []))
    while todo:
        d = todo.pop()
        if d not in seen:
            seen.add(d)
            todo.extend(deps.get(d, []))
    return seen


def main():
    table_path, root = sys.argv[1], os.path.abspath(sys.argv[2])
    deps, spread = read_table(table_path)
    problems = []

    def check(path, own, allowed, sdl_ok, curl_ok):
        rel = os.path.relpath(path, root)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f, 1):
                m = INCLUDE.match(text)
                if not m:
                    continue
                kind, name = m.groups()
                if kind == "<":
                    if name.startswith(("SDL", "SDL2/")) and not sdl_ok:
                        problems.append(f"{rel}:{number}: includes <{name}>: only platform/sdl includes SDL")
                    if name.startswith("curl/") and not curl_ok:
                        problems.append(f"{rel}:{number}: includes <{name}>: only the platform includes libcurl")
                    continue
                folder = os.path.dirname(name)
                folder = layer_of(folder, deps, spread) or folder
                if not folder or folder == own or folder in allowed:
                    continue
                if not os.path.exists(os.path.join(root, "src", name)):
                    continue  # not one of ours (a test's own helper, a library)
                shown = " ".join(sorted(allowed)) or "nothing else"
                problems.append(f'{rel}:{number}: includes "{name}": {own or rel} may include only {shown}')

    for base, _, files in os.walk(os.path.join(root, "src")):
        own = os.path.relpath(base, os.path.join(root, "src")).replace(os.sep, "/")
        sources = [f for f in files if f.endswith((".h", ".cpp"))]
        if not sources:
            continue
        own = layer_of(own, deps, spread) or own
        if own not in deps:
            problems.append(f"src/{own}/: not a layer; declare it with pf_layer in CMakeLists.txt")
            continue
        allowed = closure(deps, own)
        for f in sorted(sources):
            check(os.path.join(base, f), own, allowed, own == "platform/sdl", own.startswith("platform"))

    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"layer check: {len(problems)} include(s) break the layers (see CMakeLists.txt, pf_layer)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
