"""Command line of the protocol test server."""

import argparse
import asyncio
import json
import os
import signal
import sys

from .faults import FaultError, NAMES
from .play.clock import ClientClock
from .server import Settings, TestServer, write_ready_file
from .world import World, default_world_dir


def parse_args(argv=None):
    """(Settings, ready file or None)."""
    parser = argparse.ArgumentParser(
        prog="testserver", description="Server side of the client's socket protocol, for tests.")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on")
    parser.add_argument("--advertise-host", help='host listed in "/servers.json" (default --host)')
    parser.add_argument("--game-ports", type=int, nargs="+", default=[10137, 20137],
                        help="socket ports, 0 = any free port")
    parser.add_argument("--http-port", type=int, default=10080, help="the game server's HTTP port")
    parser.add_argument("--coordinator-port", type=int, default=10180,
                        help='port that serves "/servers.json"')
    parser.add_argument("--content-port", type=int,
                        help="a port of the content host alone (content is on --http-port too)")
    parser.add_argument("--content-dir", dest="content_dirs", action="append", default=[],
                        help="folder served under the content paths; repeat it to serve several, first wins")
    parser.add_argument("--world", default=default_world_dir(), help="world folder of fixtures")
    parser.add_argument("--log", dest="log_file", help="conversation log file (JSON lines)")
    parser.add_argument("--ping-interval", type=float, default=10.0,
                        help="seconds between server pings, 0 = never")
    parser.add_argument("--resend-delay", type=float, default=5.0,
                        help='seconds before asking the client to "resend" a gap')
    parser.add_argument("--content-version", default="3.4.8.382",
                        help='version announced in "serverInfo"')
    parser.add_argument("--list-server", action="append", default=[], metavar="HOST[=NAME]",
                        help='a further entry of "/servers.json"')
    parser.add_argument("--fault", action="append", default=[], metavar="NAME[=VALUE]",
                        help="a fault from the start: " + ", ".join(NAMES))
    parser.add_argument("--seed", type=int, help="seed of the random faults")
    parser.add_argument("--phase-scale", type=float, default=1.0,
                        help="multiplies every battle time limit (0.01 for fast test battles)")
    parser.add_argument("--follow-client-clocks", action="store_true",
                        help='battle time limits pass on the time clients report ("test:clock")')
    parser.add_argument("--ready-file", help="file written with the ports once listening")
    args = parser.parse_args(argv)
    extra = []
    for text in args.list_server:
        host, _, name = text.partition("=")
        extra.append({"host": host, "name": name} if name else {"host": host})
    return Settings(host=args.host, advertise_host=args.advertise_host,
                    game_ports=args.game_ports, http_port=args.http_port,
                    coordinator_port=args.coordinator_port, content_port=args.content_port,
                    content_dirs=args.content_dirs, world_dir=args.world, log_file=args.log_file,
                    ping_interval=args.ping_interval, resend_delay=args.resend_delay,
                    content_version=args.content_version, extra_servers=extra,
                    faults=args.fault, seed=args.seed,
                    phase_scale=args.phase_scale,
                    play_clock=ClientClock() if args.follow_client_clocks else None), args.ready_file


async def run(settings: Settings, ready_file) -> None:
    server = TestServer(settings, World(settings.world_dir))
    await server.start()
    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for signum in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(signum, stop.set)
    report = {**server.ports(), "pid": os.getpid()}
    if ready_file:
        write_ready_file(ready_file, report)
    print("READY " + json.dumps(report), flush=True)
    await stop.wait()
    await server.stop()


def main(argv=None) -> int:
    try:
        settings, ready_file = parse_args(argv)
        asyncio.run(run(settings, ready_file))
    except (FaultError, ValueError, OSError) as error:
        print("testserver: %s" % error, file=sys.stderr)
        return 2
    return 0
