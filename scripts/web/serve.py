#!/usr/bin/env python3
"""Serves the web build: python's file server with the types browsers want
(.wasm as application/wasm, the manifest) and, for a browser that accepts
Brotli or gzip, the precompressed file beside each one (index.<hash>.wasm.br
or .gz for index.<hash>.wasm; Brotli first). Files named after their content are kept for a year
(a new build names its files anew); everything else, index.html and the
service worker first, is asked for again at every load (no-cache).

Usage: serve.py [--host 127.0.0.1] [--port 8000] FOLDER
"""
import argparse
import functools
import http.server
import os
import re

# index.<hash>.js, .wasm, .data as scripts/web/stamp.py names them.
NAMED = re.compile(r"/index\.[0-9a-f]{12}\.(js|wasm|data)$")


def accepts(header, coding):
    """Whether an Accept-Encoding header takes `coding` ("gzip", "br")."""
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() in (coding, "*"):
            q = params.strip().lower()
            return not (q.startswith("q=") and float(q[2:] or 0) == 0)
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream", ".mp3": "audio/mpeg"}

    def send_head(self):
        path = self.translate_path(self.path)
        wanted = self.headers.get("Accept-Encoding")
        coding = next((c for c, ext in (("br", ".br"), ("gzip", ".gz"))
                       if os.path.isfile(path + ext) and accepts(wanted, c)), None)
        if os.path.isfile(path) and coding and not path.endswith((".gz", ".br")):
            f = open(path + (".br" if coding == "br" else ".gz"), "rb")
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", coding)
            self.send_header("Content-Length", str(size))
            self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        # A new build must reach the page at its next load; its named files never change.
        path = self.path.split("?", 1)[0]
        forever = NAMED.search(path) is not None
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if forever else "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def server(folder, host="127.0.0.1", port=8000, handler=Handler):
    return http.server.ThreadingHTTPServer((host, port), functools.partial(handler, directory=folder))


def main():
    parser = argparse.ArgumentParser(description="Serves the web build.")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("folder")
    args = parser.parse_args()
    with server(os.path.abspath(args.folder), args.host, args.port) as s:
        try:
            s.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
