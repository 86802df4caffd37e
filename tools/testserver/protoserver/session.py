"""A session: the signed-in user and the ordered delivery state in both directions. It outlives
the socket it was opened on, so a reconnecting client can renew it."""

import secrets
from typing import Optional

from .convlog import session_digest


class Session:
    def __init__(self, user: dict):
        self.id = secrets.token_hex(16)
        self.user = user
        self.link = None                  # the GameLink the session is attached to, if any
        self.send_next = 1                # id of the next numbered server message
        self.stored = {}                  # id -> (frame bytes, header, body) until acknowledged
        self.withheld = set()             # stored ids not written yet (the "gap" fault)
        self.recv_next = 1                # next client id to deliver
        self.held = {}                    # client id -> frame held back behind a gap
        self.delivered = 0                # client messages delivered in order
        self.resend_timer = None

    def next_id(self) -> int:
        number = self.send_next
        self.send_next += 1
        return number

    def missing_range(self) -> Optional[tuple]:
        """(from, to) of the client ids missing before the first held-back one."""
        if not self.held:
            return None
        return self.recv_next, min(self.held) - 1

    def close(self):
        if self.resend_timer:
            self.resend_timer.cancel()
            self.resend_timer = None
        self.link = None

    def describe(self) -> dict:
        return {"session": session_digest(self.id), "user": self.user.get("name"),
                "conn": self.link.conn_id if self.link else None,
                "sendNext": self.send_next, "unacknowledged": sorted(self.stored),
                "withheld": sorted(self.withheld), "recvNext": self.recv_next,
                "heldBack": sorted(self.held), "delivered": self.delivered}
