"""The control channel: /control/... on the HTTP port, for tests that steer the server while
it runs. Every answer is JSON; a bad request answers 400 with {"error": ...}."""

import json
from . import beast, campaign, feedback, framing, gifts, market, news, remote_calls, tips
from .faults import FaultError
from .hero_control import hero_route
from .market_store import gamble_route
from .tournament import calls as tournament
from .httpd import Request, Response, json_response

# Broken things the server can write at once (/control/send?what=...).
SENDABLE = {
    "junk": b"this is no frame at all, only letters",
    "junk-hyphen": b"junk-with-a-hyphen",
    "unknown-command": b"-pong-",
    "json-command": b"-json-",
    "malformed-body": b'["quavryn-json-1.1",{"contentLength":9}]{"broken"',
    "malformed-header": b'["quavryn-json-1.1",{"contentLength":}]',
    "negative-length": b'["quavryn-json-1.1",{"contentLength":-5}]',
    "fraction-length": b'["quavryn-json-1.1",{"contentLength":2.5}]',
    "huge-length": b'["quavryn-json-1.1",{"contentLength":99999999999}]',
    "unclosed-header": b'["quavryn-json-1.1",{"contentLength":0,"type":"' + b"x" * 300,
    "unknown-type": framing.encode_frame({"type": "noSuchCommand"}),
    "ping": framing.PING,
    "echo": framing.ECHO,
}


MAX_STARTING_HP = 10000


class BadRequest(Exception):
    pass


