"""The heroes' cards outside battles: each hero's stash and the contents of its collector decks,
the cards played in a player's last battle, and the organizer pages' loads and saves (collecting
after a battle, a deck edited against the stash, salvaging for gold, placing new cards). Every
save is checked against what the hero holds and its deck-size and copies limits; changes live in
memory for the run."""

import copy
import json
from collections import Counter

from . import decks, lobby

SALVAGE_PRICES = {"common": 5, "sturdy": 10, "rare": 25}
SALVAGE_DEFAULT = 5
PLAYED_LIMIT = 10
UNKNOWN_CARD = "organizer_unknown_card"
DECK_TOO_LARGE = "organizer_deck_too_large"
TOO_MANY_COPIES = "organizer_too_many_copies"
CARD_TWICE = "organizer_card_twice"


class HeroCards:
    def __init__(self, hub):
        self.hub = hub
        self.cards = hub.play.cards
        self._uid = 0
        self.decks = {}      # deck id -> card rows
        self.stashes = {}    # hero id -> card rows
        self.played = {}     # user id -> (hero id, card rows) of the last battle
        self.new_cards = {}  # hero id -> card rows waiting to be placed
        self.classes = {row["code"]: row["id"] for row in _reference(hub, "card_classes.json")}

    def row(self, card_id: int, uid: str = None) -> dict:
        if uid is None:
            self._uid += 1
            uid = "o-%d" % self._uid
        row = self.cards.card(card_id, uid)
        row["card_class_id"] = self.classes.get(row.get("cardClass"), 0)
        return row

    def deck(self, deck_id) -> list:
        if deck_id not in self.decks:
            self.decks[deck_id] = [self.row(i) for i in self.cards.deck_cards.get(deck_id, [])]
        return self.decks[deck_id]

    def stash(self, hero: dict) -> list:
        hero_id = hero["id"]
        if hero_id not in self.stashes:
            owned = Counter(_collection(self.hub).get(hero_id, []))
            owned.subtract(Counter(self.cards.deck_cards.get(hero.get("hero_deck_id"), [])))
            self.stashes[hero_id] = [self.row(i) for i, n in sorted(owned.items()) for _ in range(max(n, 0))]
        return self.stashes[hero_id]

    def set_deck(self, hero: dict, deck_id, rows: list):
        self.decks[deck_id] = rows
        # The next battle deals from the saved deck.
        self.cards.deck_cards[deck_id] = [row["id"] for row in rows]
        listed = decks._decks(self.hub).find(hero["id"], deck_id)
        if listed is not None:
            listed["card_count"] = len(rows)

    def battle_ended(self, battle):
        """The random-deck cards a player drew, then those dealt and not drawn: a short battle
        still offers cards to collect."""
        for seat in battle.seats:
            # A new account's tutorial pupil owns no collection to collect into.
            if seat.user and not seat.is_ai and self.hub.play.book.get(seat.hero.get("id")) is not None:
                dealt = (getattr(seat, "drawn_random", []) + seat.issued)[:PLAYED_LIMIT]
                self.played[seat.user["id"]] = (seat.hero.get("id"), [self.row(card["id"]) for card in dealt])

    def grant_new_cards(self, hero: dict, card_ids: list) -> list:
        rows = [self.row(i) for i in card_ids]
        self.new_cards.setdefault(hero["id"], []).extend(rows)
        return copy.deepcopy(rows)


def _reference(hub, name):
    path = hub.world.folder / "game" / "reference" / name
    return json.loads(path.read_text(encoding="utf-8")) if path.is_file() else []


def _collection(hub) -> dict:
    if not hasattr(hub, "_hero_collections"):
        path = hub.world.folder / "game" / "collections.json"
        raw = json.loads(path.read_text(encoding="utf-8")) if path.is_file() else {}
        hub._hero_collections = {int(k): v for k, v in raw.items()}
    return hub._hero_collections


def store(hub) -> HeroCards:
    if not hasattr(hub, "hero_cards"):
        hub.hero_cards = HeroCards(hub)
    return hub.hero_cards


def compressed(rows: list) -> list:
    """A row after the first of its card id keeps only its uid and id."""
    seen, out = set(), []
    for row in rows:
        out.append(copy.deepcopy(row) if row["id"] not in seen else {"uid": row["uid"], "id": row["id"]})
        seen.add(row["id"])
    return out


def _rows(rows: list, data: dict) -> list:
    return compressed(rows) if data.get("compress") == 1 else copy.deepcopy(rows)


