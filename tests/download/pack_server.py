#!/usr/bin/env python3
"""A loopback HTTPS server for the download tests and benchmark.

    pack_server.py --root DIR --cert PEM --key PEM [--lifetime S] [--slow-rate B]
    pack_server.py --make-certs DIR

Serving: binds 127.0.0.1 on a port the OS picks and prints the port as one
line on stdout. It exits by itself after --lifetime seconds, and as soon as
its stdin closes, so a test that dies cannot leave it running.

The first path component picks how a file of the root is served:
    /<file>         whole
    /404/<file>     404 with an HTML page
    /notzip/<file>  200 with an HTML page instead of the file
    /drop/<file>    headers for the whole file, half of it, then the connection is cut
    /stall/<file>   headers, then silence
    /slow/<file>    whole, at --slow-rate bytes a second
    /unsized/<file> whole, at --slow-rate, with no Content-Length (the end is the connection's)

--make-certs writes, with openssl, a test CA (ca.pem) and three server
certificates with their keys: good (127.0.0.1, signed by the CA), wronghost
(another host name, signed by the CA) and untrusted (127.0.0.1, self-signed).
"""

import argparse
import http.server
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

CHUNK = 256 * 1024

OPENSSL_CONFIG = """
[req]
distinguished_name = dn
prompt = no
[dn]
CN = Slot test
[ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[loopback]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1
[otherhost]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:pack-server.invalid
"""


def openssl_req(folder, name, extensions, ca=None):
    command = ["openssl", "req", "-x509", "-config", os.path.join(folder, "openssl.cnf"),
               "-extensions", extensions, "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
               "-nodes", "-days", "2", "-keyout", os.path.join(folder, name + ".key"),
               "-out", os.path.join(folder, name + ".pem")]
    if ca:
        command += ["-CA", os.path.join(folder, ca + ".pem"), "-CAkey", os.path.join(folder, ca + ".key")]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certs(folder):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "openssl.cnf"), "w") as config:
        config.write(OPENSSL_CONFIG)
    openssl_req(folder, "ca", "ca")
    openssl_req(folder, "good", "loopback", ca="ca")
    openssl_req(folder, "wronghost", "otherhost", ca="ca")
    openssl_req(folder, "untrusted", "loopback")


class PackHandler(http.server.BaseHTTPRequestHandler):
    root = "."
    slow_rate = 64 * 1024

    def log_message(self, *args):
        pass

    def do_GET(self):
        mode, _, name = self.path.lstrip("/").partition("/")
        if mode not in ("404", "notzip", "drop", "stall", "slow", "unsized"):
            mode, name = "whole", self.path.lstrip("/")
        if mode == "404":
            return self.send_page(404, b"<html><body>Not Found</body></html>")
        if mode == "notzip":
            return self.send_page(200, b"<html><body>Maintenance, come back later</body></html>")
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return self.send_page(404, b"<html><body>Not Found</body></html>")
        with open(path, "rb") as body:
            size = os.fstat(body.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", "application/zip")
            if mode != "unsized":
                self.send_header("Content-Length", str(size))
            self.end_headers()
            self.wfile.flush()
            try:
                getattr(self, "serve_" + mode)(body, size)
            except (OSError, ssl.SSLError):
                self.close_connection = True  # the client hung up (one of its limits)

    def send_page(self, status, page):
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def serve_whole(self, body, size):
        while chunk := body.read(CHUNK):
            self.wfile.write(chunk)

    def serve_drop(self, body, size):
        self.wfile.write(body.read(size // 2))
        self.wfile.flush()
        # No TLS close-notify: the peer sees the connection cut mid-body.
        self.connection.shutdown(socket.SHUT_RDWR)
        self.close_connection = True

    def serve_stall(self, body, size):
        # Wait until the client hangs up (a read returns nothing) or we exit.
        raw = self.connection
        raw.settimeout(None)
        try:
            while raw.recv(1):
                pass
        except (OSError, ssl.SSLError):
            pass
        self.close_connection = True

    def serve_slow(self, body, size):
        step = max(1, self.slow_rate // 10)
        while chunk := body.read(step):
            self.wfile.write(chunk)
            self.wfile.flush()
            time.sleep(0.1)

    def serve_unsized(self, body, size):
        self.serve_slow(body, size)
        self.close_connection = True


def exit_when_stdin_closes():
    try:
        while sys.stdin.buffer.read(4096):
            pass
    finally:
        os._exit(0)


def serve(args):
    PackHandler.root = os.path.realpath(args.root)
    PackHandler.slow_rate = args.slow_rate
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), PackHandler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=exit_when_stdin_closes, daemon=True).start()
    threading.Timer(args.lifetime, os._exit, [0]).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--make-certs", metavar="DIR")
    parser.add_argument("--root")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--lifetime", type=float, default=60)
    parser.add_argument("--slow-rate", type=int, default=64 * 1024)
    args = parser.parse_args()
    if args.make_certs:
        make_certs(args.make_certs)
    elif args.root and args.cert and args.key:
        serve(args)
    else:
        parser.error("give --make-certs DIR, or --root, --cert and --key")


if __name__ == "__main__":
    main()