class Control:
    def __init__(self, server):
        self.server = server
        self.hub = server.hub
        self.routes = {
            "state": self.state, "fault": self.fault, "clear": self.clear, "push": self.push,
            "drop": self.drop, "drop-in-battle": self.drop_in_battle, "send": self.send, "renew": self.renew,
            "new-session": self.new_session, "sign-out": self.sign_out, "log": self.log,
            "servers": server.picker.control_servers, "status": server.picker.control_status,
            "news": self.news, "feedback": self.feedback, "mail-unverified": self.mail_unverified,
            "hero": hero_route(self.hub),
            "close-tips": self.close_tips,
            "gamble": gamble_route(self.hub),
            "payment": market.payment_route(self.hub),
            "beast": self.beast,
            "battle-health": self.battle_health,
            "battle-ai": self.battle_ai,
            "clock": self.clock,
            "gift": self.gift,
            "tournament": tournament.control(self.hub),
        }

    async def handle(self, request: Request) -> Response:
        route = self.routes.get(request.path[len("/control/"):])
        if route is None:
            return json_response({"error": "unknown control path", "paths": sorted(self.routes)},
                                 404)
        try:
            result = await route(request.query)
        except (BadRequest, FaultError, ValueError) as error:
            return json_response({"error": str(error)}, 400)
        self.hub.log.write("control", path=request.path, query=request.query)
        return json_response(result if result is not None else {"ok": True})

    # ---- reading

    async def state(self, query):
        return {**self.hub.describe(), "ports": self.server.ports(), "market": market.describe(self.hub),
                "campaign": campaign.describe(self.hub), "closedTips": tips.describe(self.hub)}

    async def feedback(self, query):
        return feedback.describe(self.hub)

    async def news(self, query):
        return news.choose(self.hub, query)

    async def mail_unverified(self, query):
        user = self.hub.world.find_user(query.get("user", ""))
        if user is None:
            raise BadRequest("no such user")
        user["mail_valid"] = 0
        return {"ok": True}

    async def close_tips(self, query):
        """Tips a player has closed before the run, so that a script meets none of them; without a
        user, every player's, including those who register later."""
        codes = [code for code in _required(query, "codes").split(",") if code]
        if not query.get("user"):
            return {"closed": tips.close_for_everyone(self.hub, codes)}
        return {"closed": tips.close(self.hub, query["user"], codes)}

    async def log(self, query):
        return {"entries": self.hub.log.since(int(query.get("since", 0)))}

    # ---- faults

    async def fault(self, query):
        name = _required(query, "name")
        if query.get("off") in ("1", "true"):
            self.hub.faults.unset(name)
        else:
            count = int(query["count"]) if query.get("count") else None
            self.hub.faults.set(name, query.get("value") or None, count)
        await self.server.apply_refusals()
        return {"faults": self.hub.faults.snapshot()}

    async def clear(self, query):
        self.hub.faults.clear()
        await self.server.apply_refusals()
        return {"faults": self.hub.faults.snapshot()}

    # ---- acting now

    async def push(self, query):
        session = self._session(query)
        count = int(query.get("count", 1))
        action = query.get("action", "test:numbered")
        first = int(query.get("first", 1))
        given = _json_object(query["data"]) if "data" in query else None
        for number in range(first, first + count):
            data = given if given is not None else {"n": number, "count": count}
            if "command" in query:
                # A service's own push, such as command=remindToRegister of type play.
                body = {"type": query.get("type", "play"), "command": query["command"]}
                if given is not None:
                    body["data"] = given
                self.hub.say(session, {}, body)
            else:
                self.hub.say(session, {}, {"action": action, "data": data})
        return {"pushed": count, "lastId": session.send_next - 1}

    async def beast(self, query):
        """The beast's health now (?hp=), how long its deaths last (?deadSeconds=), how often a bot
        strikes (?hitSeconds=); its status."""
        event = beast.of(self.hub)
        event.set(hp=query.get("hp"), dead_seconds=query.get("deadSeconds"),
                  hit_seconds=query.get("hitSeconds"))
        return event.status()

    async def battle_health(self, query):
        """Every battle started from now on gives each side at most ?hp= hit points (?off=1 ends
        it): the same referee in fewer turns."""
        play = self.hub.play
        if query.get("off") in ("1", "true"):
            play.starting_hp = None
        else:
            play.starting_hp = _bounded_int(_required(query, "hp"), "hp", 1, MAX_STARTING_HP)
        return {"startingHp": play.starting_hp}

    async def battle_ai(self, query):
        """?idle=1: every seat the computer plays in a battle started from now on draws as usual
        and lays no card, so a scripted player's cards meet none; ?idle=0 ends it."""
        idle = query.get("idle")
        if idle not in ("0", "1"):
            raise BadRequest("idle is 0 or 1")
        self.hub.play.idle_ai = idle == "1"
        return {"idleAi": self.hub.play.idle_ai}

    async def clock(self, query):
        """?expect=NAME: a client about to start under that name (--clock-name); until it reports
        its time, the other clients wait for it. ?done=NAME: that run has ended."""
        clock = self.hub.play.clock
        if not hasattr(clock, "expect"):
            raise BadRequest("the server does not follow client clocks")
        for action in ("expect", "done"):
            if action in query:
                key = remote_calls.clock_key(query[action])
                if key is None:
                    raise BadRequest(action + " takes a run name of 1 to %d characters"
                                     % remote_calls.MAX_CLOCK_NAME)
                if action == "done":
                    clock.forget(key)
                elif not clock.expect(key):
                    raise BadRequest("too many clients expected")
                return {"expected": clock.expected()}
        raise BadRequest("expect or done is required")

    async def gift(self, query):
        """?user=&amount=[&kind=gold|credits][&after=ACTION]: the reward notice pushed to the
        player now, or once its next call of ACTION is answered."""
        name = _required(query, "user")
        kind = query.get("kind") or "gold"
        if kind not in gifts.KINDS:
            raise BadRequest("kind is one of " + ", ".join(gifts.KINDS))
        amount = _bounded_int(_required(query, "amount"), "amount", 1, gifts.MAX_AMOUNT)
        if query.get("after"):
            if self.hub.world.find_user(name) is None:
                raise BadRequest("no such user")
            self.hub.gifts.arm(name, kind, amount, query["after"])
        else:
            self.hub.gifts.give(self._session(query), kind, amount)
        return self.hub.gifts.describe()

    async def drop(self, query):
        links = self._links(query)
        if query.get("mode") == "mid":
            for link in links:
                data = framing.encode_frame({}, {"action": "test:cut", "data": {"n": 0}})
                link.write_raw(data[:len(data) // 2], "half a frame")
                link.drop("control drop mid-frame")
        else:
            for link in links:
                link.drop("control drop")
        return {"dropped": [link.conn_id for link in links]}

    async def drop_in_battle(self, query):
        user = _required(query, "user")
        self.hub.battle_drops.arm(user, int(_required(query, "turn")), _required(query, "phase"),
                                  int(query.get("silent", 0)), query.get("late"))
        return self.hub.battle_drops.describe()

    async def send(self, query):
        what = _required(query, "what")
        data = SENDABLE.get(what)
        if data is None:
            raise BadRequest("what is one of " + ", ".join(sorted(SENDABLE)))
        links = self._links(query)
        for link in links:
            link.write_raw(data, what)
        return {"sent": [link.conn_id for link in links]}

    async def renew(self, query):
        session = self._attached_session(query)
        self.hub.renew_session(session, session.link)
        return {"renewed": session.describe()}

    async def new_session(self, query):
        session = self._attached_session(query)
        link = session.link
        replacement = self.hub.open_session(link, session.user)
        return {"opened": replacement.describe()}

    async def sign_out(self, query):
        session = self._session(query)
        link = session.link
        self.hub.end_session(session)
        if link:
            link.write_plain({"type": "signOut"}, {})
        return None

    # ---- targets

    def _session(self, query):
        session = self.hub.find_session(query.get("user"))
        if session is None:
            raise BadRequest("no session of user %s" % query["user"] if "user" in query
                             else "no session")
        return session

    def _attached_session(self, query):
        session = self._session(query)
        if session.link is None:
            raise BadRequest("the session has no connection now")
        return session

    def _links(self, query):
        if "conn" in query:
            link = self.hub.links.get(int(query["conn"]))
            if link is None:
                raise BadRequest("no connection %s" % query["conn"])
            return [link]
        return list(self.hub.links.values())


def _json_object(text):
    try:
        value = json.loads(text)
    except ValueError:
        value = None
    if not isinstance(value, dict):
        raise BadRequest("data is a JSON object")
    return value


def _bounded_int(text, key, low, high):
    try:
        value = int(text)
    except ValueError:
        value = None
    if value is None or not low <= value <= high:
        raise BadRequest("%s is a whole number from %d to %d" % (key, low, high))
    return value


def _required(query, key):
    if not query.get(key):
        raise BadRequest("%s is required" % key)
    return query[key]
