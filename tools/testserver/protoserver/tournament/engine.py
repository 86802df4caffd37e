"""The tournament the test server runs: sign-up until the start, then per level category a bracket
of seats (joined heroes first, bots in the empty seats), stage by stage. Every match is one battle
refereed by the play service: a player against a bot plays the server's AI, two players play each
other, two bots play each other through the referee. A called player who does not enter within
`enterSeconds` is disqualified and the other side goes on. Time comes from the play service's clock
(the event loop's in the running server, a virtual clock in tests)."""

import copy
import json
import time
from typing import Dict, List, Optional

from ..play.ai import Policy
from ..play.heroes import battle_row
from ..play.matchmaking import Pending

SERVICE = "play.tournamentService"   # the pushes' class on the client; the commands say "play.tournament"


class Match:
    def __init__(self, match_id: int, category: int, stage: int, heroes: List[Optional[dict]]):
        self.id, self.category, self.stage = match_id, category, stage
        self.heroes = heroes                 # two hero rows (a bot's or a player's), None for a bye
        self.wins = [0, 0]
        self.disqualified = [0, 0]
        self.finished = self.playing = 0
        self.entered = set()                 # user ids of the players who sent "find"
        self.timer = None

    def winner(self) -> Optional[dict]:
        if not self.finished:
            return None
        for side in (0, 1):
            other = 1 - side
            if self.heroes[side] and not self.disqualified[side] and (
                    self.disqualified[other] or self.heroes[other] is None
                    or self.wins[side] > self.wins[other]):
                return self.heroes[side]
        return None

    def loser(self) -> Optional[dict]:
        won = self.winner()
        return next((h for h in self.heroes if h is not None and h is not won), None)

    def played_loser(self) -> Optional[dict]:
        """The loser when the match was lost by playing it, not by a disqualification."""
        lost = self.loser()
        return None if lost is None or self.disqualified[self.heroes.index(lost)] else lost

    def row(self) -> dict:
        one, two = (h or {} for h in self.heroes)
        return {"id": self.id, "stage": self.stage,
                "hero_id1": one.get("id", 0), "hero1_name": one.get("name", ""),
                "user1_name": one.get("userName", ""), "hero1_code": one.get("characterCode", ""),
                "hero1_level": one.get("level", 0), "hero1_disqualify": self.disqualified[0],
                "hero_id2": two.get("id", 0), "hero2_name": two.get("name", ""),
                "user2_name": two.get("userName", ""), "hero2_code": two.get("characterCode", ""),
                "hero2_level": two.get("level", 0), "hero2_disqualify": self.disqualified[1],
                "hero1_wins": self.wins[0], "hero2_wins": self.wins[1],
                "finished": self.finished, "playing": self.playing}


def is_bot(hero: Optional[dict]) -> bool:
    return bool(hero) and hero.get("bot", False)


