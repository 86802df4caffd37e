"""Timers of the referee: the event loop's in the running server, a virtual clock in tests."""

import asyncio
import heapq
import itertools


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
