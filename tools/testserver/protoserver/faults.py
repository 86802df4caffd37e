"""Fault injection settings shared by every connection; set from the command line and changed
through the control channel while the server runs."""

import random
from typing import Optional

# Faults that happen to the next N numbered server messages, then switch themselves off.
COUNTED = ("gap", "reorder", "duplicate", "drop-mid-frame")
RENEW_MODES = ("same", "new", "unknown")
DEFAULT_DENY_CODE = "server_message_wrong_pass"

# What the next log-in or registration gets in place of its answer (the "auth-error" fault): one
# of the log-in service's error pushes, or nothing at all.
AUTH_ERRORS = ("handleDbError", "handleServerError", "registrationFail", "none")

NAMES = ("refuse", "silent", "no-ping", "split", "drop-random", "deny-login", "renew", "unanswered",
         "auth-error", "refuse-call", "late-answer") + COUNTED
DEFAULT_REFUSAL_CODE = "test_failure"


class FaultError(ValueError):
    pass


def _ports(value: Optional[str]) -> set:
    try:
        return {int(part) for part in str(value).split(",") if part.strip()}
    except ValueError as error:
        raise FaultError("a list of port numbers is expected: %r" % value) from error


def parse_late(value: Optional[str]):
    """ACTION,MS of a late answer."""
    action, _, delay = (value or "").partition(",")
    try:
        milliseconds = int(delay)
    except ValueError as error:
        raise FaultError("late-answer takes ACTION,MS") from error
    if not action or milliseconds < 0:
        raise FaultError("late-answer takes ACTION,MS")
    return action, milliseconds