def split(hero: dict, known: list, data: dict, deck_limits: bool = True):
    """The known rows parted by the uids sent: (chosen, left) or an error. Every uid must be
    one the hero holds, sent once; with deck_limits the chosen rows keep the hero's limits."""
    cards, left = data.get("cards"), data.get("leftCards", [])
    if not isinstance(cards, list) or not isinstance(left, list):
        return None, None, "server_message_incorrect_data"
    by_uid = {row["uid"]: row for row in known}
    sent = cards + left
    if any(not isinstance(uid, str) or uid not in by_uid for uid in sent):
        return None, None, UNKNOWN_CARD
    if len(set(sent)) != len(sent):
        return None, None, CARD_TWICE
    chosen = [by_uid[uid] for uid in cards]
    if deck_limits:
        if len(chosen) > int(hero.get("deckSize", 0) or 0):
            return None, None, DECK_TOO_LARGE
        same = int(hero.get("sameCards", 0) or 0)
        if same and any(n > same for n in Counter(row["id"] for row in chosen).values()):
            return None, None, TOO_MANY_COPIES
    chosen_uids = set(cards)
    return chosen, [row for row in known if row["uid"] not in chosen_uids], None


def _with_hero(handler):
    def call(hub, link, data):
        user = lobby._user(link)
        hero = lobby._hero_of(hub, user, data) if user else None
        if hero is None:
            return False, None, ["deck_unknown_hero"]
        return handler(hub, store(hub), hero, data)
    return call


def _played(hub, link, data):
    user = lobby._user(link)
    if user is None:
        return False, None, ["play_no_game"]
    cards = store(hub)
    hero_id, played = cards.played.get(user["id"], (None, []))
    hero = hub.play.book.get(hero_id)
    collected = cards.deck(hero.get("hero_deck_id")) if hero else []
    return True, {"played": copy.deepcopy(played), "collected": copy.deepcopy(collected)}, []


def _save_played(hub, link, data):
    user = lobby._user(link)
    cards = store(hub)
    hero_id, played = cards.played.get(user["id"], (None, [])) if user else (None, [])
    hero = hub.play.book.get(hero_id)
    if hero is None or not isinstance(data, dict):
        return False, None, ["play_no_game"]
    deck_id = hero.get("hero_deck_id")
    chosen, left, error = split(hero, cards.deck(deck_id) + played, data)
    if error:
        return False, None, [error]
    cards.set_deck(hero, deck_id, chosen)
    cards.stash(hero).extend(row for row in left if row in played)
    cards.played.pop(user["id"], None)
    return True, {"cards": len(chosen)}, []


@_with_hero
def _profile_cards(hub, cards, hero, data):
    deck_id = data.get("deckId") or hero.get("hero_deck_id")
    if decks._decks(hub).find(hero["id"], deck_id) is None:
        return False, None, ["deck_unknown"]
    return True, {"collection": _rows(cards.deck(deck_id), data),
                  "stash": _rows(cards.stash(hero), data)}, []


@_with_hero
def _save_deck(hub, cards, hero, data):
    deck_id = data.get("deckId")
    if decks._decks(hub).find(hero["id"], deck_id) is None:
        return False, None, ["deck_unknown"]
    chosen, left, error = split(hero, cards.deck(deck_id) + cards.stash(hero), data)
    if error:
        return False, None, [error]
    cards.set_deck(hero, deck_id, chosen)
    cards.stashes[hero["id"]] = left
    return True, {"cards": len(chosen)}, []


@_with_hero
def _stashed(hub, cards, hero, data):
    return True, {"stash": _rows(cards.stash(hero), data)}, []


@_with_hero
def _salvage(hub, cards, hero, data):
    chosen, left, error = split(hero, cards.stash(hero), data, deck_limits=False)
    if error:
        return False, None, [error]
    gold = sum(SALVAGE_PRICES.get(row.get("frame"), SALVAGE_DEFAULT) for row in chosen)
    cards.stashes[hero["id"]] = left
    hero["gold"] = int(hero.get("gold", 0)) + gold
    return True, {"gold": gold, "hero": dict(hero)}, []


@_with_hero
def _market_cards(hub, cards, hero, data):
    return True, copy.deepcopy(cards.deck(hero.get("hero_deck_id"))), []


@_with_hero
def _save_market(hub, cards, hero, data):
    deck_id = hero.get("hero_deck_id")
    waiting = cards.new_cards.get(hero["id"], [])
    chosen, left, error = split(hero, cards.deck(deck_id) + waiting, data)
    if error:
        return False, None, [error]
    cards.set_deck(hero, deck_id, chosen)
    cards.stash(hero).extend(row for row in left if row in waiting)
    cards.new_cards.pop(hero["id"], None)
    return True, {"cards": len(chosen)}, []


ORGANIZER_CALLS = {
    "play:getPlayedCards": _played,
    "play:saveCardCollection": _save_played,
    "hero:getHeroProfileCards": _profile_cards,
    "hero:saveCardCollection": _save_deck,
    "hero:getHeroProfileStashedCards": _stashed,
    "hero:salvageCards": _salvage,
    "market:getHeroCards": _market_cards,
    "market:saveCardCollection": _save_market,
}
