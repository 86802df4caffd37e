"""Games between two players: ranked quick games, challenges and tournament matches, from the
search to "startGame"."""

from typing import Dict, Optional

from . import rules


class Pending:
    """A game found and announced, waiting for both players' create command."""

    def __repr__(self):
        return "<Pending %s>" % self.kind

    def __init__(self, kind: str, users: list, heroes: list, key=None):
        self.kind, self.users, self.heroes, self.key = kind, users, heroes, key
        self.created = set()
        self.timer = None


class Search(dict):
    """A running ranked search: user, hero, offset and its timers."""

    def __repr__(self):                 # the timers hold the search: keep debug output short
        return "<Search %s>" % self["user"].get("name")


class Matchmaker:
    def __init__(self, service):
        self.service = service
        self.searching: Dict[int, dict] = {}     # user id -> {user, hero, offset, timers}
        self.pending: Dict[int, Pending] = {}    # user id -> the found game
        self.challenges: Dict[tuple, dict] = {}  # (challenger id, challenged id) -> state
        self.matches: Dict[object, dict] = {}    # tournament match id -> user id -> hero

    def busy(self, user_id) -> bool:
        return user_id in self.searching or user_id in self.pending

    def describe(self) -> dict:
        return {"searching": [s["user"]["name"] for s in self.searching.values()],
                "found": sorted({p.users[0]["name"] + "-" + p.users[1]["name"]
                                 for p in self.pending.values()})}

    # ---- ranked quick games

    def start_search(self, user: dict, hero: dict):
        self.service.leave_running(user)
        if self.service.busy(user["id"]):
            return
        clock, scale = self.service.clock, self.service.scale
        entry = Search(user=user, hero=hero, offset=rules.RULES["quick_level_offset"])
        entry["timers"] = [
            clock.call_later(rules.RULES["quick_expand_seconds"] * scale, self._expand, entry),
            clock.call_later(rules.RULES["quick_stop_seconds"] * scale, self._give_up, entry)]
        self.searching[user["id"]] = entry
        if not self._match(entry):
            self._announce()

    def stop_search(self, user: dict):
        entry = self.searching.pop(user["id"], None)
        if entry:
            self._forget(entry)
            self._announce()
        self._cancel_pending(user, tell_self=False)

    def _forget(self, entry: dict):
        for timer in entry["timers"]:
            timer.cancel()

    def _expand(self, entry: dict):
        if self.searching.get(entry["user"]["id"]) is not entry:
            return
        entry["offset"] = rules.RULES["quick_expanded_offset"]
        self.service.push(entry["user"]["id"], "quickGameExpandSearch",
                          {"offset": entry["offset"]})
        self._match(entry)

    def _give_up(self, entry: dict):
        if self.searching.get(entry["user"]["id"]) is entry:
            self.stop_search(entry["user"])
            self.service.push(entry["user"]["id"], "quickGameStop")

    def _match(self, entry: dict) -> bool:
        level = int(entry["hero"].get("level", 1))
        for other in list(self.searching.values()):
            if other is entry:
                continue
            gap = abs(int(other["hero"].get("level", 1)) - level)
            if gap <= max(entry["offset"], other["offset"]):
                for found in (entry, other):
                    self.searching.pop(found["user"]["id"], None)
                    self._forget(found)
                self._found("quick", [other, entry])
                self._announce()
                return True
        return False

    def _announce(self):
        """Tells the players who are not searching which levels wait for an opponent."""
        levels = {str(e["hero"].get("level", 1)): 1 for e in self.searching.values()}
        offsets = {str(e["hero"].get("level", 1)): e["offset"] for e in self.searching.values()}
        command = "gameAvailable" if levels else "gameAvailableExpire"
        for session in list(self.service.hub.sessions.values()):
            user_id = session.user.get("id")
            if not self.service.busy(user_id):
                self.service.push(user_id, command, {"levels": levels, "offsets": offsets})

    # ---- found games, for every kind

    def _found(self, kind: str, entries: list, key=None):
        users = [e["user"] for e in entries]
        pending = Pending(kind, users, [e["hero"] for e in entries], key)
        for user in users:
            self.pending[user["id"]] = pending
        seats = self._seats(pending)
        for index, seat in enumerate(seats):
            self.service.game_found(seat, seats[1 - index])
        pending.seats = seats
        pending.timer = self.service.clock.call_later(
            rules.RULES["create_wait_seconds"] * self.service.scale, self._create_ran_out,
            pending)

    def _seats(self, pending: Pending) -> list:
        seed = self.service.new_seed()
        return [self.service.make_seat(i, user, hero, seed + i)
                for i, (user, hero) in enumerate(zip(pending.users, pending.heroes))]

    def create(self, user: dict, kind: str):
        pending = self.pending.get(user["id"])
        if pending is None or pending.kind != kind:
            self.service.note("refused", user=user["name"], what="create " + kind,
                              why="no game found")
            return
        pending.created.add(user["id"])
        if len(pending.created) == 2:
            pending.timer.cancel()
            for each in pending.users:
                self.pending.pop(each["id"], None)
            battle = self.service.start_battle(kind, pending.seats)
            if kind == "tournament":
                battle.tournament_match = pending.key
                self.service.battle_listeners("started", battle)

    def _create_ran_out(self, pending: Pending):
        if any(self.pending.get(u["id"]) is pending for u in pending.users):
            late = next(u for u in pending.users if u["id"] not in pending.created)
            self._cancel_pending(late, tell_self=False)

    def _cancel_pending(self, user: dict, tell_self: bool):
        pending = self.pending.get(user["id"])
        if pending is None:
            return
        pending.timer.cancel()
        for each in pending.users:
            self.pending.pop(each["id"], None)
            if each["id"] != user["id"] or tell_self:
                self.service.push(each["id"], "gameCanceled",
                                  {"userName": user["name"], "userId": user["id"]})

    def dropped(self, user: dict):
        """A player's connection closed: a search ends, a found game is dropped for the other."""
        entry = self.searching.pop(user["id"], None)
        if entry:
            self._forget(entry)
        pending = self.pending.get(user["id"])
        if pending and pending.kind == "quick":
            pending.timer.cancel()
            for each in pending.users:
                self.pending.pop(each["id"], None)
                if each["id"] != user["id"]:
                    self.service.push(each["id"], "gameDropped", {"drop": 0})

    # ---- challenges

    def challenge(self, user: dict, hero: dict, opponent_id):
        opponent = self.service.session_of(opponent_id)
        if opponent is None or self.service.busy(opponent_id) or opponent_id == user["id"]:
            self.service.push(user["id"], "challengedPlayerBusy")
            return
        self.challenges[(user["id"], opponent_id)] = {
            "users": {user["id"]: user, opponent_id: opponent.user},
            "heroes": {user["id"]: hero}, "ready": set()}
        self.service.push(opponent_id, "challengeByPlayer",
                          {"userName": user["name"], "userId": user["id"]})

    def _challenge_of(self, user_id, other_id) -> Optional[tuple]:
        for key in ((user_id, other_id), (other_id, user_id)):
            if key in self.challenges:
                return key, self.challenges[key]
        return None

    def hero_change(self, user: dict, hero: dict):
        for key, state in self.challenges.items():
            if user["id"] in key:
                state["heroes"][user["id"]] = hero
                other = key[0] if key[1] == user["id"] else key[1]
                self.service.push(other, "opponentHeroChange",
                                  {"hero": dict(hero), "userId": user["id"]})

    def ready(self, user: dict, hero: dict, opponent_id):
        found = self._challenge_of(user["id"], opponent_id)
        if found is None:
            self.service.note("refused", user=user["name"], what="acceptChallengeGame",
                              why="no challenge")
            return
        key, state = found
        state["heroes"][user["id"]] = hero
        state["ready"].add(user["id"])
        if len(state["ready"]) == 2:
            del self.challenges[key]
            entries = [{"user": state["users"][i], "hero": state["heroes"][i]} for i in key]
            self._found("challenge", entries)

    def cancel_challenge(self, user: dict, opponent_id):
        found = self._challenge_of(user["id"], opponent_id)
        if found:
            del self.challenges[found[0]]
            self.service.push(opponent_id, "gameCanceled",
                              {"userName": user["name"], "userId": user["id"]})
        elif user["id"] in self.pending:
            self._cancel_pending(user, tell_self=False)

    # ---- tournament matches

    def tournament_find(self, user: dict, hero: dict, match_id):
        waiting = self.matches.setdefault(match_id, {})
        waiting[user["id"]] = {"user": user, "hero": hero}
        if len(waiting) == 2:
            del self.matches[match_id]
            self._found("tournament", list(waiting.values()), match_id)

    def tournament_stop(self, user: dict, match_id):
        waiting = self.matches.get(match_id, {})
        waiting.pop(user["id"], None)
        self._cancel_pending(user, tell_self=False)
