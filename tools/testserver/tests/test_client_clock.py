"""The referee's clock on the clients' reported time: it follows the slowest reporter, forgets a
client whose link closed, and keeps the wall's time while nobody reports."""

import asyncio
import unittest

from protoserver.play.clock import ClientClock


class ClientClockTest(unittest.IsolatedAsyncioTestCase):
    async def test_follows_the_slowest_reporter(self):
        clock, fired = ClientClock(), []
        clock.call_later(1.0, fired.append, "phase")
        # (client, its reported ms, the clock's time after the report)
        steps = [(1, 5000, 0.0), (2, 90000, 0.0),     # first reports only set where each stands
                 (1, 5600, 0.0), (2, 90400, 0.4),     # the slower of the two moved 0.4 s
                 (2, 95000, 0.6), (1, 6200, 1.2)]     # one far ahead waits for the other
        for client, ms, expected in steps:
            clock.report(client, ms)
            self.assertAlmostEqual(clock.now(), expected, msg=(client, ms))
        self.assertEqual(fired, ["phase"])

    async def test_a_forgotten_client_no_longer_holds_it_back(self):
        clock = ClientClock()
        for client, ms in [(1, 0), (2, 0), (2, 3000), (1, 500)]:
            clock.report(client, ms)
        self.assertAlmostEqual(clock.now(), 0.5)
        clock.forget(1)
        self.assertAlmostEqual(clock.now(), 3.0)

    async def test_a_late_time_moves_nothing_and_a_failing_timer_stops_no_other(self):
        clock, fired = ClientClock(), []
        clock.call_later(0.1, lambda: 1 / 0)
        clock.call_later(0.2, fired.append, "after")
        with self.assertLogs(level="ERROR"):
            for ms in (1000, 900, 1300):
                clock.report(7, ms)
        self.assertAlmostEqual(clock.now(), 0.3)
        self.assertEqual(fired, ["after"])

    async def test_without_reports_it_keeps_the_walls_time(self):
        clock, fired = ClientClock(), asyncio.Event()
        clock.call_later(0.1, fired.set)
        await asyncio.wait_for(fired.wait(), 5)
        self.assertGreaterEqual(clock.now(), 0.1)


if __name__ == "__main__":
    unittest.main()
