#!/usr/bin/python3
"""A real FTP server for the client's tests, on 127.0.0.1 and a port the system picks.

Usage: ftp_peer.py --root DIR --user NAME:PASSWORD:HOME:PERMS [--user ...]
                   [--tls CERT_AND_KEY_PEM] [--masquerade ADDRESS]

HOME is relative to DIR (made when missing); PERMS are pyftpdlib's letters
("elradfmwMT" for everything). The first line printed is "PORT <n>". The server stops
when its standard input closes, so a test that dies takes its server with it.
Exit code 77 when pyftpdlib (or, with --tls, PyOpenSSL) is missing: the test skips.
"""
import argparse
import logging
import os
import sys
import threading

try:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
except ImportError:
    print("SKIP pyftpdlib is missing (Debian: python3-pyftpdlib)", flush=True)
    sys.exit(77)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", action="append", default=[])
    parser.add_argument("--tls")
    parser.add_argument("--masquerade")
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    for account in args.user:
        name, password, home, perms = account.split(":", 3)
        folder = os.path.join(args.root, home.lstrip("/"))
        os.makedirs(folder, exist_ok=True)
        authorizer.add_user(name, password, folder, perm=perms)

    handler = FTPHandler
    if args.tls:
        try:
            from pyftpdlib.handlers import TLS_FTPHandler
        except ImportError:
            print("SKIP PyOpenSSL is missing (Debian: python3-openssl)", flush=True)
            sys.exit(77)
        handler = TLS_FTPHandler
        handler.certfile = args.tls
        handler.keyfile = args.tls
        handler.tls_control_required = False
        handler.tls_data_required = False
    handler.authorizer = authorizer
    handler.banner = "test peer ready"
    # A wrong password is answered at once, not after the usual pause.
    handler.auth_failed_timeout = 0.05
    if args.masquerade:
        handler.masquerade_address = args.masquerade

    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.address[1], flush=True)

    def watch_stdin():
        try:
            while sys.stdin.buffer.read(1):
                pass
        finally:
            os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(timeout=0.05)


if __name__ == "__main__":
    main()
