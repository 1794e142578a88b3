# An FTP server that offers TLS (explicit, "AUTH TLS") for the upload tests.
# Usage: ftps_server.py PORT ROOT USER PASSWORD CERTFILE KEYFILE
# PORT 0 takes any free port; the port it listens on is printed as "port N".
# Needs pyftpdlib and pyOpenSSL (Debian: python3-pyftpdlib, python3-openssl).
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class DataHandler(TLS_DTPHandler):
    # libcurl starts TLS on a data connection before it sends the transfer
    # command; pyftpdlib would close a data channel that is readable that
    # early, so let the handshake run.
    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def main():
    port, root, user, password, certfile, keyfile = sys.argv[1:7]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    handler = TLS_FTPHandler
    handler.certfile = certfile
    handler.keyfile = keyfile
    handler.authorizer = authorizer
    handler.dtp_handler = DataHandler
    # TLS is offered, not forced: a client may still log in without it.
    handler.tls_control_required = False
    handler.tls_data_required = False
    server = FTPServer(("127.0.0.1", int(port)), handler)
    print("port", server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
