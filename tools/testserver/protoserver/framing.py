"""Socket frames: a header array ["quavryn-json-1.1", {contentLength, ...}] then exactly
contentLength bytes of UTF-8 JSON; bare system commands such as -ping- travel between frames."""

import json
import re
from dataclasses import dataclass, field
from typing import Any, Optional, Tuple

PROTOCOL_TAG = "quavryn-json-1.1"
PING = b"-ping-"
ECHO = b"-echo-"
MAX_CONTENT_LENGTH = 16 * 1024 * 1024
MAX_HEADER_LENGTH = 4096
MAX_COMMAND_LENGTH = 64

NO_BODY = object()

_COMMAND = re.compile(rb"-([a-z0-9_]+)-")
_COMMAND_PREFIX = re.compile(rb"-[a-z0-9_]*\Z")
_TAG = re.compile(r"quavryn-json-[0-9]+\.[0-9]+\Z")


def encode_json(value: Any) -> bytes:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def build_frame(fields: Optional[dict] = None, body: Any = NO_BODY) -> Tuple[bytes, dict]:
    """The bytes of one frame and its header object. `body` NO_BODY gives a header-only frame
    with contentLength 0."""
    body_bytes = b"" if body is NO_BODY else encode_json(body)
    header = {"contentLength": len(body_bytes)}
    header.update(fields or {})
    header["contentLength"] = len(body_bytes)
    header_text = encode_json(header)
    if b"]" in header_text:
        raise ValueError("a frame header may not contain ']'")
    return b'["' + PROTOCOL_TAG.encode() + b'",' + header_text + b"]" + body_bytes, header


def encode_frame(fields: Optional[dict] = None, body: Any = NO_BODY) -> bytes:
    return build_frame(fields, body)[0]


@dataclass
class SystemCommand:
    word: str


@dataclass
class Frame:
    header: dict
    header_text: str
    body_bytes: bytes
    body: Any = None
    body_error: Optional[str] = None

    @property
    def has_body(self) -> bool:
        return bool(self.body_bytes) and self.body_error is None


@dataclass
class Junk:
    data: bytes


@dataclass
class ProtocolError:
    """The stream cannot be read further; the reader stops."""
    message: str
    data: bytes = field(default=b"")


class FrameReader:
    """Incremental reader: feed() the bytes as they arrive and get the complete items back.
    After a ProtocolError it yields nothing more."""

    def __init__(self, max_content_length: int = MAX_CONTENT_LENGTH,
                 max_header_length: int = MAX_HEADER_LENGTH):
        self._pending = bytearray()
        self._header: Optional[dict] = None
        self._header_text = ""
        self._remaining = 0
        self._body = bytearray()
        self._max_content = max_content_length
        self._max_header = max_header_length
        self.failed = False

    @property
    def between_frames(self) -> bool:
        return self._header is None

    @property
    def pending(self) -> bytes:
        return bytes(self._pending)

    def feed(self, data: bytes) -> list:
        if self.failed:
            return []
        self._pending += data
        items = []
        while self._pending and not self.failed:
            item = self._step()
            if item is None:
                break
            items.append(item)
        return items

    def _step(self):
        if self._header is not None:
            return self._take_body()
        first = self._pending[:1]
        if first == b"-":
            return self._take_command()
        if first == b"[":
            return self._take_header()
        return self._take_junk()

    def _take_command(self):
        match = _COMMAND.match(self._pending)
        if match and match.group(1) != b"json":
            word = match.group(1).decode("ascii")  # before the buffer the match refers to changes
            del self._pending[:match.end()]
            return SystemCommand(word)
        head = bytes(self._pending[:MAX_COMMAND_LENGTH])
        if not match and _COMMAND_PREFIX.match(head) and len(head) < MAX_COMMAND_LENGTH:
            return None  # may still become a command
        return self._junk_run(1)

    def _take_junk(self):
        return self._junk_run(0)

    def _junk_run(self, start: int):
        end = start
        while end < len(self._pending) and self._pending[end:end + 1] not in (b"-", b"["):
            end += 1
        end = max(end, 1)
        junk = bytes(self._pending[:end])
        del self._pending[:end]
        return Junk(junk)

    def _take_header(self):
        close = self._pending.find(b"]")
        if close < 0:
            if len(self._pending) > self._max_header:
                return self._fail("frame header not closed within %d bytes" % self._max_header)
            return None
        text_bytes = bytes(self._pending[:close + 1])
        try:
            text = text_bytes.decode("utf-8")
            parsed = json.loads(text)
        except (UnicodeDecodeError, ValueError) as error:
            return self._fail("unreadable frame header: %s" % error, text_bytes)
        if (not isinstance(parsed, list) or len(parsed) != 2 or not isinstance(parsed[0], str)
                or not _TAG.match(parsed[0]) or not isinstance(parsed[1], dict)):
            return self._fail("not a frame header", text_bytes)
        header = parsed[1]
        length = header.get("contentLength", 0)
        if isinstance(length, bool) or not isinstance(length, int):
            if isinstance(length, float) and length.is_integer():
                length = int(length)
            else:
                return self._fail("contentLength is not a whole number", text_bytes)
        if length < 0 or length > self._max_content:
            return self._fail("contentLength %d out of range" % length, text_bytes)
        del self._pending[:close + 1]
        self._header, self._header_text, self._remaining = header, text, length
        self._body = bytearray()
        if length == 0:
            return self._finish()
        return self._take_body()

    def _take_body(self):
        take = min(self._remaining, len(self._pending))
        self._body += self._pending[:take]
        del self._pending[:take]
        self._remaining -= take
        if self._remaining:
            return None
        return self._finish()

    def _finish(self):
        frame = Frame(self._header, self._header_text, bytes(self._body))
        self._header, self._header_text, self._body = None, "", bytearray()
        if frame.body_bytes:
            try:
                frame.body = json.loads(frame.body_bytes.decode("utf-8"))
            except (UnicodeDecodeError, ValueError) as error:
                frame.body_error = str(error)
        return frame

    def _fail(self, message: str, data: bytes = b""):
        self.failed = True
        return ProtocolError(message, data or bytes(self._pending[:200]))
