#!/usr/bin/env python3
"""Serves the web build: python's file server with the types browsers want
(.wasm as application/wasm, the manifest) and, for a browser that accepts
gzip, the precompressed file beside each one (index.wasm.gz for index.wasm).

Usage: serve.py [--host 127.0.0.1] [--port 8000] FOLDER
"""
import argparse
import functools
import http.server
import os


def accepts_gzip(header):
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() in ("gzip", "*"):
            q = params.strip().lower()
            return not (q.startswith("q=") and float(q[2:] or 0) == 0)
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if (os.path.isfile(path) and os.path.isfile(packed) and not path.endswith(".gz")
                and accepts_gzip(self.headers.get("Accept-Encoding"))):
            f = open(packed, "rb")
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(size))
            self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        # A new build must reach the page at its next load.
        self.send_header("Cache-Control", "no-cache")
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
