"""One game-port connection: reads the client's frames, writes the server's, and applies the
faults that act on the wire."""

import asyncio
import socket

from . import framing
from .framing import Frame, Junk, ProtocolError, SystemCommand

_CLOSE = object()


async def _sleep_on(clock, seconds: float):
    woken = asyncio.get_running_loop().create_future()
    timer = clock.call_later(seconds, lambda: woken.done() or woken.set_result(None))
    try:
        await woken
    finally:
        timer.cancel()


class GameLink:
    def __init__(self, hub, reader: asyncio.StreamReader, writer: asyncio.StreamWriter, port: int,
                 conn_id: int):
        self.hub, self.faults, self.log = hub, hub.faults, hub.log
        self.reader, self.writer = reader, writer
        self.port, self.conn_id = port, conn_id
        self.session = None
        self.device_info = None
        self.closing = False
        self.frames_in = 0
        self._queue: asyncio.Queue = asyncio.Queue()
        self._swap = None                  # id of a message held back to go out after the next one
        self._frame_reader = framing.FrameReader()
        sock = writer.get_extra_info("socket")
        if sock is not None:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        writer.transport.set_write_buffer_limits(high=0)  # drain() waits until the bytes are out

    # ---- running

    async def run(self):
        silent = self.faults.take_silent(self.port)
        self._event("open", peer=str(self.writer.get_extra_info("peername")), silent=silent)
        writing = None if silent else asyncio.create_task(self._write_loop())
        pinging = None if silent else asyncio.create_task(self._ping_loop())
        try:
            while not self.closing:
                data = await self.reader.read(65536)
                if not data:
                    break
                if not silent:
                    self._take(data)
        except (ConnectionError, OSError):
            pass
        finally:
            self.closing = True
            if pinging:
                pinging.cancel()
            if writing:
                # What was queued before a drop still goes out; a peer that reads nothing more
                # does not hold the link open.
                self._queue.put_nowait(_CLOSE)
                try:
                    await asyncio.wait_for(writing, 5.0)
                except asyncio.TimeoutError:
                    pass
            self.writer.close()
            self.hub.link_closed(self)
            self._event("closed")

    async def _write_loop(self):
        try:
            while True:
                item = await self._queue.get()
                if item is _CLOSE:
                    break
                piece = self.faults.split or len(item)
                for start in range(0, len(item), piece):
                    self.writer.write(item[start:start + piece])
                    await self.writer.drain()
        except (ConnectionError, OSError):
            pass
        self.closing = True
        self.writer.close()

    async def _ping_loop(self):
        # The pings keep to the referee's clock, which follows the clients' own in the runs: a
        # client whose clock races through idle frames gives up a link that went unpinged for its
        # keep-alive, and the wall's interval would let a loaded run's links lapse over and over.
        interval = self.hub.ping_interval
        if interval <= 0:
            return
        while not self.closing:
            await _sleep_on(self.hub.play.clock, interval)
            if not self.faults.no_ping and not self.closing:
                self.write_command(framing.PING)

    def drop(self, reason: str):
        """Closes the link once everything queued so far is written."""
        if not self.closing:
            self._event("drop", reason=reason)
            self.closing = True
            self._queue.put_nowait(_CLOSE)

    # ---- reading

    def _take(self, data: bytes):
        for item in self._frame_reader.feed(data):
            if self.closing:
                return
            if isinstance(item, SystemCommand):
                self.log.write(item.word if item.word in ("ping", "echo") else "command",
                               conn=self.conn_id, dir="in", word=item.word)
                if item.word == "echo":
                    self.write_command(framing.ECHO)
            elif isinstance(item, Junk):
                self.hub.anomaly(self, "junk between frames",
                                 data=item.data.decode("utf-8", "replace")[:200])
            elif isinstance(item, ProtocolError):
                self.hub.anomaly(self, "protocol error: " + item.message,
                                 data=item.data.decode("utf-8", "replace")[:200])
                self.drop("protocol error")
            else:
                self._take_frame(item)

    def _take_frame(self, frame: Frame):
        self.frames_in += 1
        entry = {"conn": self.conn_id, "dir": "in", "header": frame.header}
        if frame.body_error:
            entry["bodyError"] = frame.body_error
            entry["bodyText"] = frame.body_bytes.decode("utf-8", "replace")[:500]
        elif frame.body_bytes:
            entry["body"] = frame.body
        self.log.write("frame", **entry)
        if frame.body_error:
            self.hub.anomaly(self, "frame body is not JSON")
        number = _message_id(frame.header) if "type" not in frame.header else 0
        fresh = self.session is not None and number >= self.session.recv_next
        if fresh and self.faults.roll_drop():   # what the client sends again always gets through
            self.drop("drop-random before reading a numbered frame")
            return
        self.hub.dispatch(self, frame)

    # ---- writing

    def write_command(self, command: bytes):
        self.log.write(command.decode("ascii").strip("-"), conn=self.conn_id, dir="out")
        self._queue.put_nowait(command)

    def write_raw(self, data: bytes, note: str):
        """Bytes as they stand (junk, broken frames)."""
        self.log.write("raw", conn=self.conn_id, dir="out", note=note,
                       text=data.decode("utf-8", "replace")[:500])
        self._queue.put_nowait(data)

    def write_plain(self, fields: dict, body=framing.NO_BODY):
        """A frame that is never numbered: connection commands, and messages outside a session."""
        data, header = framing.build_frame(fields, body)
        self._log_frame(header, body)
        self._queue.put_nowait(data)

    def write_numbered(self, number: int, replay: bool = False):
        """Writes a stored session message, through the faults that act on numbered frames."""
        session = self.session
        entry = session.stored.get(number)
        if entry is None or self.closing:
            return
        if not replay and self.faults.take("gap"):
            session.withheld.add(number)
            self._event("fault", fault="gap", id=number)
            return
        session.withheld.discard(number)
        if not replay and self._swap is None and self.faults.take("reorder"):
            self._swap = number
            self._event("fault", fault="reorder", id=number)
            return
        self._write_entry(number, entry, "replay" if replay else None)
        if self._swap is not None and self._swap != number:
            held, self._swap = self._swap, None
            if held in session.stored:
                self._write_entry(held, session.stored[held], "late")
        elif self._swap == number:
            self._swap = None

    def _write_entry(self, number: int, entry, note=None):
        data, header, body = entry
        if self.faults.take("drop-mid-frame"):
            self._log_frame(header, body, note, cut=len(data) // 2)
            self._queue.put_nowait(data[:len(data) // 2])
            self.drop("drop-mid-frame")
            return
        if note is None and self.faults.roll_drop():   # replays always get through: no livelock
            cut = self.faults.random.randrange(len(data))
            self._log_frame(header, body, note, cut=cut)
            self._queue.put_nowait(data[:cut])
            self.drop("drop-random")
            return
        self._log_frame(header, body, note)
        self._queue.put_nowait(data)
        if note is None and self.faults.take("duplicate"):
            self._log_frame(header, body, "duplicate")
            self._queue.put_nowait(data)

    def _log_frame(self, header: dict, body, note=None, cut=None):
        entry = {"conn": self.conn_id, "dir": "out", "header": header}
        if body is not framing.NO_BODY:
            entry["body"] = body
        if note:
            entry["note"] = note
        if cut is not None:
            entry["cutAt"] = cut
        self.log.write("frame", **entry)

    def _event(self, what: str, **fields):
        self.log.write("event", conn=self.conn_id, port=self.port, event=what, **fields)

    def describe(self) -> dict:
        return {"conn": self.conn_id, "port": self.port, "user": (self.session.user.get("name")
                if self.session else None), "framesIn": self.frames_in,
                "deviceInfo": self.device_info}


def _message_id(header: dict) -> int:
    number = header.get("id")
    return number if isinstance(number, int) and not isinstance(number, bool) else 0