class Faults:
    def __init__(self, seed: Optional[int] = None):
        self.random = random.Random(seed)
        self.clear()

    def clear(self):
        self.refuse = set()          # game ports that are not listening
        self.silent = set()          # game ports whose connections hear nothing; 0 = every port
        self.silent_count = None     # None = every connection while set
        self.no_ping = False
        self.split = 0               # write in pieces of this many bytes; 0 = whole writes
        self.drop_random = 0.0       # chance of dropping the link at each numbered frame
        self.deny_login: Optional[str] = None
        self.deny_count: Optional[int] = None   # None = every log-in while deny_login is set
        self.renew = "same"
        self.unanswered = {}         # remote call action -> calls left unanswered; None = every one
        self.refused = {}            # remote call action -> the error code its next calls get
        self.late = {}               # remote call action -> [milliseconds, calls left] answered late
        self.counted = {name: 0 for name in COUNTED}
        self.auth_error: Optional[str] = None

    def set(self, name: str, value: Optional[str] = None, count: Optional[int] = None):
        if name == "refuse":
            self.refuse = _ports(value)
        elif name == "silent":
            self.silent = _ports(value) if value not in (None, "", "all") else {0}
            self.silent_count = count
        elif name == "no-ping":
            self.no_ping = value not in ("0", "false", "off")
        elif name == "split":
            self.split = int(value) if value not in (None, "") else 1
        elif name == "drop-random":
            probability = float(value if value not in (None, "") else 0.05)
            if not 0.0 <= probability < 1.0:
                raise FaultError("drop-random takes a probability from 0 up to 1")
            self.drop_random = probability
        elif name == "deny-login":
            self.deny_login = value or DEFAULT_DENY_CODE
            self.deny_count = count
        elif name == "renew":
            if value not in RENEW_MODES:
                raise FaultError("renew takes one of %s" % ", ".join(RENEW_MODES))
            self.renew = value
        elif name == "unanswered":
            # ACTION or ACTION,N: the next N calls of ACTION get no answer (every one without N).
            action, _, times = (value or "").partition(",")
            if not action:
                raise FaultError("unanswered takes a remote call action, such as card:getAllFrames")
            try:
                left = count if count is not None else (int(times) if times else None)
            except ValueError as error:
                raise FaultError("unanswered takes ACTION or ACTION,N") from error
            self.unanswered[action] = left
        elif name == "refuse-call":
            # ACTION or ACTION,CODE: every later call of ACTION is refused with CODE until unset.
            action, _, code = (value or "").partition(",")
            if not action:
                raise FaultError("refuse-call takes a remote call action, such as profile:updateNotifications")
            self.refused[action] = code or DEFAULT_REFUSAL_CODE
        elif name == "late-answer":
            # ACTION,MS: the next call of ACTION (the next N with count) is answered MS ms late,
            # with what the server held when the call came.
            action, milliseconds = parse_late(value)
            self.late[action] = [milliseconds, count if count is not None else 1]
        elif name == "auth-error":
            if value not in AUTH_ERRORS:
                raise FaultError("auth-error takes one of %s" % ", ".join(AUTH_ERRORS))
            self.auth_error = value
        elif name in COUNTED:
            self.counted[name] = count if count is not None else int(value or 1)
        else:
            raise FaultError("unknown fault %r; known: %s" % (name, ", ".join(NAMES)))

    def unset(self, name: str):
        defaults = Faults()
        if name == "deny-login":
            self.deny_login, self.deny_count = None, None
        elif name == "silent":
            self.silent, self.silent_count = set(), None
        elif name == "unanswered":
            self.unanswered = {}
        elif name == "refuse-call":
            self.refused = {}
        elif name == "late-answer":
            self.late = {}
        elif name in COUNTED:
            self.counted[name] = 0
        elif name in NAMES:
            attribute = name.replace("-", "_")
            setattr(self, attribute, getattr(defaults, attribute))
        else:
            raise FaultError("unknown fault %r" % name)

    def parse(self, text: str):
        """A command-line fault: NAME or NAME=VALUE."""
        name, _, value = text.partition("=")
        self.set(name.strip(), value.strip() or None)

    def take(self, name: str) -> bool:
        """Uses up one occurrence of a counted fault."""
        if self.counted.get(name, 0) > 0:
            self.counted[name] -= 1
            return True
        return False

    def take_unanswered(self, action) -> bool:
        """Whether this call of the action goes unanswered."""
        if action not in self.unanswered:
            return False
        left = self.unanswered[action]
        if left is not None:
            if left <= 1:
                del self.unanswered[action]
            else:
                self.unanswered[action] = left - 1
        return True

    def hold_one_more(self, action: str, milliseconds: int):
        """One more call of the action is answered late (a battle drop arms its own)."""
        entry = self.late.setdefault(action, [milliseconds, 0])
        entry[0] = milliseconds
        entry[1] += 1

    def take_late(self, action) -> Optional[float]:
        """The delay in seconds of this call's answer, or None for an answer at once."""
        entry = self.late.get(action)
        if entry is None:
            return None
        entry[1] -= 1
        if entry[1] <= 0:
            del self.late[action]
        return entry[0] / 1000.0

    def refusal(self, action) -> Optional[str]:
        """The error code a call of the action is refused with, when it is to be refused."""
        return self.refused.get(action)

    def take_denial(self) -> Optional[str]:
        if self.deny_login is None:
            return None
        code = self.deny_login
        if self.deny_count is not None:
            self.deny_count -= 1
            if self.deny_count <= 0:
                self.deny_login, self.deny_count = None, None
        return code

    def take_auth_error(self) -> Optional[str]:
        """The one log-in or registration that fails as set, then the fault is off."""
        failure, self.auth_error = self.auth_error, None
        return failure

    def take_silent(self, port: int) -> bool:
        """Whether a connection accepted now on this port stays silent."""
        if not (0 in self.silent or port in self.silent):
            return False
        if self.silent_count is not None:
            self.silent_count -= 1
            if self.silent_count <= 0:
                self.silent, self.silent_count = set(), None
        return True

    def roll_drop(self) -> bool:
        return self.drop_random > 0 and self.random.random() < self.drop_random

    def snapshot(self) -> dict:
        return {"refuse": sorted(self.refuse), "silent": sorted(self.silent),
                "silent-count": self.silent_count, "no-ping": self.no_ping, "split": self.split, "drop-random": self.drop_random,
                "deny-login": self.deny_login, "deny-count": self.deny_count,
                "renew": self.renew, "unanswered": dict(self.unanswered),
                "auth-error": self.auth_error, "refuse-call": dict(self.refused),
                "late-answer": {action: list(entry) for action, entry in self.late.items()}, **self.counted}
