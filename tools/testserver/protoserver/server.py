"""The listeners: the game ports, the game server's HTTP port, the coordinator and, when asked
for, a port of its own for the content host."""

import asyncio
import json
import os
from dataclasses import dataclass, field
from pathlib import Path
from typing import List, Optional

from . import httpd, market, news
from .control import Control
from .convlog import ConversationLog
from .faults import Faults
from .hub import Hub
from .link import GameLink
from .picker import PickerPages
from .world import World, safe_join


@dataclass
class Settings:
    host: str = "127.0.0.1"
    advertise_host: Optional[str] = None
    game_ports: List[int] = field(default_factory=lambda: [10137, 20137])
    http_port: int = 10080
    coordinator_port: int = 10180
    content_port: Optional[int] = None
    content_dirs: List[str] = field(default_factory=list)
    world_dir: Optional[str] = None
    log_file: Optional[str] = None
    ping_interval: float = 10.0
    resend_delay: float = 5.0
    content_version: str = "3.4.8.382"
    extra_servers: List[dict] = field(default_factory=list)
    faults: List[str] = field(default_factory=list)
    seed: Optional[int] = None
    phase_scale: float = 1.0        # every battle time limit is multiplied by this
    play_clock: object = None       # the referee's timers; None = the event loop's


class TestServer:
    def __init__(self, settings: Settings, world: World):
        self.settings = settings
        faults = Faults(settings.seed)
        for text in settings.faults:
            faults.parse(text)
        self.log = ConversationLog(settings.log_file)
        self.hub = Hub(world, faults, self.log, settings.content_version,
                       settings.ping_interval, settings.resend_delay,
                       play_clock=settings.play_clock, phase_scale=settings.phase_scale,
                       seed=settings.seed)
        self.world = world
        self.picker = PickerPages()
        self.control = Control(self)
        self.content_roots = [Path(folder) for folder in settings.content_dirs]
        self._game = []            # per game port: its asyncio server, or None while refused
        self._game_port = []       # per game port: the port number it listens on
        self._http = []
        self.http_port = self.coordinator_port = self.content_port = None

    # ---- start and stop

    async def start(self):
        s = self.settings
        self._game = [None] * len(s.game_ports)
        self._game_port = list(s.game_ports)
        await self.apply_refusals()
        self.http_port = await self._listen_http(s.http_port, self._game_http)
        self.hub.http_base = "http://%s:%d" % (s.advertise_host or s.host, self.http_port)
        self.coordinator_port = await self._listen_http(s.coordinator_port, self._coordinator_http)
        if s.content_port is not None:
            self.content_port = await self._listen_http(s.content_port, self._content_http)
        self.log.write("event", event="listening", ports=self.ports())

    async def _listen_http(self, port, handler) -> int:
        server = await httpd.serve(self.settings.host, port, handler)
        self._http.append(server)
        return server.sockets[0].getsockname()[1]

    async def stop(self):
        for server in self._game + self._http:
            if server:
                server.close()
        for link in list(self.hub.links.values()):
            link.drop("server stopping")
        self.log.close()

    async def apply_refusals(self):
        """Listens on every game port that is not refused, and stops listening on the others."""
        for index, server in enumerate(self._game):
            port = self._game_port[index]
            refused = port in self.hub.faults.refuse or self.settings.game_ports[index] in \
                self.hub.faults.refuse
            if refused and server:
                server.close()
                await server.wait_closed()
                self._game[index] = None
                self.log.write("event", event="refusing", port=port)
            elif not refused and server is None:
                server = await asyncio.start_server(self._make_game_handler(index),
                                                    self.settings.host, port, reuse_address=True)
                self._game[index] = server
                self._game_port[index] = server.sockets[0].getsockname()[1]

    def _make_game_handler(self, index: int):
        async def handle(reader, writer):
            port = self._game_port[index]
            link = GameLink(self.hub, reader, writer, port, self.hub.new_conn_id())
            self.hub.link_opened(link)
            await link.run()
        return handle

    def ports(self) -> dict:
        return {"game": list(self._game_port),
                "http": self.http_port, "coordinator": self.coordinator_port,
                "content": self.content_port, "host": self.settings.host}

    # ---- HTTP

    async def _game_http(self, request: httpd.Request) -> httpd.Response:
        if request.path.startswith("/control/"):
            return await self.control.handle(request)
        if request.path == "/status":
            return await self.picker.status_page(len(self.hub.sessions))
        if request.path.startswith(market.PAYMENT_PATH):
            status, page = market.payment_page(self.hub, request.path)
            return self._served(request, httpd.Response(status, "text/html; charset=utf-8", page.encode()))
        if request.path == news.FEED_PATH:
            return self._served(request, news.feed_response(self.hub, self.world.folder))
        file = self.world.http_file(request.path)
        if file is not None:
            return self._served(request, httpd.file_response(file))
        return await self._content_http(request)

    async def _content_http(self, request: httpd.Request) -> httpd.Response:
        # The first folder that holds the path serves it.
        file = None
        for root in self.content_roots:
            candidate = safe_join(root, request.path)
            if candidate is not None and candidate.is_file():
                file = candidate
                break
        if file is None:
            return self._served(request, httpd.not_found())
        return self._served(request, httpd.file_response(file))

    async def _coordinator_http(self, request: httpd.Request) -> httpd.Response:
        if request.path != "/servers.json":
            return self._served(request, httpd.not_found())
        host = self.settings.advertise_host or self.settings.host
        servers = [{"host": host, "name": "Test server", "ports": self.ports()["game"],
                    "httpPort": self.http_port}] + self.settings.extra_servers
        return self._served(request, self.picker.servers(servers))

    def _served(self, request, response: httpd.Response) -> httpd.Response:
        self.log.write("http", method=request.method, path=request.path, status=response.status,
                       bytes=len(response.body))
        return response


def write_ready_file(path: str, report: dict):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        json.dump(report, out)
        out.write("\n")
    os.replace(temporary, path)
