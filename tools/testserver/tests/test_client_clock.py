"""The referee's clock on the clients' reported time: it follows the slowest reporter, forgets a
client whose link closed, waits for a client a test expects, and keeps the wall's time while
nobody reports."""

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

    async def test_each_client_is_told_how_far_it_runs_ahead_of_the_slowest(self):
        clock = ClientClock()
        # (client, its reported ms, each client's lead after the report)
        steps = [(1, 0, (0, 0)), (2, 0, (0, 0)),
                 (1, 4000, (4000, 0)), (2, 1500, (2500, 0)),
                 (2, 6000, (0, 2000)), (1, 6000, (0, 0))]
        for client, ms, leads in steps:
            clock.report(client, ms)
            self.assertEqual((clock.lead_ms(1), clock.lead_ms(2)), leads, msg=(client, ms))
        clock.report(1, 9000)
        clock.forget(2)
        self.assertEqual(clock.lead_ms(1), 0, "alone, it waits on nobody")

    async def test_a_forgotten_client_no_longer_holds_it_back(self):
        clock = ClientClock()
        for client, ms in [(1, 0), (2, 0), (2, 3000), (1, 500)]:
            clock.report(client, ms)
        self.assertAlmostEqual(clock.now(), 0.5)
        clock.forget(1)
        self.assertAlmostEqual(clock.now(), 3.0)

    async def test_an_expected_client_holds_the_others_until_it_reports_and_once_done(self):
        clock = ClientClock()
        self.assertTrue(clock.expect("run:alice"))
        for ms in (0, 5000):
            clock.report("run:bob", ms)
        self.assertEqual((clock.now(), clock.lead_ms("run:bob")), (0.0, 5000), "alice not started")
        clock.report("run:alice", 100)
        clock.report("run:alice", 1100)
        self.assertAlmostEqual(clock.now(), 1.0)
        self.assertEqual(clock.lead_ms("run:bob"), 4000)
        clock.forget("run:alice")
        self.assertAlmostEqual(clock.now(), 5.0)
        self.assertEqual(clock.lead_ms("run:bob"), 0)

    async def test_a_named_client_whose_link_closed_is_waited_for_again(self):
        clock = ClientClock()
        for name, ms in [("run:alice", 0), ("run:bob", 0), ("run:alice", 1000), ("run:bob", 1000)]:
            clock.report(name, ms, link=7 if name == "run:alice" else 8)
        clock.report("run:alice", 2000, link=7)
        clock.link_closed(7)
        clock.report("run:bob", 5000, link=8)
        self.assertAlmostEqual(clock.now(), 1.0, msg="bob waits for alice to come back")
        clock.report("run:alice", 30000, link=9)   # her clock ran on while she was away
        clock.report("run:alice", 30500, link=9)
        self.assertAlmostEqual(clock.now(), 1.5)

    async def test_expected_clients_are_bounded(self):
        clock = ClientClock()
        self.assertTrue(all(clock.expect(n) for n in range(ClientClock.MAX_EXPECTED)))
        self.assertFalse(clock.expect("one too many"))
        self.assertTrue(clock.expect(0), "expecting one again is no new client")
        self.assertEqual(clock.expected(), ClientClock.MAX_EXPECTED)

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
