"""What every connection shares: sessions, the world, the faults and the log; the dispatch of the
client's frames and the numbered delivery of the server's messages."""

import asyncio
import collections
from typing import Optional

from . import auth, beast, chat, framing, remote_calls
from .tournament import calls as tournament
from .convlog import ConversationLog
from .faults import Faults
from .framing import Frame
from .play import wire
from .battle_drops import BattleDrops
from .gifts import Gifts
from .play.service import PlayService
from .session import Session
from .world import World

# Server-side handlers of the commands clients send, by routing name ("auth:login"); the handler
# modules of later features add theirs here.
COMMANDS = {**auth.COMMANDS, **wire.COMMANDS, **chat.COMMANDS, **beast.COMMANDS,
            **tournament.COMMANDS}


class Hub:
    def __init__(self, world: World, faults: Faults, log: ConversationLog,
                 content_version: str = "3.4.8.382", ping_interval: float = 10.0,
                 resend_delay: float = 5.0, play_clock=None, phase_scale: float = 1.0,
                 seed: Optional[int] = None):
        self.world, self.faults, self.log = world, faults, log
        self.content_version = content_version
        self.ping_interval, self.resend_delay = ping_interval, resend_delay
        self.sessions = {}                       # session id -> Session
        self.links = {}                          # conn id -> GameLink
        self.rpc_counts = collections.Counter()
        self.command_counts = collections.Counter()
        self.server_logs = []                    # "feedback:serverLog" messages
        self.anomalies = []                      # what the client did that the protocol forbids
        self.watchers = set()                    # asyncio events set whenever something changes
        self._next_conn = 1
        self._next_analytic_id = 7001
        self.play = PlayService(self, world.folder, play_clock, phase_scale, seed)
        self.chat = chat.ChatRelay(self)
        self.battle_drops = BattleDrops(self)
        self.gifts = Gifts(self)

    # ---- links

    def new_conn_id(self) -> int:
        number = self._next_conn
        self._next_conn += 1
        return number

    def changed(self):
        for event in self.watchers:
            event.set()

    def link_opened(self, link):
        self.links[link.conn_id] = link
        self.changed()

    def link_closed(self, link):
        self.links.pop(link.conn_id, None)
        closed = getattr(self.play.clock, "link_closed", None)
        if closed:
            closed(link.conn_id)
        if link.session and link.session.link is link:
            link.session.link = None
            self.play.link_closed(link.session.user)
            self.chat.disconnected(link.session.user)
        self.changed()

    def anomaly(self, link, what: str, **details):
        entry = {"conn": link.conn_id if link else None, "what": what, **details}
        self.anomalies.append(entry)
        self.log.write("anomaly", **entry)

    def next_analytic_id(self) -> int:
        number = self._next_analytic_id
        self._next_analytic_id += 1
        return number

    # ---- sessions

    def open_session(self, link, user: dict, extra: Optional[dict] = None) -> Session:
        """A new session on the link (replacing the one it had), "signIn" and the user record."""
        if link.session:
            self.end_session(link.session)
        session = Session(user)
        self.sessions[session.id] = session
        self.attach(session, link)
        body = {"sessionId": session.id, "countryCode": user.get("countryCode", ""),
                "newRegistrationUserId": 0}
        body.update(extra or {})
        link.write_plain({"type": "signIn"}, body)
        self.say(session, {}, {"type": "auth", "command": "receiveUserData",
                               "data": self.world.user_record(user)})
        self.chat.signed_in(user)
        return session

    def renew_session(self, session: Session, link):
        """"signIn" with the held id, then every unacknowledged message again."""
        self.attach(session, link)
        self.chat.reconnected(session.user)
        link.write_plain({"type": "signIn"}, {"sessionId": session.id,
                                              "countryCode": session.user.get("countryCode", ""),
                                              "newRegistrationUserId": 0})
        self.replay(session, sorted(session.stored))

    def attach(self, session: Session, link):
        old = session.link
        if old is not None and old is not link:
            old.session = None
            old.drop("session moved to connection %d" % link.conn_id)
        session.link = link
        link.session = session

    def end_session(self, session: Session):
        self.sessions.pop(session.id, None)
        self.chat.signed_out(session.user)
        if session.link and session.link.session is session:
            session.link.session = None
        session.close()

    def find_session(self, user_name: Optional[str] = None) -> Optional[Session]:
        """The session of a user, else the one opened last."""
        candidates = [s for s in self.sessions.values()
                      if user_name is None or s.user.get("name") == user_name]
        return candidates[-1] if candidates else None

    # ---- outgoing

    def say(self, session: Session, fields: dict, body):
        """A numbered message: stored until acknowledged, written while a link is attached."""
        number = session.next_id()
        data, header = framing.build_frame({**fields, "id": number}, body)
        session.stored[number] = (data, header, body)
        if session.link:
            session.link.write_numbered(number)
        else:
            self.log.write("event", event="stored", id=number, user=session.user.get("name"))

    def reply(self, link, fields: dict, body):
        """Numbered inside a session, plain outside one."""
        if link.session:
            self.say(link.session, fields, body)
        else:
            link.write_plain(fields, body)

    def replay(self, session: Session, numbers):
        link = session.link
        for number in numbers:
            if link and number in session.stored:
                link.write_numbered(number, replay=True)

    # ---- incoming

    def dispatch(self, link, frame: Frame):
        try:
            self._dispatch(link, frame)
        finally:
            self.changed()

    def _dispatch(self, link, frame: Frame):
        header = frame.header
        kind = header.get("type")
        if kind is not None:
            self._connection_command(link, kind, frame)
            return
        number = header.get("id")
        if isinstance(number, int) and not isinstance(number, bool) and number > 0:
            self._ordered(link, number, frame)
        else:
            self.deliver(link, frame)

    def _connection_command(self, link, kind: str, frame: Frame):
        body = frame.body if isinstance(frame.body, dict) else {}
        session = link.session
        if kind == "deviceInfo":
            link.device_info = body.get("deviceInfo")
            analytic_id = body.get("analyticId") or self.next_analytic_id()
            link.write_plain({"type": "serverInfo"},
                             {"version": self.content_version, "analyticId": analytic_id})
        elif kind == "renewSession":
            self._renew_requested(link, body.get("sessionId"))
        elif kind == "ack" and session:
            session.stored.pop(frame.header.get("id"), None)
            session.withheld.discard(frame.header.get("id"))
        elif kind == "resend" and session:
            first, last = frame.header.get("from", 0), frame.header.get("to", -1)
            self.replay(session, [n for n in sorted(session.stored) if first <= n <= last])
        elif kind in ("ack", "resend"):
            self.anomaly(link, '"%s" without a session on this connection' % kind)
        else:
            self.anomaly(link, "unknown connection command %r" % kind)

    def _renew_requested(self, link, session_id):
        session = self.sessions.get(session_id) if isinstance(session_id, str) else None
        mode = self.faults.renew
        if session is None or mode == "unknown":
            link.write_plain({"type": "signOut"}, {"reason": "unknown_session"})
            if session:
                self.end_session(session)
        elif mode == "new":
            self.end_session(session)
            self.open_session(link, session.user)
        else:
            self.renew_session(session, link)

    def _ordered(self, link, number: int, frame: Frame):
        session = link.session
        if session is None:
            self.anomaly(link, "numbered frame on a connection without a session; dropped",
                         id=number)
            return
        link.write_plain({"type": "ack", "id": number})
        if number < session.recv_next or number in session.held:
            self.log.write("event", conn=link.conn_id, event="duplicate", id=number)
            return
        if number > session.recv_next:
            session.held[number] = frame
            self._schedule_resend(session)
            return
        self._deliver_in_order(session, link, frame)
        while session.recv_next in session.held and link.session is session:
            self._deliver_in_order(session, link, session.held.pop(session.recv_next))

    def _deliver_in_order(self, session: Session, link, frame: Frame):
        session.recv_next += 1
        session.delivered += 1
        self.deliver(link, frame)

    def _schedule_resend(self, session: Session):
        if session.resend_timer is None:
            loop = asyncio.get_running_loop()
            session.resend_timer = loop.call_later(self.resend_delay, self._request_resend, session)

    def _request_resend(self, session: Session):
        session.resend_timer = None
        missing = session.missing_range()
        if missing and session.link:
            session.link.write_plain({"type": "resend", "from": missing[0], "to": missing[1]})
        if missing:
            self._schedule_resend(session)

    def deliver(self, link, frame: Frame):
        rpc_id = frame.header.get("rpcId")
        if rpc_id is not None:
            remote_calls.handle(self, link, rpc_id, frame)
        elif not frame.has_body:
            self.anomaly(link, "a message without a body")
        else:
            for body in frame.body if isinstance(frame.body, list) else [frame.body]:
                self.command(link, body)

    def command(self, link, body):
        """A command the client sends with "say": {type, command, data} or {action, data}."""
        if not isinstance(body, dict):
            self.anomaly(link, "a command that is not an object")
            return
        name = body.get("action") or "%s:%s" % (body.get("type"), body.get("command"))
        if "action" not in body and "command" not in body and ":" in str(body.get("type")):
            name = body["type"]             # a body that is only a routed type
        self.command_counts[name] += 1
        handler = COMMANDS.get(name)
        if handler is None:
            self.log.write("event", conn=link.conn_id, event="unhandled command", name=name)
            return
        handler(self, link, body)

    # ---- control

    def describe(self) -> dict:
        return {"connections": [link.describe() for link in self.links.values()],
                "sessions": [session.describe() for session in self.sessions.values()],
                "faults": self.faults.snapshot(), "rpcCounts": dict(self.rpc_counts),
                "commandCounts": dict(self.command_counts), "serverLogs": self.server_logs[-50:],
                "anomalies": self.anomalies[-50:], "anomalyCount": len(self.anomalies),
                "logSeq": self.log.last_seq, "play": self.play.describe(),
                "battleDrops": self.battle_drops.describe(), "gifts": self.gifts.describe(),
                "chat": self.chat.describe(), "tournament": tournament.engine(self).describe()}
