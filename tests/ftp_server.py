# An FTP server with the troubles the upload must live with, for the tests.
# Usage: ftp_server.py PORT ROOT USER PASSWORD [--no-active] [--delay SECONDS]
#                      [--throttle BYTES_PER_SECOND] [--no-replace] [--read-only]
#   PORT 0 takes any free port; the port it listens on is printed as "port N"
#   --no-active  refuses PORT and EPRT, as servers behind NAT or a firewall do
#   --delay      answers every command that many seconds late
#   --throttle   reads uploaded data no faster than that
#   --no-replace renames nothing onto an existing file, as Windows servers do
#   --read-only  lets the user list and read, nothing more
# Needs pyftpdlib (Debian: python3-pyftpdlib).
import argparse
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("root")
    parser.add_argument("user")
    parser.add_argument("password")
    parser.add_argument("--no-active", action="store_true")
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--no-replace", action="store_true")
    parser.add_argument("--read-only", action="store_true")
    args = parser.parse_args()

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            if args.delay <= 0:
                return super().pre_process_command(line, cmd, arg)

            def late():
                if self.connected:
                    try:
                        FTPHandler.pre_process_command(self, line, cmd, arg)
                    except Exception:
                        pass
            # Late, without holding up the other connections.
            self.ioloop.call_later(args.delay, late)

        def ftp_RNTO(self, path):
            if args.no_replace and os.path.exists(path):
                self._rnfr = None
                self.respond("553 Cannot rename onto an existing file.")
                return
            return super().ftp_RNTO(path)

        def ftp_PORT(self, line):
            if args.no_active:
                self.respond("502 Active mode is refused here.")
                return
            return super().ftp_PORT(line)

        def ftp_EPRT(self, line):
            if args.no_active:
                self.respond("502 Active mode is refused here.")
                return
            return super().ftp_EPRT(line)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr" if args.read_only else "elradfmwMT")
    Handler.authorizer = authorizer
    if args.throttle > 0:
        class Throttled(ThrottledDTPHandler):
            read_limit = args.throttle
        Handler.dtp_handler = Throttled
    server = FTPServer(("127.0.0.1", args.port), Handler)
    print("port", server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
