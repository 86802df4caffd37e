#!/usr/bin/env python3
"""Plays battles between two scripted bots over real sockets and prints the results.

    python3 tools/testserver/botmatch.py --battles 20 --difficulty normal hard --parallel 4

Without --port a test server is started in this process on free loopback ports (with
--phase-scale); with --port the bots play on a server that is already running."""

import argparse
import asyncio
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from protoserver.play.bot import bot_battle  # noqa: E402
from protoserver.server import Settings, TestServer  # noqa: E402
from protoserver.world import World, default_world_dir  # noqa: E402


def parse_args(argv=None):
    parser = argparse.ArgumentParser(prog="botmatch", description=__doc__.splitlines()[0])
    parser.add_argument("--battles", type=int, default=10, help="battles to play")
    parser.add_argument("--difficulty", nargs=2, default=["normal", "normal"],
                        metavar=("FIRST", "SECOND"), help="each bot's level: easy, normal, hard")
    parser.add_argument("--parallel", type=int, default=1, help="battles at the same time")
    parser.add_argument("--seed", type=int, default=1, help="seed of the bots' choices")
    parser.add_argument("--port", type=int, help="game port of a running test server")
    parser.add_argument("--phase-scale", type=float, default=0.1,
                        help="time limits of the in-process server, scaled")
    parser.add_argument("--timeout", type=float, default=60.0,
                        help="seconds a bot waits for any one message")
    return parser.parse_args(argv)


async def play(args, port: int) -> dict:
    results, errors, durations = [], [], []
    queue = list(range(args.battles))

    async def worker():
        while queue:
            number = queue.pop(0)
            started = time.monotonic()
            try:
                results.append(await bot_battle(port, args.difficulty, args.seed + number,
                                                args.timeout))
                durations.append(time.monotonic() - started)
            except Exception as error:  # noqa: BLE001 - every failure is counted and shown
                errors.append("battle %d: %s: %s" % (number, type(error).__name__, error))
    await asyncio.gather(*(worker() for _ in range(max(1, args.parallel))))
    return summary(results, errors, durations)


def summary(results, errors, durations) -> dict:
    turnarounds = [t for r in results for t in r["turnarounds"]]
    return {"battles": len(results) + len(errors),
            "wins": [sum(1 for r in results if r["winner"] == side) for side in (0, 1)],
            "averageTurns": round(statistics.mean(r["turns"] for r in results), 2)
            if results else 0,
            "results": sorted({r["result"] for r in results}),
            "errors": errors,
            "averageSeconds": round(statistics.mean(durations), 3) if durations else 0,
            "longestSeconds": round(max(durations), 3) if durations else 0,
            "phaseTurnaroundMaxMs": round(1000 * max(turnarounds), 1) if turnarounds else 0,
            "phaseTurnaroundMeanMs": round(1000 * statistics.mean(turnarounds), 2)
            if turnarounds else 0}


async def run(args) -> dict:
    if args.port:
        return await play(args, args.port)
    settings = Settings(game_ports=[0], http_port=0, coordinator_port=0,
                        world_dir=default_world_dir(), ping_interval=0,
                        phase_scale=args.phase_scale, seed=args.seed)
    server = TestServer(settings, World(settings.world_dir))
    await server.start()
    try:
        report = await play(args, server.ports()["game"][0])
        finished = server.hub.play.finished
        report["refused"] = sum(entry["refused"] for entry in finished)
        report["mismatches"] = sum(entry["mismatches"] for entry in finished)
        return report
    finally:
        await server.stop()


def main(argv=None) -> int:
    args = parse_args(argv)
    report = asyncio.run(run(args))
    print("battles %(battles)d  wins %(wins)s  average turns %(averageTurns)s  "
          "results %(results)s" % report)
    print("seconds per battle: average %(averageSeconds)s, longest %(longestSeconds)s; "
          "phase turnaround: mean %(phaseTurnaroundMeanMs)s ms, longest "
          "%(phaseTurnaroundMaxMs)s ms" % report)
    if "refused" in report:
        print("moves refused %(refused)d, reported zones that differed %(mismatches)d" % report)
    for error in report["errors"]:
        print("error: " + error)
    return 1 if report["errors"] else 0


if __name__ == "__main__":
    sys.exit(main())
