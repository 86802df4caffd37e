"""The card set, the heroes and the decks of the test world, as the referee reads them."""

import copy
import json
import random
from pathlib import Path
from typing import List, Optional

STOCK_CHARACTER = 3
DECK_SIZE = 20


def _read(folder: Path, name: str, default):
    path = folder / name
    return json.loads(path.read_text(encoding="utf-8")) if path.is_file() else default


class CardSet:
    def __init__(self, world_folder):
        folder = Path(world_folder)
        game = folder / "game"
        self.cards = {row["id"]: row for row in _read(game, "cards.json", [])}
        self.hero_cards = {int(k): v for k, v in _read(game, "hero_cards.json", {}).items()}
        self.heroes = {row["id"]: row for row in _read(game, "heroes.json", [])}
        self.deck_cards = {int(k): v for k, v in _read(game, "deck_cards.json", {}).items()}
        self.decks = _read(game, "decks.json", [])
        self.environments = _read(game, "environments.json", [])
        self.campaigns = _read(game, "campaigns.json", [])
        self.campaign_maps = _read(game, "campaign_maps.json", [])
        self.characters = {row["id"]: row
                           for row in _read(game / "reference", "characters.json", [])}
        combos = _read(folder / "rpc" / "card", "getAllCombos.json", {})
        self.combos = {combo["id"]: combo for listed in combos.values() for combo in listed}
        self.plain_ids = sorted(i for i, row in self.cards.items() if not row.get("hero"))

    # ---- heroes

    def heroes_of(self, user_id: int) -> List[dict]:
        return [row for row in self.heroes.values() if row.get("user_id") == user_id]

    def template(self, character_id: int) -> dict:
        """A hero row of that character (the first in the world), else any."""
        same = [row for row in self.heroes.values() if row.get("character_id") == character_id]
        row = same[0] if same else next(iter(self.heroes.values()))
        hero = copy.deepcopy(row)
        character = self.characters.get(character_id)
        if character:
            hero.update(character_id=character_id, race_id=character["race_id"],
                        class_id=character["class_id"], characterCode=character["code"],
                        characterName=character["name"])
        return hero

    def stock_hero(self, user: dict) -> dict:
        """The hero of an account that has none (a new registration)."""
        hero = self.template(STOCK_CHARACTER)
        hero.update(id=900000 + user["id"], user_id=user["id"], name=user["name"], level=1,
                    exp=0, prev_level=0, next_level=100, stat_points=0, gold=0,
                    hero_deck_id=0)
        return hero

    # ---- cards

    def playable_by(self, card: dict, hero: dict) -> bool:
        return all(not card.get(key) or card.get(key) == hero.get(key)
                   for key in ("character_id", "class_id", "race_id"))

    def hero_card(self, hero: dict) -> Optional[dict]:
        card_id = self.hero_cards.get(hero.get("character_id"))
        return copy.deepcopy(self.cards[card_id]) if card_id in self.cards else None

    def collector_ids(self, hero: dict, rng: random.Random) -> List[int]:
        """The hero's collector deck, shuffled; a hero without one gets a deck of cards it can
        play."""
        ids = list(self.deck_cards.get(hero.get("hero_deck_id"), []))
        if not ids:
            fitting = [i for i in self.plain_ids if self.playable_by(self.cards[i], hero)]
            ids = [rng.choice(fitting) for _ in range(DECK_SIZE)] if fitting else []
        rng.shuffle(ids)
        return ids

    def random_id(self, rng: random.Random) -> int:
        return rng.choice(self.plain_ids)

    def card(self, card_id: int, uid: str) -> dict:
        row = copy.deepcopy(self.cards[card_id])
        row["uid"] = uid
        return row

    def combos_formed(self, cards: List[dict]) -> List[dict]:
        """The combos whose every card is among these, each with the uids that form it."""
        by_id = {}
        for card in cards:
            by_id.setdefault(card["id"], []).append(card["uid"])
        formed = []
        for combo in sorted(self.combos.values(), key=lambda c: c["id"]):
            needed = combo.get("cardIds") or []
            if needed and all(card_id in by_id for card_id in needed):
                uids = []
                for card_id in dict.fromkeys(needed):
                    uids.append(by_id[card_id][0])
                formed.append({**copy.deepcopy(combo), "cardUids": uids})
        return formed

    def environment(self, environment_id: Optional[int], rng: random.Random) -> list:
        chosen = next((e for e in self.environments if e["id"] == environment_id), None)
        if chosen is None and self.environments:
            chosen = rng.choice(self.environments)
        return copy.deepcopy(chosen["images"]) if chosen else []

    def campaign_enemy(self, enemy_id) -> Optional[tuple]:
        """(enemy, quest, campaign) of a campaign enemy id."""
        for campaign in self.campaigns:
            for quest in campaign.get("quests", []):
                for enemy in quest.get("enemies", []) + quest.get("lockedEnemies", []):
                    if enemy.get("id") == enemy_id:
                        return enemy, quest, campaign
        # A side-quest or random enemy of a map belongs to no quest.
        for world_map in self.campaign_maps:
            for enemy in world_map.get("sideQuestEnemies", []) + world_map.get("randomEnemies", []):
                if enemy.get("id") == enemy_id:
                    return {"name": "Wanderer", "level": 1, **enemy}, None, None
        return None
