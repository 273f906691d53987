#!/usr/bin/env python3
"""`make web-serve`: serves build/web on 127.0.0.1, for a browser on this
machine (or through an ssh tunnel). Prints one line with the address;
Ctrl+C stops it.

Usage: web-serve.py SITE_FOLDER [PORT]   (default: 8080, or a free one; 0: any free one)
"""
import functools
import http.server
import socket
import sys

site = sys.argv[1]
wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 8080


class Handler(http.server.SimpleHTTPRequestHandler):
    # Module scripts and WebAssembly need their own types; the manifest and
    # fonts theirs.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".css": "text/css",
        ".html": "text/html; charset=utf-8",
    }

    def log_message(self, *args):
        pass


def free_port(port):
    """The port wanted if it is free, else any free one (0: any)."""
    with socket.socket() as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError:
            probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Server(http.server.ThreadingHTTPServer):
    # A browser that goes away mid-file (a closed tab) is no error worth a
    # traceback.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


port = free_port(wanted)
server = Server(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Tirasol's web page is served at http://127.0.0.1:{port}/ (from another machine: ssh -L {port}:127.0.0.1:{port} "
      "you@host, then open the same address); Ctrl+C stops it.", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
finally:
    server.server_close()
