"""The server's own opponents: AI training, the tutorial, campaign enemies and the beast."""

import copy
import itertools
from typing import Optional

from . import rules, tutorial as lessons
from .cards import CardSet

_ai_ids = itertools.count(1)        # the server's heroes have negative ids


def _ai_hero(cards: CardSet, character_id: int, name: str, level: int, hp: int) -> dict:
    hero = cards.template(character_id)
    hero.update(id=-next(_ai_ids), user_id=0, name=name, level=level, hpTotal=hp,
                hero_deck_id=0)
    return hero


def enemy_user(name: str) -> dict:
    """The account shown for an opponent the server plays."""
    return {"id": 0, "name": name, "rank": "ai", "guest": 0, "isFriend": 0}


class Opponent:
    """What a found game against the server needs: the AI's hero, its level of play, and where
    the battle takes place."""

    def __init__(self, hero: dict, difficulty: str, environment_id: Optional[int] = None,
                 enemy: Optional[dict] = None, collector_ids=None, player_collector=None,
                 player_hero: Optional[dict] = None, policy=None, steps=None):
        self.hero, self.difficulty = hero, difficulty
        self.environment_id, self.enemy = environment_id, enemy
        self.collector_ids, self.player_collector = collector_ids, player_collector
        self.player_hero = player_hero
        self.policy, self.steps = policy, steps     # none: the AI of the difficulty, the usual turn


def training(cards: CardSet, player: dict, data: dict) -> Opponent:
    difficulty = str(data.get("difficulty") or "normal")
    character_id = data.get("characterId") if data.get("characterId") in cards.characters \
        else player.get("character_id")
    level_name = {"1": "easy", "2": "normal", "3": "hard"}.get(difficulty, difficulty)
    hp = int(player.get("hpTotal", 30)) + rules.RULES.get("ai_hp_" + level_name, 0)
    character = cards.characters.get(character_id, {})
    hero = _ai_hero(cards, character_id, "Training " + character.get("name", "Opponent"),
                    int(player.get("level", 1)), hp)
    return Opponent(hero, level_name)


def tutorial(cards: CardSet, player: dict, seed: int = 0) -> Opponent:
    """The fixed deal the tutorial's lessons point at, its own turn, and a dummy that plays
    along."""
    pupil = cards.template(lessons.PUPIL_CHARACTER)
    pupil.update({k: player[k] for k in ("id", "user_id", "name", "level") if k in player})
    pupil.update(drawCards=3, handSlots=5, hero_deck_id=0)
    dummy = lessons.dummy_character(player.get("character_id"), cards.characters)
    hero = _ai_hero(cards, dummy, "Training Dummy", 1, lessons.DUMMY_HP)
    return Opponent(hero, "easy", environment_id=1,
                    collector_ids=[lessons.DUMMY_CARD] * lessons.DUMMY_DECK_SIZE,
                    player_collector=lessons.pupil_collector(cards.plain_ids,
                                                             int(pupil.get("deckSize", 20))),
                    player_hero=pupil,
                    policy=lessons.DummyPolicy(seed), steps=lessons.STEPS)


def campaign(cards: CardSet, player: dict, enemy_id, environment_id=None) -> Optional[Opponent]:
    found = cards.campaign_enemy(enemy_id)
    if found is None:
        return None
    enemy, _quest, _campaign = found
    character = next((c for c in cards.characters.values()
                      if c["code"] == enemy.get("heroCharacter")), None)
    hero = _ai_hero(cards, character["id"] if character else 5, enemy["name"],
                    int(enemy.get("level", 1)), int(enemy.get("hp") or player.get("hpTotal", 30)))
    if enemy.get("avatar"):
        hero["avatar"] = copy.deepcopy(enemy["avatar"])
    return Opponent(hero, "hard" if enemy.get("boss") else "normal",
                    environment_id=environment_id or enemy.get("environment_id"),
                    enemy={**enemy, "quest": found[1]})


# The beast's picture: the enemies' backdrop, an orc's face and an axe.
BEAST_AVATAR = {"id": 66, "code": "beast", "width": 400, "height": 400, "closeX": 130, "closeY": 40,
                "closeW": 150, "closeH": 150, "valign": "top", "flip": 0,
                "images": [{"id": 6601, "image": "/data/world/avatar/backdrop/enemy.jpg", "x": 0, "y": 0, "z": 0},
                           {"id": 6602, "image": "/data/world/avatar/portrait/grukk.png", "x": 20, "y": 40,
                            "z": 10},
                           {"id": 6603, "image": "/data/world/avatar/item/axe.png", "x": 300, "y": 300,
                            "z": 20}]}


def beast(cards: CardSet, player: dict) -> Opponent:
    hero = _ai_hero(cards, 6, "The Beast", int(player.get("level", 1)) + 2,
                    rules.RULES["beast_hp"])
    hero["avatar"] = copy.deepcopy(BEAST_AVATAR)
    return Opponent(hero, "hard", environment_id=3)
