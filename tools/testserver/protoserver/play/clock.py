"""Timers of the referee: the event loop's in the running server, a virtual clock in tests."""

import asyncio
import heapq
import itertools
import logging


class LoopClock:
    def now(self) -> float:
        return asyncio.get_running_loop().time()

    def call_later(self, delay: float, callback, *args):
        return asyncio.get_running_loop().call_later(max(0.0, delay), callback, *args)


class _Handle:
    def __init__(self):
        self.cancelled = False

    def cancel(self):
        self.cancelled = True


class VirtualClock:
    """Time moves only when a test advances it; due callbacks run in time order."""

    def __init__(self):
        self.time = 0.0
        self._queue = []
        self._order = itertools.count()

    def now(self) -> float:
        return self.time

    def call_later(self, delay: float, callback, *args):
        handle = _Handle()
        heapq.heappush(self._queue, (self.time + max(0.0, delay), next(self._order), handle,
                                     callback, args))
        return handle

    def advance(self, seconds: float):
        until = self.time + seconds
        while self._queue and self._queue[0][0] <= until:
            when, _order, handle, callback, args = heapq.heappop(self._queue)
            self.time = max(self.time, when)
            if not handle.cancelled:
                callback(*args)
        self.time = until

    def run_due(self):
        """Runs what is due now (zero-delay callbacks and what they schedule at once)."""
        self.advance(0.0)


class ClientClock(VirtualClock):
    """Time as the clients on virtual clocks report it ("test:clock"): it moves as far as the
    slowest reporting client has moved since it last moved, and with the wall while none reports.
    The referee then waits on the clients' own time, loaded machine or not."""

    WALL_STEP = 0.05

    def __init__(self):
        super().__init__()
        self._last = {}     # conn id -> the last time it reported, ms
        self._credit = {}   # conn id -> seconds it moved that the clock has not yet moved
        self._wall = None
        self._ticker = None

    def call_later(self, delay: float, callback, *args):
        self._start_wall()
        return super().call_later(delay, callback, *args)

    def report(self, conn_id, ms: float):
        self._start_wall()
        last = self._last.get(conn_id)
        self._last[conn_id] = ms if last is None else max(last, ms)
        if last is None:
            self._credit[conn_id] = 0.0
            return
        self._credit[conn_id] += max(0.0, (ms - last) / 1000)
        self._move()

    def lead_ms(self, conn_id) -> float:
        """How far that client's time has run ahead of the slowest reporter's (0 for the slowest):
        a client told it may wait for the others, so that all share one time."""
        return self._credit.get(conn_id, 0.0) * 1000

    def forget(self, conn_id):
        self._last.pop(conn_id, None)
        self._credit.pop(conn_id, None)
        self._move()

    def _move(self):
        if not self._credit:
            return
        step = min(self._credit.values())
        if step <= 0:
            return
        for conn_id in self._credit:
            self._credit[conn_id] -= step
        self.advance(step)

    def advance(self, seconds: float):
        # As the event loop would: a failing callback is told and the others still run.
        until = self.time + seconds
        while self._queue and self._queue[0][0] <= until:
            when, _order, handle, callback, args = heapq.heappop(self._queue)
            self.time = max(self.time, when)
            if not handle.cancelled:
                try:
                    callback(*args)
                except Exception:  # noqa: BLE001
                    logging.exception("referee timer")
        self.time = until

    def _start_wall(self):
        if self._ticker is None:
            loop = asyncio.get_running_loop()
            self._wall = loop.time()
            self._ticker = loop.call_later(self.WALL_STEP, self._wall_step)

    def _wall_step(self):
        loop = asyncio.get_running_loop()
        now = loop.time()
        if not self._last:
            self.advance(now - self._wall)
        self._wall = now
        self._ticker = loop.call_later(self.WALL_STEP, self._wall_step)
