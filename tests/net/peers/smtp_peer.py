#!/usr/bin/python3
"""A mail server for the mail client's tests, on 127.0.0.1 and a port the system picks.

Usage: smtp_peer.py --folder DIR [--tls CERT_AND_KEY_PEM] [--user U --password P]
                    [--refuse-rcpt ADDRESS]

With --tls the server offers STARTTLS and takes a login only after it; without it the
server speaks plain SMTP and offers AUTH in the clear. Each accepted message is written
to DIR as <n>.eml: the envelope sender and recipients on the first two lines, then the
message exactly as it came over the wire after the dot-unstuffing. The first line printed
is "PORT <n>"; the server stops when its standard input closes.
"""
import argparse
import asyncio
import os
import ssl
import sys
import logging
import warnings

# The library warns about the plain server the tests ask for on purpose.
warnings.simplefilter("ignore")
logging.disable(logging.CRITICAL)

try:
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
except ImportError:
    print("python3-aiosmtpd is missing", flush=True)
    sys.exit(77)


class Handler:
    def __init__(self, folder, refused):
        self.folder = folder
        self.refused = refused
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == self.refused:
            return "550 no such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        path = os.path.join(self.folder, "%d.eml" % self.count)
        with open(path, "wb") as f:
            f.write(("FROM %s\n" % envelope.mail_from).encode())
            f.write(("TO %s\n" % ",".join(envelope.rcpt_tos)).encode())
            f.write(envelope.original_content or envelope.content)
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--tls")
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--refuse-rcpt", default="")
    args = parser.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        return AuthResult(success=ok)

    context = None
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls)
    handler = Handler(args.folder, args.refuse_rcpt)

    def factory():
        return SMTP(handler, hostname="peer.test", tls_context=context, require_starttls=context is not None,
                    authenticator=authenticator if args.user else None,
                    auth_require_tls=context is not None, auth_required=bool(args.user))

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=0))
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)

    stop = asyncio.Event()
    loop.add_reader(sys.stdin.fileno(), lambda: stop.set() if not os.read(sys.stdin.fileno(), 4096) else None)
    loop.run_until_complete(stop.wait())
    server.close()
    loop.run_until_complete(server.wait_closed())


if __name__ == "__main__":
    main()
