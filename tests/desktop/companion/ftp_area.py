# The score server's file area for tests: anonymous, read-only FTP on
# loopback. With a third argument N every download stops after N bytes,
# as a connection that breaks off.
import io
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, port = sys.argv[1], int(sys.argv[2])
cut = int(sys.argv[3]) if len(sys.argv) > 3 else -1


class CutFS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        if cut < 0 or "r" not in mode:
            return f
        data = f.read(cut)
        f.close()
        short = io.BytesIO(data)
        short.name = filename
        return short


authorizer = DummyAuthorizer()
authorizer.add_anonymous(root)
handler = FTPHandler
handler.authorizer = authorizer
handler.abstracted_fs = CutFS
handler.use_sendfile = False
server = FTPServer(("127.0.0.1", port), handler)
server.serve_forever(timeout=0.2)
