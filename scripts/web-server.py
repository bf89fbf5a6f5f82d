#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1 and prints its address: a small static server
with the right types for WebAssembly and packed data, compressed answers for clients that take
them, and no caching, so a rebuilt game is what the next reload gets."""
import argparse
import functools
import gzip
import http.server
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript',
         '.html': 'text/html; charset=utf-8', '.png': 'image/png', '.json': 'application/json'}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'skyclimb.html')
        if not os.path.isfile(path) or 'gzip' not in self.headers.get('Accept-Encoding', ''):
            if self.path in ('/', ''):
                self.path = '/skyclimb.html'
            return super().do_GET()
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), compresslevel=6)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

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
