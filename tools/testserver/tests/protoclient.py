"""A small client of the socket protocol for the server's own tests: greeting, ordered delivery
with acknowledgements, held-back messages and resends, and session renewal after a reconnect."""

import asyncio
import contextlib
import json
import tempfile
from pathlib import Path

from protoserver import framing
from protoserver.framing import Frame, SystemCommand
from protoserver.server import Settings, TestServer
from protoserver.world import World, default_world_dir

TIMEOUT = 5.0

LOGIN_DATA = {"accessToken": "", "lang": "en", "analyticId": 0, "productId": "p" * 36,
              "platformCode": "android"}
DEVICE_INFO = {"os": "Linux", "screen": "1280x720", "dpi": 160, "cpu": "x86_64",
               "manufacturer": "test", "refer_url": "", "content_version": "3.4.8.382",
               "platform_code": "android", "port": 0, "host": "127.0.0.1"}


class Client:
    def __init__(self, port: int, hub=None, ack: bool = True):
        self.port, self.ack = port, ack
        self.session_id = ""
        self.send_next, self.stored = 1, {}
        self.recv_next, self.held = 1, {}
        self.delivered = []                # (header, body) of numbered messages, in order
        self.received = []                 # every item read, in order
        self.changed = asyncio.Event()
        self.connected = asyncio.Event()
        self.closed = asyncio.Event()
        self._writer = None
        if hub is not None:
            hub.watchers.add(self.changed)   # conditions on the server's state are seen too

    async def connect(self, greet: bool = True):
        self.connected.clear()
        self.closed.clear()
        if self._writer:
            self._writer.close()
        reader, self._writer = await asyncio.open_connection("127.0.0.1", self.port)
        self._task = asyncio.create_task(self._read(reader, framing.FrameReader()))
        if greet:
            self.write(framing.PING + framing.ECHO)
            self.send({"deviceInfo": DEVICE_INFO, "analyticId": 0}, {"type": "deviceInfo"})
            await self.wait(self.connected.is_set)

    async def close(self):
        if self._writer:
            self._writer.close()
            with contextlib.suppress(Exception):
                await self._task

    def write(self, data: bytes):
        if self._writer and not self._writer.is_closing():
            self._writer.write(data)

    def send(self, body, fields=None) -> bytes:
        data = framing.encode_frame(fields or {}, body)
        self.write(data)
        return data

    def say(self, body, fields=None):
        fields = dict(fields or {})
        if self.session_id:
            fields["id"] = self.send_next
            self.stored[self.send_next] = framing.encode_frame(fields, body)
            self.send_next += 1
        self.send(body, fields)

    def login(self, name: str, password: str):
        self.say({"type": "auth", "command": "login",
                  "data": {"name": name, "pass": password, **LOGIN_DATA}})

    async def wait(self, condition, timeout: float = TIMEOUT):
        async def until():
            while not condition():
                self.changed.clear()
                await self.changed.wait()
        await asyncio.wait_for(until(), timeout)

    async def wait_frame(self, predicate, timeout: float = TIMEOUT) -> Frame:
        seen = []

        def found():
            seen[:] = [item for item in self.received
                       if isinstance(item, Frame) and predicate(item)]
            return bool(seen)
        await self.wait(found, timeout)
        return seen[0]

    async def wait_typed(self, kind: str) -> Frame:
        return await self.wait_frame(lambda f: f.header.get("type") == kind)

    def frames(self, kind=None) -> list:
        return [item for item in self.received if isinstance(item, Frame)
                and (kind is None or item.header.get("type") == kind)]

    async def _read(self, reader, frame_reader):
        try:
            while True:
                data = await reader.read(65536)
                if not data:
                    break
                for item in frame_reader.feed(data):
                    self.received.append(item)
                    self._take(item)
                self.changed.set()
        except (ConnectionError, OSError):
            pass
        self.closed.set()
        self.changed.set()

    def _take(self, item):
        if isinstance(item, SystemCommand):
            if item.word == "echo" and not self.connected.is_set():
                self.connected.set()
                if self.session_id:
                    self.send({"sessionId": self.session_id}, {"type": "renewSession"})
            elif item.word == "ping":
                self.write(framing.PING)
            return
        if not isinstance(item, Frame):
            return
        kind, number = item.header.get("type"), item.header.get("id", 0)
        if kind == "ack":
            self.stored.pop(number, None)
        elif kind == "resend":
            for key in sorted(self.stored):
                if item.header["from"] <= key <= item.header["to"]:
                    self.write(self.stored[key])
        elif kind == "signIn":
            if item.body["sessionId"] == self.session_id:
                for key in sorted(self.stored):
                    self.write(self.stored[key])
            else:
                self.session_id = item.body["sessionId"]
                self.send_next, self.stored, self.recv_next, self.held = 1, {}, 1, {}
        elif kind == "signOut":
            self.session_id = ""
        elif kind is None and number > 0 and self.ack:
            self._ordered(number, item)

    def _ordered(self, number: int, frame: Frame):
        self.write(framing.encode_frame({"type": "ack", "id": number}))  # duplicates too
        if number < self.recv_next:
            return
        self.held[number] = frame
        while self.recv_next in self.held:
            held = self.held.pop(self.recv_next)
            self.delivered.append((held.header, held.body))
            self.recv_next += 1


@contextlib.asynccontextmanager
async def running_server(**overrides):
    """A server on free ports with the test world and a conversation log in a temporary folder."""
    with tempfile.TemporaryDirectory() as folder:
        settings = Settings(game_ports=[0, 0], http_port=0, coordinator_port=0,
                            world_dir=default_world_dir(), ping_interval=0, resend_delay=0.05,
                            log_file=str(Path(folder) / "conversation.jsonl"), seed=7)
        for key, value in overrides.items():
            setattr(settings, key, value)
        server = TestServer(settings, World(settings.world_dir))
        await server.start()
        try:
            yield server
        finally:
            await server.stop()


def read_log(server) -> list:
    return [json.loads(line) for line in Path(server.settings.log_file).read_text().splitlines()]
