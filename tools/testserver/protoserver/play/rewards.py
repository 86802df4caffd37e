"""The end of a battle for each player: the result push, the reward offered and saved, level-ups,
achievements and completed quests."""

import json
from pathlib import Path
from typing import Optional

from . import rules
from .heroes import HeroBook

STAT_ROWS = ("damage_dealt", "damage_taken", "healed", "cards_played", "cards_drawn", "combos")
RANKED = ("quick", "challenge", "tournament")
NO_REWARD = ("tutorial",)


class Rewards:
    def __init__(self, book: HeroBook, world_folder):
        self.book = book
        path = Path(world_folder) / "game" / "reference" / "achievements.json"
        self.achievements = {row["code"]: row for row in
                             (json.loads(path.read_text()) if path.is_file() else [])}
        self.pending = {}               # user id -> the reward offered after the last battle
        self.earned = {}                # user id -> achievement codes earned this run

    def result(self, battle, seat) -> dict:
        """The "winGame" or "loseGame" data for this seat, and the reward it may save."""
        won = battle.winner is seat
        other = battle.other(seat)
        table = [{"param": "turns", "hero": battle.turn, "opponent": battle.turn}]
        table += [{"param": key, "hero": seat.stats[key], "opponent": other.stats[key]}
                  for key in STAT_ROWS]
        offer = self._offer(battle, won)
        self.pending[seat.user["id"]] = {"hero": seat.hero["id"], **offer}
        data = {"gameResult": battle.result, "table": table, **offer,
                "favour": "won" if won else "lost"}
        data["score"] = (rules.RULES["score_win"] if won else rules.RULES["score_loss"]) \
            if battle.kind in RANKED else None
        return data

    def _offer(self, battle, won: bool) -> dict:
        if battle.kind in NO_REWARD or battle.result == "timeout" and not won:
            return {"receiveGold": 0, "receiveExp": 0, "defaultGold": 0, "defaultExp": 0}
        side = "win" if won else "loss"
        gold, exp = rules.RULES["default_gold_" + side], rules.RULES["default_exp_" + side]
        enemy = getattr(battle, "enemy", None)
        if won and enemy:
            gold, exp = int(enemy.get("reward_gold", gold)), int(enemy.get("reward_exp", exp))
        return {"receiveGold": rules.RULES[side + "_gold"],
                "receiveExp": rules.RULES[side + "_exp"], "defaultGold": gold, "defaultExp": exp}

    def save(self, user: dict, reward) -> tuple:
        """(hero row, levels risen), or (None, 0) when nothing waits to be saved."""
        offer = self.pending.pop(user["id"], None)
        hero = self.book.get(offer["hero"]) if offer else None
        if hero is None:
            return None, 0
        # The result window tells the player "You gained <defaultExp> experience. Choose one more
        # reward": the experience comes with either choice, the chosen reward on top of it.
        if reward == "receiveGold":
            gold, exp = offer["receiveGold"], offer["defaultExp"]
        elif reward == "receiveExp":
            gold, exp = 0, offer["receiveExp"] + offer["defaultExp"]
        else:
            gold, exp = offer["defaultGold"], offer["defaultExp"]
        return hero, self.book.grant(hero, gold, exp)

    def skip(self, user: dict):
        self.pending.pop(user["id"], None)

    def achievements_for(self, user: dict, won: bool, hero: Optional[dict] = None) -> list:
        """Achievements earned now (each once per run)."""
        earned = self.earned.setdefault(user["id"], set())
        due = []
        if won:
            due.append("first_blood")
        if hero and int(hero.get("level", 0)) >= 10:
            due.append("veteran")
        fresh = [code for code in due if code in self.achievements and code not in earned]
        earned.update(fresh)
        return [dict(self.achievements[code]) for code in fresh]
