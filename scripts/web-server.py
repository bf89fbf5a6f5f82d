#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1 and prints its address: a small static server
with the right types for WebAssembly, packed data and the web app manifest, compressed answers for
clients that take them, and answers that a browser must check again before it reuses them (an
unchanged file answers 304), so a rebuilt game is what the next reload gets."""
import argparse
import functools
import gzip
import http.server
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript',
         '.html': 'text/html; charset=utf-8', '.png': 'image/png', '.json': 'application/json',
         '.webmanifest': 'application/manifest+json'}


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
        with open(path, 'rb') as f:
            body = f.read()
        if compress:
            body = gzip.compress(body, compresslevel=6)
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
