"""The referee inside the test server: who is in which battle, the pushes to players, and the
battles' start and end. Matchmaking between players is in `matchmaking`."""

import itertools
import random
from typing import Optional

from . import opponents
from .ai import IdlePolicy, Policy
from .battle import Battle
from .cards import CardSet
from .clock import LoopClock
from .heroes import HeroBook, battle_row
from .matchmaking import Matchmaker
from .rewards import Rewards
from .seat import Seat
from . import rules

TIMED_KINDS = ("quick", "challenge", "tournament")


class PlayService:
    def __init__(self, hub, world_folder, clock=None, scale: float = 1.0,
                 seed: Optional[int] = None):
        self.hub = hub
        self.cards = CardSet(world_folder)
        self.book = HeroBook(self.cards)
        self.rewards = Rewards(self.book, world_folder)
        self.clock = clock or LoopClock()
        self.scale = scale
        self.seeds = random.Random(seed)
        self.battles = {}                   # user id -> running Battle
        self.finished = []                  # (battle id, kind, winner name, result, turns)
        self.starting_hp = None             # a cap on every seat's hit points (a test's control)
        self.idle_ai = False                # the computer's seats lay no card (the same)
        self._ids = itertools.count(1)
        self.matchmaker = Matchmaker(self)

    # ---- talking to players

    def session_of(self, user_id):
        return next((s for s in reversed(self.hub.sessions.values())
                     if s.user.get("id") == user_id), None)

    def push(self, user_id, command: str, data=None):
        session = self.session_of(user_id)
        if session is None:
            return
        body = {"type": "play", "command": command}
        if data is not None:
            body["data"] = data
        self.hub.say(session, {}, body)
        self.hub.battle_drops.pushed(session, command, data)

    def note(self, event: str, **fields):
        self.hub.log.write("event", event=event, **fields)

    def _send(self, seat: Seat, command: str, data):
        self.push(seat.user["id"], command, data)

    def busy(self, user_id) -> bool:
        return user_id in self.battles or self.matchmaker.busy(user_id)

    # ---- battles

    def new_seed(self) -> int:
        return self.seeds.randrange(1 << 30)

    def make_seat(self, index: int, user, hero: dict, seed: int, policy=None,
                  collector_ids=None) -> Seat:
        if policy is not None and self.idle_ai:
            policy = IdlePolicy(seed=seed)
        seat = Seat(index, user, hero, self.cards, random.Random(seed),
                    collector_ids=collector_ids, policy=policy)
        if self.starting_hp is not None:
            seat.start_with_at_most(self.starting_hp)
        return seat

    def start_battle(self, kind: str, seats, environment_id=None, enemy=None,
                     steps=None, scale: Optional[float] = None) -> Battle:
        seed = self.new_seed()
        battle = Battle(next(self._ids), kind, seats, self.cards, self.clock, self._send,
                        self.note, timed=kind in TIMED_KINDS,
                        scale=self.scale if scale is None else scale,
                        environment=self.cards.environment(environment_id, random.Random(seed)),
                        on_end=self._ended, **({"steps": steps} if steps else {}))
        battle.enemy = enemy
        for seat in seats:
            if seat.user:
                self.battles[seat.user["id"]] = battle
        self.note("battle start", battle=battle.id, game=kind,
                  players=[seat.name for seat in seats])
        battle.start()
        return battle

    def game_found(self, seat: Seat, other: Seat, favor: int = 0):
        enemy = other.user if other.user else opponents.enemy_user(other.name)
        self._send(seat, "gameFound", {
            "enemy": self.hub.world.user_record(enemy) if other.user else enemy,
            "favor": favor, "hero": battle_row(seat.hero, seat.max_ep, seat.max_hp),
            "opponent": battle_row(other.hero, other.max_ep, other.max_hp)})

    def against_server(self, user: dict, hero: dict, kind: str, opponent):
        """A game the server plays: found at once, started at once."""
        self.leave_running(user)
        if self.busy(user["id"]):
            self.note("refused", user=user["name"], what=kind, why="already searching")
            return
        seed = self.new_seed()
        player_hero = opponent.player_hero or hero
        player = self.make_seat(0, user, player_hero, seed,
                                collector_ids=opponent.player_collector)
        ai = self.make_seat(1, None, opponent.hero, seed + 1,
                            policy=opponent.policy or Policy(opponent.difficulty, seed + 2),
                            collector_ids=opponent.collector_ids)
        self.game_found(player, ai)
        self.start_battle(kind, [player, ai], opponent.environment_id, opponent.enemy,
                          opponent.steps)

    def _ended(self, battle: Battle):
        self.finished.append({"battle": battle.id, "kind": battle.kind,
                              "winner": battle.winner.name, "result": battle.result,
                              "turns": battle.turn, "refused": len(battle.refused),
                              "mismatches": len(battle.mismatches),
                              "hpByTurn": battle.hp_by_turn,
                              "lateCollections": battle.late_collections,
                              "pauseEnds": list(battle.pause_ends),
                              "lastRefusals": battle.refused[-5:]})
        from .. import organizer
        organizer.store(self.hub).battle_ended(battle)
        self.battle_listeners("ended", battle)
        for seat in battle.seats:
            if not seat.user:
                continue
            self.battles.pop(seat.user["id"], None)
            if seat.left:
                self.rewards.skip(seat.user)
                continue
            won = battle.winner is seat
            result = self.rewards.result(battle, seat)
            self._send(seat, "winGame" if won else "loseGame", result)
            if battle.kind == "beast":
                from .. import beast
                beast.of(self.hub).battle_ended(battle, seat, won, int(result.get("receiveGold") or 0))
            for achievement in self.rewards.achievements_for(seat.user, won):
                self._send(seat, "newAchievement", achievement)
            if won and battle.kind == "campaignQuest" and battle.enemy:
                from .. import campaign
                for command, data in campaign.enemy_fell(self.hub, seat.hero["id"], battle.enemy["id"]):
                    self._send(seat, command, data)

    def battle_listeners(self, what: str, battle: Battle):
        """The running tournament follows its matches' battles."""
        running = getattr(self.hub, "tournament", None)
        if running is not None:
            getattr(running, "battle_" + what)(battle)

    def save_reward(self, user: dict, reward) -> Optional[dict]:
        hero, risen = self.rewards.save(user, reward)
        if hero is None:
            return None
        if risen:
            self.push(user["id"], "levelUp", dict(hero))
            for achievement in self.rewards.achievements_for(user, False, hero):
                self.push(user["id"], "newAchievement", achievement)
        return hero

    def leave_running(self, user: dict):
        """A player who looks for a new game has given up the battle it was still seated in
        (a client that crashed and signed in again)."""
        battle, seat = self.battle_of(user)
        if battle:
            battle.leave(seat)

    def battle_of(self, user: dict) -> tuple:
        battle = self.battles.get(user["id"])
        return (battle, battle.seat_of(user["id"])) if battle else (None, None)

    def link_closed(self, user: dict):
        self.matchmaker.dropped(user)

    def describe(self) -> dict:
        running = {id(b): b for b in self.battles.values()}.values()
        return {"running": [{"battle": b.id, "kind": b.kind, "turn": b.turn, "phase": b.phase,
                             "state": b.state, "players": [s.name for s in b.seats],
                             "hp": [s.hp for s in b.seats], "refused": b.refused[-20:],
                             "mismatches": b.mismatches[-20:]}
                            for b in running],
                "finished": self.finished[-50:], "queue": self.matchmaker.describe(),
                "startingHp": self.starting_hp, "idleAi": self.idle_ai,
                "rules": dict(rules.RULES)}
