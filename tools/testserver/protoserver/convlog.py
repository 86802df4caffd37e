"""The conversation log: one JSON line per frame, system command or server event, with secrets
replaced so that the log can be read and kept."""

import collections
import hashlib
import json
import time
from typing import Any, Optional

# Values never written: passwords and tokens become "***"; session ids become a short digest so
# that a renewal with the same id can still be told from a new session.
HIDDEN_KEYS = {"pass", "confirmPass", "guestPass", "password", "accessToken"}
DIGEST_KEYS = {"sessionId"}


def session_digest(session_id: str) -> str:
    return "sid:" + hashlib.sha256(session_id.encode("utf-8")).hexdigest()[:10]


def redact(value: Any) -> Any:
    if isinstance(value, dict):
        out = {}
        for key, item in value.items():
            if key in HIDDEN_KEYS and item not in (None, ""):
                out[key] = "***"
            elif key in DIGEST_KEYS and isinstance(item, str) and item:
                out[key] = session_digest(item)
            else:
                out[key] = redact(item)
        return out
    if isinstance(value, list):
        return [redact(item) for item in value]
    return value


class ConversationLog:
    """Writes to a file when one is named and keeps the latest entries for the control channel."""

    def __init__(self, path: Optional[str] = None, keep: int = 20000):
        self._file = open(path, "w", encoding="utf-8") if path else None
        self._recent = collections.deque(maxlen=keep)
        self._seq = 0
        self._started = time.monotonic()

    def write(self, kind: str, **fields) -> dict:
        self._seq += 1
        entry = {"seq": self._seq, "t": round(time.monotonic() - self._started, 4), "kind": kind}
        entry.update(redact(fields))
        self._recent.append(entry)
        if self._file:
            self._file.write(json.dumps(entry, ensure_ascii=False) + "\n")
            self._file.flush()
        return entry

    def since(self, seq: int) -> list:
        return [entry for entry in self._recent if entry["seq"] > seq]

    @property
    def last_seq(self) -> int:
        return self._seq

    def close(self):
        if self._file:
            self._file.close()
            self._file = None
