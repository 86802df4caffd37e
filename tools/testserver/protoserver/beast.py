"""The slay-the-beast event: one beast that the world's bots wear down on the play clock (a blow
every few seconds); dead, it stays dead for a while and a new beast comes with full health. Every
change is pushed to the sessions that subscribed ("play.slayTheBeast:subscribe"); the beast's own
record ("getBeast") and the rankings of its fighters ("getRankingByWins", "getRankingByGoldEarned")
are remote calls. A player's beast battle ("play.slayTheBeast:find") is refereed like the others;
its end counts in the rankings and a win takes a blow's health from the beast."""

import copy

from . import ranking
from .play.opponents import BEAST_AVATAR

SERVICE = "play.slayTheBeastService"     # routed by the client to its beast service
MAX_HP = 1000
HIT_SECONDS = 3.0          # how often a bot lands a blow (times the phase scale)
HIT_HP = 75                # what a bot's blow takes
PLAYER_HIT_HP = 150        # what a player's won battle takes
DEAD_SECONDS = 150         # how long a dead beast stays dead
BOT_FIGHTERS = 2           # the bots always counted among the fighters
RANKINGS = {"Wins": "wins", "GoldEarned": "gold_earned"}


class Beast:
    def __init__(self, hub):
        self.hub = hub
        self.hp, self.max_hp = MAX_HP, MAX_HP
        self.dead_until = None         # play clock time, while dead
        self.dead_seconds = DEAD_SECONDS
        self.hit_seconds = HIT_SECONDS
        self.generation = 1
        self.subscribers = set()       # session ids that hear the beast's status
        self.fights = {}               # (period, hero id) -> {"wins", "losses", "drops", "gold_earned"}
        self._timer = None

    @property
    def clock(self):
        return self.hub.play.clock

    @property
    def dead(self) -> bool:
        return self.dead_until is not None

    def status(self) -> dict:
        remain = max(0.0, self.dead_until - self.clock.now()) if self.dead else 0
        return {"opponent": {"scaleHp": self.hp, "scaleMaxHp": self.max_hp}, "dead": int(self.dead),
                "timeRemain": int(remain + 0.999), "count": len(self.subscribers) + BOT_FIGHTERS}

    def record(self) -> dict:
        return {"id": -66, "user_id": 0, "name": "The Beast", "characterName": "Beast",
                "level": 12 + self.generation, "exp": 0, "prev_level": 0, "next_level": 0,
                "gold": 0, "hpTotal": self.max_hp, "avatar": copy.deepcopy(BEAST_AVATAR)}

    # ---- the clock

    def wake(self):
        if self._timer is None:
            self._timer = self.clock.call_later(self.hit_seconds * self.hub.play.scale, self._tick)

    def _tick(self):
        self._timer = None
        if self.dead:
            if self.clock.now() >= self.dead_until:
                self.revive()
            else:
                self.broadcast()
        else:
            self.hit(HIT_HP)
        if self.subscribers:
            self.wake()

    def hit(self, hp: int):
        if self.dead:
            return
        self.hp = max(0, self.hp - hp)
        if self.hp == 0:
            self.dead_until = self.clock.now() + self.dead_seconds
        self.broadcast()

    def revive(self):
        self.generation += 1
        self.hp, self.dead_until = self.max_hp, None
        self.broadcast()

    def set(self, hp=None, dead_seconds=None, hit_seconds=None):
        """The control channel's steer: the health now, how long a death lasts, how often a blow
        falls."""
        if dead_seconds is not None:
            self.dead_seconds = max(0.0, float(dead_seconds))
        if hit_seconds is not None:
            self.hit_seconds = max(0.1, float(hit_seconds))
        if hp is not None:
            self.hp, self.dead_until = max(1, min(self.max_hp, int(hp))), None
            self.broadcast()

    def broadcast(self):
        for session_id in sorted(self.subscribers):
            session = self.hub.sessions.get(session_id)
            if session is None:
                self.subscribers.discard(session_id)
                continue
            if self.busy(session):
                continue    # the event's health is not the battle's: a fighter hears it afterwards
            self.hub.say(session, {}, {"type": SERVICE, "command": "updateStats", "data": self.status()})

    def busy(self, session) -> bool:
        battles = getattr(getattr(self.hub, "play", None), "battles", {})
        return session.user.get("id") in battles if hasattr(session, "user") else False

    # ---- battles and rankings

    def battle_ended(self, battle, seat, won: bool, gold: int):
        for period in ranking.PERIODS:
            fights = self.fights.setdefault((period, seat.hero["id"]),
                                            {"wins": 0, "losses": 0, "drops": 0, "gold_earned": 0})
            fights["wins" if won else "losses"] += 1
            fights["gold_earned"] += gold
        if won:
            self.hit(PLAYER_HIT_HP)

    def table(self, by: str, period: str):
        rows = []
        for hero in ranking.world_heroes(self.hub):
            row = ranking.ranking_row(self.hub, hero, period)
            seed = int(hero["id"])
            row.update(wins=seed * 3 % 11, losses=seed * 2 % 5, drops=0, gold_earned=seed * 29 % 400)
            if period == "last":
                row.update(wins=row["wins"] // 2, losses=row["losses"] // 2,
                           gold_earned=row["gold_earned"] // 3)
            for key, value in self.fights.get((period, hero["id"]), {}).items():
                row[key] += value
            rows.append(row)
        key = RANKINGS[by]
        return sorted(rows, key=lambda row: (-row[key], row["hero_id"]))


def of(hub) -> Beast:
    if not hasattr(hub, "beast"):
        hub.beast = Beast(hub)
    return hub.beast


def subscribe(hub, link, body):
    if link.session is None:
        return
    beast = of(hub)
    beast.subscribers.add(link.session.id)
    hub.say(link.session, {}, {"type": SERVICE, "command": "updateStats", "data": beast.status()})
    beast.wake()


def unsubscribe(hub, link, body):
    if link.session is not None:
        of(hub).subscribers.discard(link.session.id)


def _get_beast(hub, link, data):
    if link.session is None:
        return False, None, ["server_message_not_logged_in"]
    return True, {"hero": of(hub).record()}, []


def _ranking_by(by):
    def call(hub, link, data):
        if link.session is None:
            return False, None, ["server_message_not_logged_in"]
        period = data.get("period") if isinstance(data, dict) else None
        if period not in ranking.PERIODS:
            return False, None, [ranking.REFUSED]
        return True, of(hub).table(by, period), []
    return call


COMMANDS = {
    "play.slayTheBeast:subscribe": subscribe,
    "play.slayTheBeast:unsubscribe": unsubscribe,
}

BEAST_CALLS = {
    "play.slayTheBeast:getBeast": _get_beast,
    **{"play.slayTheBeast:getRankingBy" + by: _ranking_by(by) for by in RANKINGS},
}
