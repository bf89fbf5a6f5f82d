#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1 and prints its address: a small static server
with the right types for WebAssembly, packed data and the web app manifest, compressed answers for
clients that take them (compressed once, ahead), and answers that a browser must check again
before it reuses them (an unchanged file answers 304), so a rebuilt game is what the next reload
gets."""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript',
         '.html': 'text/html; charset=utf-8', '.png': 'image/png', '.json': 'application/json',
         '.webmanifest': 'application/manifest+json'}


class Compressed:
    """Each file's gzip copy, made once per version of the file (as a static host keeps its .gz
    files), so that an answer costs no compressing; the served folder's files are made at start."""

    def __init__(self, folder):
        self.copies = {}
        self.lock = threading.Lock()
        for entry in os.scandir(folder):
            if entry.is_file():
                self.get(entry.path, os.stat(entry.path))

    def get(self, path, stat):
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            known = self.copies.get(path)
        if known and known[0] == key:
            return known[1]
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), compresslevel=6)
        with self.lock:
            self.copies[path] = (key, body)
        return body


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers keep and revalidate HTTP/1.1 answers by their ETag; every answer has its length.
    protocol_version = 'HTTP/1.1'
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'skyclimb.html')
        if not os.path.isfile(path):
            return super().do_GET()
        stat = os.stat(path)
        # The file's version: its modification time to the nanosecond and its size.
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        if tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Content-Length', '0')
            self.end_headers()
            return None
        compress = 'gzip' in self.headers.get('Accept-Encoding', '')
        if compress:
            body = self.compressed.get(path, stat)
        else:
            with open(path, 'rb') as f:
                body = f.read()
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        if compress:
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('ETag', tag)
        self.end_headers()
        self.wfile.write(body)
        return None

    def log_message(self, format, *args):
        if os.environ.get('SKYCLIMB_WEB_LOG'):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder', help='the built page (build/web)')
    parser.add_argument('--port', type=int, default=8080, help='0 picks a free port')
    args = parser.parse_args()
    Handler.compressed = Compressed(args.folder)
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler)
    print(f'Skyclimb: http://127.0.0.1:{server.server_address[1]}/skyclimb.html', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
