"""One side of a battle: the hero's counters, the zones and decks, and which moves are legal."""

import random
from typing import Callable, List, Optional

from . import rules
from .cards import CardSet

ZONES = ("hand", "play", "buff", "wait", "dismiss", "special")
DECKS = ("randomDeck", "opponentCollectorDeck")

# (phase, from zone, to zone) of every move a player may make; wire names are mirrored, so the
# sender's hand is "opponentHand".
MOVES = {
    ("equip", "hand", "buff"), ("equip", "buff", "hand"),
    ("attack", "hand", "play"), ("attack", "play", "hand"),
    ("attack", "special", "play"), ("attack", "play", "special"),
    ("defense", "hand", "play"), ("defense", "play", "hand"),
    ("defense", "special", "play"), ("defense", "play", "special"),
    ("dismiss", "hand", "dismiss"), ("dismiss", "dismiss", "hand"),
}


# The zones "donePhase" reports, by the phase that ends, as the client's table does; a report
# with other keys belongs to an earlier phase.
REPORTED = {"draw": ("hand",), "equip": ("hand", "buff"), "attack": ("play", "buff", "wait"),
            "defense": ("play", "buff", "wait"), "dismiss": ("dismiss",)}


def zone_of(wire_name) -> Optional[str]:
    """"opponentHand" -> "hand"; None for a name that is not a zone."""
    if not isinstance(wire_name, str) or not wire_name.startswith("opponent"):
        return None
    name = wire_name[len("opponent"):].lower()
    return name if name in ZONES else None


