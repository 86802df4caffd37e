"""The heroes' collector decks: the list of a hero's decks, the active one, rename, create and
remove. Changes live in memory for the run; a hero answers only to its own account."""

import copy

from . import lobby

NAME_LIMIT = 24
REFUSED_NAME = "A deck name has 1 to 24 characters."
ACTIVE_NOT_REMOVED = "The active deck cannot be removed."


class CollectorDecks:
    def __init__(self, rows: list):
        self.rows = copy.deepcopy(rows)
        self.next_id = max((row["id"] for row in self.rows), default=6000) + 1

    def of_hero(self, hero_id) -> list:
        return sorted((row for row in self.rows if row["hero_id"] == hero_id),
                      key=lambda row: row["num"])

    def find(self, hero_id, deck_id):
        return next((row for row in self.of_hero(hero_id) if row["id"] == deck_id), None)

    def create(self, hero_id) -> dict:
        num = max((row["num"] for row in self.of_hero(hero_id)), default=0) + 1
        row = {"id": self.next_id, "hero_id": hero_id, "num": num, "name": "", "card_count": 0}
        self.next_id += 1
        self.rows.append(row)
        return row

    def remove(self, row: dict):
        self.rows.remove(row)


def _decks(hub) -> CollectorDecks:
    if not hasattr(hub, "collector_decks"):
        hub.collector_decks = CollectorDecks(getattr(hub.play.book.cards, "decks", []))
    return hub.collector_decks


def _with_hero(handler):
    def call(hub, link, data):
        user = lobby._user(link)
        hero = lobby._hero_of(hub, user, data) if user else None
        if hero is None:
            return False, None, ["deck_unknown_hero"]
        return handler(hub, hero, data if isinstance(data, dict) else {})
    return call


def _with_deck(handler):
    @_with_hero
    def call(hub, hero, data):
        deck = _decks(hub).find(hero["id"], data.get("deckId"))
        if deck is None:
            return False, None, ["deck_unknown"]
        return handler(hub, hero, deck, data)
    return call


@_with_hero
def _list(hub, hero, data):
    return True, copy.deepcopy(_decks(hub).of_hero(hero["id"])), []


@_with_deck
def _set_active(hub, hero, deck, data):
    hero["hero_deck_id"] = deck["id"]
    return True, {"heroId": hero["id"], "deckId": deck["id"]}, []


@_with_deck
def _rename(hub, hero, deck, data):
    name = data.get("name")
    if not isinstance(name, str) or not 0 < len(name.strip()) <= NAME_LIMIT:
        return False, None, [REFUSED_NAME]
    deck["name"] = name.strip()
    return True, copy.deepcopy(deck), []


@_with_hero
def _create(hub, hero, data):
    _decks(hub).create(hero["id"])
    return True, copy.deepcopy(_decks(hub).of_hero(hero["id"])), []


@_with_deck
def _remove(hub, hero, deck, data):
    if hero.get("hero_deck_id") == deck["id"]:
        return False, None, [ACTIVE_NOT_REMOVED]
    _decks(hub).remove(deck)
    return True, copy.deepcopy(_decks(hub).of_hero(hero["id"])), []


DECK_CALLS = {
    "hero:getHeroCollectorDecks": _list,
    "hero:setCollectorDeck": _set_active,
    "hero:renameDeck": _rename,
    "hero:createDeck": _create,
    "hero:removeDeck": _remove,
}
