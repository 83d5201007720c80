#!/ usr / bin / python3
"""A local SMTP relay for the mail tests, on 127.0.0.1 and a free port.

By default it behaves like a submission server: STARTTLS is required before anything else, then
AUTH (LOGIN and PLAIN) before MAIL. Options turn single behaviours off or on: no STARTTLS, no
AUTH at all, other certificates, a refused greeting, sender or recipient, and silence from the
start, after MAIL FROM
or after the message (which it keeps, but never confirms). Everything goes into the folder given
with --folder:
  certificates made with the openssl command (ca.pem is the authority the client should trust),
  "port"          the port, written once the server listens,
  "events.jsonl"  one JSON object per line: connections, the verbs of the client's commands with
                  whether TLS was up, the name the client greeted with, the AUTH mechanisms used
                  (never the credentials), and each whole message received ("message"), each with
                  the time it was seen ("at", in seconds of the system's monotonic clock),
  "mails/"        every accepted message as N.eml (raw) and N.json (parsed by the email module).
Stop it with SIGTERM.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import signal
import socket
import ssl
import subprocess
import time
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

VERBS = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "QUIT", "RSET", "NOOP"}


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_authority(folder, name):
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-keyout", f"{name}.key", "-out", f"{name}.pem", "-days", "2",
            "-subj", f"/CN={name}", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)


def make_server_certificate(folder, name, authority, names):
    (folder / f"{name}.ext").write_text(
        "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
        f"extendedKeyUsage=serverAuth\nsubjectAltName={names}\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", f"{name}.key", "-out", f"{name}.csr", "-subj", "/CN=localhost", cwd=folder)
    openssl("x509", "-req", "-in", f"{name}.csr", "-CA", f"{authority}.pem", "-CAkey",
            f"{authority}.key", "-CAcreateserial", "-out", f"{name}.pem", "-days", "2",
            "-extfile", f"{name}.ext", cwd=folder)


def make_certificates(folder):
    """The trusted test CA ("ca") with a server certificate for 127.0.0.1 and one for another
    host, and a rogue CA with a server certificate for 127.0.0.1."""
    make_authority(folder, "ca")
    make_server_certificate(folder, "trusted", "ca", "IP:127.0.0.1,DNS:localhost")
    make_server_certificate(folder, "other-host", "ca", "DNS:mail.elsewhere.example")
    make_authority(folder, "rogue-ca")
    make_server_certificate(folder, "foreign-ca", "rogue-ca", "IP:127.0.0.1,DNS:localhost")


class Recorder:
    def __init__(self, folder):
        self.events = open(folder / "events.jsonl", "a", encoding="utf-8")
        self.mails = folder / "mails"
        self.mails.mkdir(exist_ok=True)
        self.count = 0

    def event(self, **fields):
#The clock that the tests' std::chrono::steady_clock reads too.
        fields["at"] = time.clock_gettime(time.CLOCK_MONOTONIC)
        self.events.write(json.dumps(fields) + "\n")
        self.events.flush()

    def mail(self, envelope):
        self.count += 1
        raw = envelope.original_content
        (self.mails / f"{self.count}.eml").write_bytes(raw)
        message = email.message_from_bytes(raw, policy=email.policy.default)
        sender = message["From"].addresses[0]
        summary = {
            "envelopeFrom": envelope.mail_from,
            "envelopeTo": envelope.rcpt_tos,
            "fromName": sender.display_name,
            "fromAddress": sender.addr_spec,
            "to": str(message["To"]),
            "replyTo": str(message["Reply-To"]),
            "subject": str(message["Subject"]),
            "date": str(message["Date"]),
            "messageId": str(message["Message-ID"]),
            "contentType": message.get_content_type(),
            "charset": message.get_content_charset(),
            "body": message.get_content(),
            "rawLinesEndInCrLf": all(line.endswith(b"\r\n") for line in raw.splitlines(True)),
        }
#Written whole, then renamed, so a reader never sees half a summary.
        target = self.mails / f"{self.count}.json"
        target.with_suffix(".tmp").write_text(json.dumps(summary), encoding="utf-8")
        os.replace(target.with_suffix(".tmp"), target)


class RecordingSmtp(SMTP):
    """Notes what the client says, and whether TLS was up when it said it."""

    def __init__(self, recorder, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.recorder = recorder
        self.pending = b""

    def connection_made(self, transport):
        if self._original_transport is None:
            self.recorder.event(event="connect")
        super().connection_made(transport)

    def data_received(self, data):
        self.pending += data
        *lines, self.pending = self.pending.split(b"\r\n")
        for line in lines:
            words = line.split()
            verb = words[0].decode("ascii", "replace").upper() if words else ""
            if verb in VERBS:
                fields = {
    "event" : "command", "verb" : verb, "tls" : self._tls_protocol is not None}
                if verb in ("EHLO", "HELO") and len(words) > 1:
                    fields["argument"] = words[1].decode("ascii", "replace")
                if verb == "AUTH" and len(words) > 1:
                    fields["mechanism"] = words[1].decode("ascii", "replace").upper()
                self.recorder.event(**fields)
        super().data_received(data)


async def never():
    """What a relay that went silent answers."""
    await asyncio.Event().wait()


class Handler:
    def __init__(self, recorder, options):
        self.recorder = recorder
        self.options = options

    def refusal(self, verb, default):
        """The reply that refuses the command, or none when it is not refused."""
        if self.options.refuse != verb:
            return None
        return self.options.refusal or default

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        refused = self.refusal(
            "EHLO", f"504 5.5.2 <{hostname}>: Helo command rejected: need fully-qualified hostname")
        if refused:
            return [refused]
        session.host_name = hostname
        if self.options.no_auth:
            return [line for line in responses if not line[4:].startswith("AUTH")]
        return responses

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.options.silent_after == "MAIL":
            await never()
        refused = self.refusal(
            "MAIL", f"553 5.7.1 <{address}>: Sender address rejected: not owned by user "
            f"{self.options.account}")
        if refused:
            return refused
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        refused = self.refusal("RCPT", f"550 5.1.1 <{address}>: Recipient address rejected")
        if refused:
            return refused
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.extend(rcpt_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.recorder.event(event="message")
        self.recorder.mail(envelope)
        if self.options.silent_after == "DATA":
#Like a relay that stalls once it has queued the mail : it arrives, unconfirmed.
            await never()
        return "250 2.0.0 Message accepted for delivery"


def make_authenticator(recorder, account, password):
    def authenticate(server, session, envelope, mechanism, auth_data):
        success = auth_data.login == account.encode() and auth_data.password == password.encode()
        recorder.event(event="auth", mechanism=mechanism, success=success,
                       tls=server._tls_protocol is not None)
        return AuthResult(success=success, handled=False)
    return authenticate


def tls_context(folder, name):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(folder / f"{name}.pem", folder / f"{name}.key")
    return context


def smtp_factory(options, recorder):
    folder = options.folder
    mechanisms = {"LOGIN", "PLAIN"}
    excluded = sorted(mechanisms - set(options.mechanisms.split(",")))
    with_tls = not options.no_starttls
    return lambda: RecordingSmtp(
        recorder, Handler(recorder, options), hostname="localhost",
        tls_context=tls_context(folder, options.certificate) if with_tls else None,
        require_starttls=with_tls, auth_required=not options.no_auth, auth_require_tls=with_tls,
        auth_exclude_mechanism=excluded,
        authenticator=make_authenticator(recorder, options.account, options.password))


async def silent_connection(recorder, reader, writer):
    recorder.event(event="connect")
    await reader.read()
    writer.close()


async def serve(options):
    recorder = Recorder(options.folder)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    loop = asyncio.get_running_loop()
    if options.silent:
        server = await asyncio.start_server(
            lambda r, w: silent_connection(recorder, r, w), sock=listener)
    else:
        server = await loop.create_server(smtp_factory(options, recorder), sock=listener)
    stopped = loop.create_future()
    loop.add_signal_handler(signal.SIGTERM, stopped.set_result, None)
    port_file = options.folder / "port"
    port_file.with_suffix(".tmp").write_text(str(listener.getsockname()[1]))
    os.replace(port_file.with_suffix(".tmp"), port_file)
    await stopped
    server.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", type=Path, required=True)
    parser.add_argument("--account", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--mechanisms", default="LOGIN,PLAIN", help="AUTH mechanisms offered")
    parser.add_argument("--no-starttls", action="store_true", help="offer no STARTTLS at all")
    parser.add_argument("--certificate", choices=["trusted", "foreign-ca", "other-host"],
                        default="trusted", help="the certificate the server presents")
    parser.add_argument("--silent", action="store_true", help="accept connections, say nothing")
    parser.add_argument("--no-auth", action="store_true",
                        help="offer no AUTH and take mail without a login")
    parser.add_argument("--refuse", choices=["EHLO", "MAIL", "RCPT"],
                        help="refuse every such command")
    parser.add_argument("--refusal", help="the reply that refuses it, instead of Postfix's own")
    parser.add_argument("--silent-after", choices=["MAIL", "DATA"],
                        help="stop answering after MAIL FROM, or keep the message and never "
                        "answer its end")
    options = parser.parse_args()
#aiosmtpd reports failed handshakes and its own deprecations; the tests read the events.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    make_certificates(options.folder)
    asyncio.run(serve(options))


if __name__ == "__main__":
    main()
