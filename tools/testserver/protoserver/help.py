"""The help page's calls: demo heroes and demo cards taken from the world's own heroes and cards,
the hero stats and the card classes."""

import json
from pathlib import Path

CARD_CLASSES = [
    {"id": 1, "code": "attack", "name": "Attack", "description": "Deals damage to the opposing hero."},
    {"id": 2, "code": "defence", "name": "Defence", "description": "Stops or softens an attack."},
    {"id": 3, "code": "buff", "name": "Buff", "description": "Stays on the table and strengthens the hero."},
    {"id": 4, "code": "special", "name": "Special", "description": "Played from the special zone, once a battle."},
]
DEMO_HEROES = 2
DEMO_CARDS = 3


def _game_file(hub, name):
    return json.loads((Path(hub.world.folder) / "game" / name).read_text(encoding="utf-8"))


def _demo_heroes(hub, link, data):
    heroes = _game_file(hub, "heroes.json")
    races, shown = set(), []
    for hero in heroes:
        if hero.get("race_id") not in races and len(shown) < DEMO_HEROES:
            races.add(hero.get("race_id"))
            shown.append(hero)
    return True, shown, []


def _hero_stats(hub, link, data):
    return True, hub.world.rpc_data("hero:getHeroStats")[1], []


def _demo_cards(hub, link, data):
    cards = _game_file(hub, "cards.json")
    classes, shown = set(), []
    for card in cards:
        if card.get("cardClass") not in classes and len(shown) < DEMO_CARDS:
            classes.add(card.get("cardClass"))
            shown.append(card)
    return True, shown, []


def _card_classes(hub, link, data):
    return True, CARD_CLASSES, []


REMOTE_CALLS = {
    "help:getDemoHeroes": _demo_heroes,
    "help:getHeroStats": _hero_stats,
    "help:getDemoCards": _demo_cards,
    "help:getCardClasses": _card_classes,
}