class TournamentEngine:
    def __init__(self, hub, world_folder):
        self.hub = hub
        with open(world_folder / "game" / "tournament.json", encoding="utf-8") as source:
            self.world = json.load(source)
        self.settings = dict(self.world["tournament"])
        self.subscribers = set()             # session ids that hear the status
        self._unix_base = time.time() - self.clock.now()
        self.reset()

    @property
    def clock(self):
        return self.hub.play.clock

    @property
    def play(self):
        return self.hub.play

    def unix_now(self) -> int:
        return int(self._unix_base + self.clock.now())

    def reset(self):
        self.state = "open"                  # open, running, finished
        self.start_time = self.unix_now() + int(self.settings["startInSeconds"])
        self.finish_time = 0
        self.started_on = self.finish_date = ""
        self.entrants: Dict[int, dict] = {}  # user id -> hero row of the joined hero
        self.matches: Dict[int, Match] = {}
        self.places: Dict[int, Dict[int, List[dict]]] = {}  # category -> place -> heroes
        self.news = copy.deepcopy(self.world.get("news", []))
        self._next_match = 1
        self.next_call_time = 0
        if getattr(self, "_start_timer", None):
            self._start_timer.cancel()
        self._start_timer = self.clock.call_later(self.settings["startInSeconds"], self.start)

    # ---- who is where

    def category_of(self, hero: dict) -> Optional[dict]:
        level = int(hero.get("level", 1))
        return next((c for c in self.world["categories"]
                     if c["from_level"] <= level <= c["to_level"]), None)

    def hero_for_view(self, hero: dict, user_name: str) -> dict:
        row = copy.deepcopy(hero)
        row["userName"] = user_name
        return row

    def record(self, user: dict, hero_id) -> dict:
        """The tournament as the player's hero sees it."""
        entry = self.entrants.get(user["id"])
        return {"id": self.settings["id"], "name": self.settings["name"],
                "image": self.settings["image"], "valign": self.settings.get("valign", "center"),
                "joined": int(entry is not None and entry["id"] == hero_id),
                "hero_id": entry["id"] if entry else 0,
                "started_on": self.started_on, "finish_date": self.finish_date,
                "startTime": self.start_time, "finishTime": self.finish_time,
                "running": int(self.state == "running")}

    def next_match_time(self) -> int:
        waiting = [m for m in self.matches.values() if not m.finished and not m.playing]
        return max(self.next_call_time, self.start_time) if waiting else 0

    def status_for(self, user: dict) -> dict:
        entry = self.entrants.get(user["id"])
        status = self.record(user, entry["id"] if entry else 0)
        status.update(playersCount=len(self.entrants),
                      tournamentMatchStartTime=self.start_time if self.state == "open"
                      else self.next_match_time())
        return status

    def push(self, user_id, command: str, data=None):
        session = self.play.session_of(user_id)
        if session is None:
            return
        body = {"type": SERVICE, "command": command}
        if data is not None:
            body["data"] = data
        self.hub.say(session, {}, body)

    def push_status(self):
        for session in list(self.hub.sessions.values()):
            if session.id in self.subscribers:
                self.hub.say(session, {}, {"type": SERVICE, "command": "updateStats",
                                           "data": self.status_for(session.user)})

    # ---- sign-up

    def join(self, user: dict, hero: dict, joined_before: bool):
        """(ok, error): joins with the hero, or leaves when the player says it joined."""
        if self.state != "open":
            return False, "tournament_already_started"
        entry = self.entrants.get(user["id"])
        if joined_before:
            if entry is None or entry["id"] != hero["id"]:
                return False, "tournament_not_joined"
            del self.entrants[user["id"]]
        else:
            if entry is not None:
                return False, "tournament_joined_other_hero"
            if self.category_of(hero) is None:
                return False, "tournament_no_category"
            self.entrants[user["id"]] = self.hero_for_view(hero, user["name"])
            self._start_soon_after_join()
        # After the reply, as a server that answers first and then tells everyone.
        self.clock.call_later(0, self.push_status)
        return True, None

    def _start_soon_after_join(self):
        """With `startAfterJoinSeconds` set (tests), the first sign-up brings the start near."""
        delay = self.settings.get("startAfterJoinSeconds")
        if delay is None or len(self.entrants) != 1:
            return
        if self._start_timer:
            self._start_timer.cancel()
        self.start_time = self.unix_now() + int(float(delay))
        self._start_timer = self.clock.call_later(float(delay), self.start)

    # ---- the run

    def start(self):
        if self.state != "open":
            return
        if self._start_timer:
            self._start_timer.cancel()
        self.state = "running"
        self.start_time = self.unix_now()
        self.started_on = time.strftime("%Y-%m-%d %H:%M", time.gmtime(self.start_time))
        self.news.insert(0, {"header": self.settings["name"],
                             "description": "The tournament has begun: %d players."
                             % len(self.entrants)})
        for category in self.world["categories"]:
            players = [h for h in self.entrants.values() if self.category_of(h) is category]
            if players:
                self._seat_category(category, players)
        for user_id in self.entrants:
            self.push(user_id, "reportTournamentStarted")
        self._call_stage_everywhere(1)
        self.push_status()

    def _bot_hero(self, bot: dict, level: int) -> dict:
        hero = self.play.cards.template(bot["character_id"])
        hero.update(id=900000 + bot["user_id"], user_id=bot["user_id"], name=bot["hero_name"],
                    level=level, hero_deck_id=0, bot=True, userName=bot["user_name"])
        return hero

    def _seat_category(self, category: dict, players: List[dict]):
        seats = max(int(self.settings["seats"]), 2)
        while seats < len(players):
            seats *= 2
        bots = iter(self.world["bots"])
        heroes = list(players)
        for bot in bots:
            if len(heroes) >= seats:
                break
            heroes.append(self._bot_hero(bot, category["from_level"]))
        # Players meet players first; bots fill the rest.
        for index in range(0, len(heroes), 2):
            pair = heroes[index:index + 2] + [None] * (2 - len(heroes[index:index + 2]))
            self._new_match(category["id"], 1, pair)

    def _new_match(self, category: int, stage: int, heroes: List[Optional[dict]]) -> Match:
        match = Match(self._next_match, category, stage, heroes)
        self.matches[match.id] = match
        self._next_match += 1
        return match

    def _call_stage_everywhere(self, stage: int):
        for match in [m for m in self.matches.values() if m.stage == stage]:
            self._call(match)

    def _call(self, match: Match):
        one, two = match.heroes
        if one is None or two is None:
            match.finished = 1                # a bye
            self._match_ended(match)
            return
        if is_bot(one) and is_bot(two):
            self._bots_play(match)
            return
        for side in (0, 1):
            hero, other = match.heroes[side], match.heroes[1 - side]
            if not is_bot(hero):
                self.push(hero["user_id"], "requestToJoinGame", {
                    "levelCategoryId": match.category, "tournamentMatchId": match.id,
                    "opponentUserId": other["user_id"], "heroId": hero["id"]})
        match.timer = self.clock.call_later(self.settings["enterSeconds"], self._enter_ran_out,
                                            match)

    def _enter_ran_out(self, match: Match):
        match.timer = None
        if match.finished or match.playing:
            return
        late = [side for side in (0, 1)
                if not is_bot(match.heroes[side])
                and match.heroes[side]["user_id"] not in match.entered]
        for side in late:
            match.disqualified[side] = 1
            self.push(match.heroes[side]["user_id"], "disqualified")
        for side in (0, 1):
            hero = match.heroes[side]
            if side not in late and not is_bot(hero):
                self.push(hero["user_id"], "disqualifiedOponent")
                self.play.matchmaker.tournament_stop({"id": hero["user_id"]}, match.id)
        match.finished = 1
        self._match_ended(match)

    # ---- entering and playing

    def knows(self, match_id) -> bool:
        return match_id in self.matches

    def find(self, user: dict, match_id) -> bool:
        """A called player enters its match; False when the match is not this player's now."""
        match = self.matches.get(match_id)
        if match is None or match.finished or match.playing:
            return False
        side = next((s for s in (0, 1) if match.heroes[s]
                     and match.heroes[s].get("user_id") == user["id"]
                     and not is_bot(match.heroes[s])), None)
        if side is None:
            return False
        match.entered.add(user["id"])
        other = match.heroes[1 - side]
        hero = self.play.book.get(match.heroes[side]["id"]) or match.heroes[side]
        if not is_bot(other):
            self.play.matchmaker.tournament_find(user, hero, match_id)
            return True
        self._against_bot(match, user, hero, other)
        return True

    def stop(self, user: dict, match_id):
        """A called player gave up its search: it counts as not entered again."""
        match = self.matches.get(match_id)
        if match is None:
            return
        match.entered.discard(user["id"])
        pending = self.play.matchmaker.pending.get(user["id"])
        if pending is not None and pending.key == match_id:
            self.play.matchmaker._cancel_pending(user, tell_self=False)

    def _against_bot(self, match: Match, user: dict, hero: dict, bot: dict):
        service, maker = self.play, self.play.matchmaker
        service.leave_running(user)
        seed = service.new_seed()
        pending = Pending("tournament", [user], [hero], match.id)
        pending.created.add("bot")             # the bot is ready at once
        pending.seats = [service.make_seat(0, user, hero, seed),
                         service.make_seat(1, None, bot, seed + 1, policy=Policy("normal", seed + 2))]
        maker.pending[user["id"]] = pending
        service.game_found(pending.seats[0], pending.seats[1])
        pending.timer = self.clock.call_later(60, maker._create_ran_out, pending)

    def _bots_play(self, match: Match):
        service = self.play
        seed = service.new_seed()
        seats = [service.make_seat(i, None, match.heroes[i], seed + i,
                                   policy=Policy("normal", seed + 10 + i)) for i in (0, 1)]
        match.playing = 1
        # Nobody watches two bots: their battle runs at the bots' own pace.
        battle = service.start_battle("tournament", seats,
                                      scale=service.scale * float(self.settings["botBattleScale"]))
        battle.tournament_match = match.id

    def battle_started(self, battle):
        match = self.matches.get(getattr(battle, "tournament_match", None))
        if match:
            match.playing = 1
            if match.timer:
                match.timer.cancel()
                match.timer = None

    def battle_ended(self, battle):
        match = self.matches.get(getattr(battle, "tournament_match", None))
        if match is None or match.finished:
            return
        winner_id = battle.winner.hero.get("id") if battle.winner else None
        for side in (0, 1):
            if match.heroes[side] and match.heroes[side].get("id") == winner_id:
                match.wins[side] += 1
        match.playing, match.finished = 0, 1
        self._match_ended(match)

    # ---- stages and the end

    def _match_ended(self, match: Match):
        stage = [m for m in self.matches.values()
                 if m.category == match.category and m.stage == match.stage]
        if any(not m.finished for m in stage):
            return
        winners = [m.winner() for m in stage]
        if len(stage) == 1:
            self._category_finished(match.category)
            return
        self.clock.call_later(self.settings["stageBreakSeconds"], self._next_stage,
                              match.category, match.stage + 1, winners)

    def _next_stage(self, category: int, stage: int, winners: List[Optional[dict]]):
        made = [self._new_match(category, stage, winners[i:i + 2] + [None] * (2 - len(winners[i:i + 2])))
                for i in range(0, len(winners), 2)]
        # The stage is drawn at once and called when its time comes.
        delay = float(self.settings.get("stageCallSeconds", 0))
        self.next_call_time = self.unix_now() + int(delay)
        for match in made:
            self.clock.call_later(delay, self._call, match)
        self.push_status()

    def _category_finished(self, category: int):
        matches = sorted((m for m in self.matches.values() if m.category == category),
                         key=lambda m: -m.stage)
        final = matches[0]
        # A hero disqualified on the way out forfeits the place its defeat would have given.
        places = {1: [final.winner()], 2: [final.played_loser()]}
        places[3] = [m.played_loser() for m in matches if m.stage == final.stage - 1]
        self.places[category] = {p: [h for h in heroes if h] for p, heroes in places.items()}
        running = {m.category for m in self.matches.values() if not m.finished}
        if running:
            return
        self.state = "finished"
        self.finish_time = self.unix_now()
        self.finish_date = time.strftime("%Y-%m-%d", time.gmtime(self.finish_time))
        for user_id in self.entrants:
            self.push(user_id, "reportTournamentFinished")
        self.push_status()
        self.clock.call_later(self.settings["rewardSeconds"], self._reward)

    def _reward(self):
        for category, places in self.places.items():
            for place, heroes in places.items():
                reward = self._reward_of(place)
                for hero in heroes:
                    if is_bot(hero) or reward is None:
                        continue
                    row = self.play.book.get(hero["id"])
                    if row is not None:
                        row["gold"] = int(row.get("gold", 0)) + sum(
                            int(e.get("gold", 0)) for e in reward["goldAndCredits"])
        for user_id in self.entrants:
            self.push(user_id, "reportTournamentRewarded")

    def _reward_of(self, place: int) -> Optional[dict]:
        return next((r for r in self.world["rewards"] if r["place"] == place), None)

    # ---- what the pages read

    def categories(self, user: dict) -> list:
        entry = self.entrants.get(user["id"])
        chosen = self.category_of(entry) if entry else None
        rows = []
        for category in self.world["categories"]:
            matches = [m for m in self.matches.values() if m.category == category["id"]]
            winners = sum(len(h) for h in self.places.get(category["id"], {}).values())
            rows.append({**category, "selected": int(category is chosen),
                         "matchesCount": len(matches), "winnersCount": winners})
        return rows

    def category_matches(self, category: int) -> list:
        return [m.row() for m in sorted(self.matches.values(), key=lambda m: (m.stage, m.id))
                if m.category == category]

    def category_heroes(self, category: int) -> List[dict]:
        seen = {}
        for match in self.matches.values():
            if match.category == category:
                for hero in match.heroes:
                    if hero:
                        seen[hero["id"]] = hero
        if not seen:
            for hero in self.entrants.values():
                chosen = self.category_of(hero)
                if chosen and chosen["id"] == category:
                    seen[hero["id"]] = hero
        return list(seen.values())

    def player_row(self, hero: dict) -> dict:
        race, _, klass = hero.get("characterName", "").partition(" ")
        category = self.category_of(hero) or {}
        wins = sum(m.wins[s] for m in self.matches.values() for s in (0, 1)
                   if m.heroes[s] and m.heroes[s]["id"] == hero["id"])
        played = sum(1 for m in self.matches.values() if m.finished and hero in m.heroes)
        drops = sum(m.disqualified[s] for m in self.matches.values() for s in (0, 1)
                    if m.heroes[s] and m.heroes[s]["id"] == hero["id"])
        return {"user_id": hero.get("user_id", 0), "user_name": hero.get("userName", ""),
                "hero_id": hero["id"], "hero_name": hero.get("name", ""),
                "race_name": race, "class_name": klass,
                "level": hero.get("level", 1), "wins": wins, "losses": max(0, played - wins - drops),
                "drops": drops,
                "category": "%d-%d" % (category.get("from_level", 0), category.get("to_level", 0))}

    def brackets(self, category: int) -> dict:
        heroes = [dict(battle_row(h, h.get("epTotal", 0), h.get("hpTotal", 0)),
                       userName=h.get("userName", "")) for h in self.category_heroes(category)]
        stages: Dict[str, list] = {}
        for match in sorted(self.matches.values(), key=lambda m: (m.stage, m.id)):
            if match.category == category:
                stages.setdefault(str(match.stage), []).append(match.row())
        return {"heroes": heroes, "matches": stages}

    def rewards(self, category: int) -> list:
        rows = []
        for reward in self.world["rewards"]:
            winners = self.places.get(category, {}).get(reward["place"], [])
            cards = [self.play.cards.card(i, "reward-%d" % i) for i in reward.get("cardIds", [])
                     if i in self.play.cards.cards]
            rows.append({"place": reward["place"],
                         "winners": [dict(battle_row(h, 0, 0), userName=h.get("userName", ""))
                                     for h in winners],
                         "goldAndCredits": reward["goldAndCredits"],
                         "cardClasses": reward["cardClasses"],
                         "cards": [c for c in cards if c]})
        return rows

    def opponent_of(self, user: dict, match_id) -> Optional[dict]:
        match = self.matches.get(match_id)
        if match is None:
            return None
        for side in (0, 1):
            hero = match.heroes[side]
            if hero and hero.get("user_id") == user["id"]:
                other = match.heroes[1 - side]
                return copy.deepcopy(other) if other else None
        return None

    def describe(self) -> dict:
        return {"state": self.state, "joined": sorted(h["userName"] for h in self.entrants.values()),
                "subscribers": len(self.subscribers),
                "matches": [m.row() for m in self.matches.values()],
                "places": {str(c): {str(p): [h["name"] for h in hs] for p, hs in ps.items()}
                           for c, ps in self.places.items()}}
