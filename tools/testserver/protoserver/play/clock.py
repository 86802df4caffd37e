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
    The referee then waits on the clients' own time, loaded machine or not. A client a test has
    started but that has not yet reported (its process still starting, or not yet signed in) is
    expected: until it reports, it counts as the slowest, so the others wait for it."""

    WALL_STEP = 0.05
    MAX_EXPECTED = 64

    def __init__(self):
        super().__init__()
        self._last = {}     # client -> the last time it reported, ms
        self._credit = {}   # client -> seconds it moved that the clock has not yet moved
        self._links = {}    # named client -> the link it last reported on
        self._wall = None
        self._ticker = None

    def call_later(self, delay: float, callback, *args):
        self._start_wall()
        return super().call_later(delay, callback, *args)

    def report(self, key, ms: float, link=None):
        """A client's time: key is its run's name, or its link when it has none."""
        self._start_wall()
        if link is not None and link != key:
            self._links[key] = link
        last = self._last.get(key)
        self._last[key] = ms if last is None else max(last, ms)
        if last is None:
            self._credit[key] = 0.0
            return
        self._credit[key] += max(0.0, (ms - last) / 1000)
        self._move()

    def expect(self, key) -> bool:
        """A client about to start: until it reports, the others wait for it."""
        if key not in self._credit and len(self._credit) >= self.MAX_EXPECTED:
            return False
        self._credit.setdefault(key, 0.0)
        return True

    def expected(self) -> int:
        return len(self._credit) - len(self._last)

    def lead_ms(self, key) -> float:
        """How far that client's time has run ahead of the slowest reporter's (0 for the slowest):
        a client told it may wait for the others, so that all share one time."""
        return self._credit.get(key, 0.0) * 1000

    def forget(self, key):
        self._last.pop(key, None)
        self._credit.pop(key, None)
        self._links.pop(key, None)
        self._move()

    def link_closed(self, link):
        """A client without a name is forgotten with its link; a named one is expected again, its
        time counted afresh from its next report, as its clock ran on alone meanwhile."""
        for key in [key for key, on in self._links.items() if on == link]:
            del self._links[key]
            self._last.pop(key, None)
            self._credit[key] = 0.0
        self.forget(link)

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
