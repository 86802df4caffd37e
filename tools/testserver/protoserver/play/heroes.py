"""The heroes of the run: the world's rows, changed in memory by rewards (never written back)."""

import copy
from typing import Optional

from . import rules
from .cards import CardSet


class HeroBook:
    def __init__(self, cards: CardSet):
        self.cards = cards
        self.rows = copy.deepcopy(cards.heroes)
        self.heroless = set()  # accounts registered in this run: they create their own heroes
        self.next_id = 800001

    def of_user(self, user: dict) -> list:
        mine = [row for row in self.rows.values() if row.get("user_id") == user["id"]]
        if not mine and user["id"] not in self.heroless:
            stock = self.cards.stock_hero(user)
            self.rows[stock["id"]] = stock
            mine = [stock]
        return mine

    def pupil(self, user: dict) -> dict:
        """The hero that plays for the account: its first, or for an account that has created
        none yet a stock hero that is never listed (the tutorial comes before the first hero)."""
        mine = self.of_user(user)
        return mine[0] if mine else self.cards.stock_hero(user)

    def choose(self, user: dict, hero_id) -> dict:
        """The account's hero of that id; a hero of another account is never lent out, the
        account's first hero plays instead."""
        mine = self.of_user(user)
        return next((row for row in mine if row["id"] == hero_id), None) or self.pupil(user)

    def create(self, user: dict, character_id: int, name: str) -> dict:
        """A new level-1 hero of that character for the account, without a collector deck yet."""
        hero = self.cards.template(character_id)
        hero.update(id=self.next_id, user_id=user["id"], name=name, level=1, exp=0, prev_level=0,
                    next_level=100, stat_points=0, gold=100, hero_deck_id=0)
        self.next_id += 1
        self.rows[hero["id"]] = hero
        return hero

    def get(self, hero_id) -> Optional[dict]:
        return self.rows.get(hero_id)

    def grant(self, hero: dict, gold: int, exp: int) -> int:
        """Adds the reward; returns how many levels the hero rose."""
        hero["gold"] = int(hero.get("gold", 0)) + gold
        hero["exp"] = int(hero.get("exp", 0)) + exp
        risen = 0
        while hero["exp"] >= int(hero.get("next_level", 0) or 0) > 0:
            level = int(hero.get("level", 1))
            hero["level"] = level + 1
            hero["prev_level"] = hero["next_level"]
            hero["next_level"] = hero["prev_level"] + rules.level_step(level + 1)
            hero["stat_points"] = int(hero.get("stat_points", 0)) + \
                rules.RULES["stat_points_per_level"]
            risen += 1
        return risen


def battle_row(hero: dict, max_ep: int, max_hp: Optional[int] = None) -> dict:
    """The hero row sent with "gameFound": the battle counters start from these keys."""
    row = copy.deepcopy(hero)
    hp = int(max_hp if max_hp is not None else hero.get("hpTotal", 30))
    row.update(hpTotal=hp, currentHp=hp, maxHp=hp, currentEp=max_ep, maxEp=max_ep)
    return row
