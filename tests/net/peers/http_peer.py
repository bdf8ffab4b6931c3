#!/usr/bin/python3
"""A web server for the HTTP client's tests, on 127.0.0.1 and a port the system picks.

Usage: http_peer.py --root DIR [--tls CERT_AND_KEY_PEM] [--log FILE]

"/files/<name>" serves the files of DIR; the online manual's paths serve DIR/manual and
DIR/uploads. "/s/<case>?<query>" gives a scripted answer
(see CASES below), written byte for byte so that heads in pieces, stalls, short bodies
and hand-made chunk framing can be told apart. Every request is appended to the log
file (one JSON object a line: method, path, headers) when one is given. The first line
printed is "PORT <n>"; the server stops when its standard input closes.
"""
import argparse
import http.server
import json
import os
import select
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

LOG_LOCK = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."
    log_file = None

    def log_message(self, format, *args):
        pass

    # --- helpers -------------------------------------------------------------
    def raw(self, data):
        if isinstance(data, str):
            data = data.encode("latin-1")
        self.wfile.write(data)
        self.wfile.flush()

    def hold_open(self, seconds=30):
        """Stays silent until the client hangs up (or the time passes)."""
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.connection], [], [], 0.1)
            if ready:
                try:
                    if not self.connection.recv(1):
                        break
                except OSError:
                    break
        self.close_connection = True

    def record(self):
        if not self.log_file:
            return
        entry = {"method": self.command, "path": self.path, "headers": dict(self.headers.items())}
        with LOG_LOCK, open(self.log_file, "a") as f:
            f.write(json.dumps(entry) + "\n")

    # --- requests ------------------------------------------------------------
    def do_GET(self):
        self.record()
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        if url.path.startswith("/files/"):
            return self.serve_file(urllib.parse.unquote(url.path[len("/files/"):]), query)
        if url.path.startswith("/s/"):
            case = CASES.get(url.path[3:])
            if case is not None:
                return case(self, query)
        if url.path == "/documentation/vorn9/tools/fe.php":
            return self.serve_manual_page(query.get("p", ""))
        if url.path.startswith("/documentation/vorn9/uploads/"):
            return self.serve_file(os.path.join("uploads", urllib.parse.unquote(url.path[29:])), query)
        body = b"not here"
        self.raw("HTTP/1.1 404 Not Found\r\nContent-Length: %d\r\n\r\n" % len(body))
        self.raw(body)

    def do_POST(self):
        self.record()
        length = int(self.headers.get("Content-Length", "0"))
        data = self.rfile.read(length) if length > 0 else b""
        if self.log_file:
            with LOG_LOCK, open(self.log_file, "a") as f:
                f.write(json.dumps({"body": data.decode("latin-1")}) + "\n")
        self.raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK")

    def serve_manual_page(self, name):
        """The online manual's pages: DIR/manual/<name>, its marker for a page it lacks, and
        DIR/manual/<name>.redirect naming where to send the client instead."""
        path = os.path.join(self.root, "manual", name)
        if "/" in name or name.startswith(".") or not name:
            path = ""
        if path and os.path.isfile(path + ".redirect"):
            with open(path + ".redirect") as f:
                self.raw("HTTP/1.1 301 Moved Permanently\r\nLocation: %s\r\nContent-Length: 0\r\n\r\n" % f.read().strip())
            return
        data = b"<p>[PAGENAMENOTFOUNDINCMS]</p>"
        if path and os.path.isfile(path):
            with open(path, "rb") as f:
                data = f.read()
        self.raw("HTTP/1.1 200 OK\r\nContent-Length: %d\r\nContent-Type: text/html\r\n\r\n" % len(data))
        self.raw(data)

    def serve_file(self, name, query):
        path = os.path.join(self.root, name)
        # Only the manual's uploads may lie in folders (never above their own).
        if name.startswith("uploads/"):
            bad = any(part in ("", ".", "..") for part in name.split("/"))
        else:
            bad = "/" in name or name.startswith(".")
        if bad or not os.path.isfile(path):
            self.raw("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
            return
        with open(path, "rb") as f:
            data = f.read()
        if query.get("chunked"):
            self.raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            size = int(query.get("piece", "65536"))
            for i in range(0, len(data), size):
                piece = data[i:i + size]
                self.raw(b"%x\r\n" % len(piece) + piece + b"\r\n")
            self.raw("0\r\n\r\n")
            return
        self.raw("HTTP/1.1 200 OK\r\nContent-Length: %d\r\nContent-Type: application/octet-stream\r\n\r\n"
                 % len(data))
        self.raw(data)


# --- scripted answers ----------------------------------------------------------
def empty_200(h, q):
    h.raw("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n")


def until_close(h, q):
    h.raw("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nbody until the close")
    h.close_connection = True


def stays_open(h, q):
    h.raw("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nbody before the silence")
    h.hold_open()


def short_close(h, q):
    h.raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly twenty bytes...")
    h.close_connection = True


def short_stall(h, q):
    h.raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly twenty bytes...")
    h.hold_open()


def created(h, q):
    h.raw("HTTP/1.1 201 Created\r\nContent-Length: 7\r\n\r\ncreated")


def redirect(h, q):
    h.raw("HTTP/1.1 301 Moved Permanently\r\nLocation: %s\r\nContent-Length: 0\r\n\r\n" % q.get("to", ""))


def hops(h, q):
    """n more redirects to itself, then a body."""
    n = int(q.get("n", "0"))
    if n > 0:
        h.raw("HTTP/1.1 301 Moved Permanently\r\nLocation: /s/hops?n=%d\r\nContent-Length: 0\r\n\r\n" % (n - 1))
    else:
        h.raw("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\narrived")


def status(h, q):
    code = q.get("code", "404")
    h.raw("HTTP/1.1 %s Whatever\r\nContent-Length: 9\r\n\r\nerror box" % code)


def chunked(h, q):
    """Sizes in both cases of hex, extensions, pieces cut across the framing, a trailer."""
    h.raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
    wire = (b"5;name=value\r\nHello\r\n"
            b"1A \r\n" + b"abcdefghijklmnopqrstuvwxyz" + b"\r\n"
            b"0001\r\n\n\r\n"
            b"10;a=1;b=\"two\"\r\n" + b"0123456789ABCDEF" + b"\r\n"
            b"0\r\nX-Trailer: yes\r\n\r\n")
    step = int(q.get("step", "7"))
    for i in range(0, len(wire), step):
        h.raw(wire[i:i + step])
        time.sleep(0.002)


def chunked_cut(h, q):
    h.raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nonly eight")
    h.close_connection = True


def big_head(h, q):
    """A head of `size` bytes in all (blank line included), sent in pieces."""
    size = int(q.get("size", "8192"))
    start = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n"
    end = "\r\n\r\n"
    filler = "X-Filler: " + "f" * max(0, size - len(start) - len(end) - len("X-Filler: "))
    head = (start + filler + end).encode()
    for i in range(0, len(head), 700):
        h.raw(head[i:i + 700])
        time.sleep(0.003)
    h.raw("body")


def keep_then_close(h, q):
    """A whole answer that promises to stay open, then the server hangs up anyway."""
    h.raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst")
    h.close_connection = True


def slow(h, q):
    """`bytes` in 1 KB pieces every `ms` milliseconds."""
    total = int(q.get("bytes", "100000"))
    pause = int(q.get("ms", "20")) / 1000.0
    h.raw("HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % total)
    sent = 0
    try:
        while sent < total:
            n = min(1024, total - sent)
            h.raw(b"s" * n)
            sent += n
            time.sleep(pause)
    except OSError:
        pass
    h.close_connection = True


CASES = {
    "empty": empty_200,
    "until-close": until_close,
    "stays-open": stays_open,
    "short-close": short_close,
    "short-stall": short_stall,
    "created": created,
    "redirect": redirect,
    "hops": hops,
    "status": status,
    "chunked": chunked,
    "chunked-cut": chunked_cut,
    "big-head": big_head,
    "keep-then-close": keep_then_close,
    "slow": slow,
}


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # Clients that hang up early are what several tests are about.
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--tls")
    parser.add_argument("--log")
    args = parser.parse_args()
    Handler.root = args.root
    Handler.log_file = args.log
    server = Server(("127.0.0.1", 0), Handler)
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