class Seat:
    def __init__(self, index: int, user: Optional[dict], hero: dict, cards: CardSet,
                 rng: random.Random, collector_ids: Optional[List[int]] = None,
                 policy=None):
        self.index, self.user, self.hero, self.cards = index, user, hero, cards
        self.rng = rng
        self.policy = policy                     # the AI's policy; None for a player
        self.max_hp = int(hero.get("hpTotal", 30))
        self.hp = int(hero.get("currentHp", self.max_hp))
        self.ep_total = int(hero.get("epTotal", 5))
        self.max_ep = rules.energy_of_turn(1, self.ep_total)
        self.slots = {key: int(hero.get(key, 0)) for key in
                      ("buffSlots", "handSlots", "playSlots", "dismissSlots", "drawCards")}
        self.zones = {name: [] for name in ZONES}
        self._uid = 0
        ids = collector_ids if collector_ids is not None else cards.collector_ids(hero, rng)
        self.collector = [self._new_card(card_id) for card_id in ids]
        self.issued = []                         # random-deck cards handed out, not yet drawn
        self.drawn_random = []                   # random-deck cards drawn: the played cards
        self.durations = {}                      # uid -> collisions left on the table
        self.special_played = False
        hero_card = cards.hero_card(hero)
        if hero_card:
            hero_card["uid"] = "%d-hero" % (index + 1)
            self.zones["special"].append(hero_card)
        self.hero_card = hero_card
        self.loaded = policy is not None
        self.ready_to_collect = policy is not None
        self.late_to_collect = False   # collected without its answer, which may still come
        self.late_phase = None         # the phase ended by time, whose report may still come
        self.idle_phases = 0
        self.pauses = 0
        self.left = False
        self.stats = {"damage_dealt": 0, "damage_taken": 0, "healed": 0, "cards_played": 0,
                      "combos": 0, "cards_drawn": 0}

    def start_with_at_most(self, hp: int):
        """Fewer hit points from the start, the most among them: a battle that ends in fewer
        turns under the same rules."""
        self.max_hp = min(self.max_hp, hp)
        self.hp = min(self.hp, self.max_hp)

    @property
    def is_ai(self) -> bool:
        return self.policy is not None

    @property
    def name(self) -> str:
        return self.hero.get("name", "")

    def _new_card(self, card_id: int) -> dict:
        self._uid += 1
        return self.cards.card(card_id, "%d-%d" % (self.index + 1, self._uid))

    # ---- decks

    def hand_out_random(self, count: int) -> List[dict]:
        batch = [self._new_card(self.cards.random_id(self.rng)) for _ in range(count)]
        self.issued.extend(batch)
        return batch

    def next_of(self, deck: str) -> Optional[dict]:
        if deck == "randomDeck":
            if not self.issued and self.is_ai:
                self.hand_out_random(rules.RULES["random_deck_batch"])
            return self.issued[0] if self.issued else None
        if deck == "opponentCollectorDeck":
            return self.collector[0] if self.collector else None
        return None

    def take_top(self, deck: str) -> dict:
        card = (self.issued if deck == "randomDeck" else self.collector).pop(0)
        if deck == "randomDeck":
            self.drawn_random.append(card)
        return card

    @property
    def forbid_collector(self) -> bool:
        return not self.collector

    # ---- zones

    def find(self, zone: str, uid) -> Optional[dict]:
        return next((card for card in self.zones[zone] if card.get("uid") == uid), None)

    def energy_used(self) -> int:
        return sum(int(card.get("cost_ep", 0) or 0) for card in self.zones["play"])

    def energy_left(self) -> int:
        return self.max_ep - self.energy_used()

    def free(self, zone: str) -> int:
        limit = {"hand": "handSlots", "play": "playSlots", "buff": "buffSlots",
                 "dismiss": "dismissSlots"}.get(zone)
        if limit is None:
            return 1 << 30
        return self.slots[limit] - len(self.zones[zone])

    def can_play(self, card: dict, calmness: int) -> bool:
        """What the client's card tests: restrictions, energy and calmness."""
        limit = int(card.get("attributes", {}).get("calmness", 0) or 0)
        return (self.cards.playable_by(card, self.hero)
                and self.energy_left() >= int(card.get("cost_ep", 0) or 0)
                and (limit == 0 or calmness <= limit))

    def move_problem(self, phase: str, card_uid, source: str, target: str,
                     calmness: int) -> Optional[str]:
        """Why this move is refused, or None when it is legal."""
        if (phase, source, target) not in MOVES:
            return "not a move of the %s phase" % phase
        card = self.find(source, card_uid)
        if card is None:
            return "the card is not in the %s zone" % source
        if target != "hand" and target != "special" and self.free(target) <= 0:
            return "the %s zone is full" % target
        is_hero = bool(card.get("hero"))
        if (source == "special" or target == "special") and not is_hero:
            return "only the hero card goes there"
        if is_hero and (target == "hand" or (source == "special" and self.special_played)):
            return "the hero card is used"
        if target == "buff" and not card.get("buff"):
            return "not a buff card"
        if target == "play" and card.get("buff"):
            return "a buff card is equipped, not played"
        if target in ("play", "buff") and not self.can_play(card, calmness):
            return "the card cannot be played now"
        if target == "hand" and self.free("hand") <= 0:
            return "the hand is full"
        return None

    def move(self, card_uid, source: str, target: str) -> dict:
        card = self.find(source, card_uid)
        self.zones[source].remove(card)
        self.zones[target].append(card)
        return card

    def table_cards(self) -> List[dict]:
        """What collides: the play zone, then the wait zone, then the buff zone."""
        return self.zones["play"] + self.zones["wait"] + self.zones["buff"]

    def snapshot(self) -> dict:
        """The zones as "play.gameSync" shows them to the other player."""
        view = {name: [dict(card) for card in self.zones[name]]
                for name in ("play", "wait", "hand", "buff", "special")}
        view["specialCardPlayed"] = self.special_played
        view["collectionSize"] = len(self.collector)
        return view

    def own_view(self) -> dict:
        """Everything this player may know of its own side."""
        view = {name: [dict(card) for card in self.zones[name]] for name in ZONES}
        view.update(hp=self.hp, maxHp=self.max_hp, maxEp=self.max_ep,
                    energyLeft=self.energy_left(), slots=dict(self.slots),
                    specialCardPlayed=self.special_played, collectionSize=len(self.collector))
        return view


Transport = Callable[[Seat, str, object], None]
