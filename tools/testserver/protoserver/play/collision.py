"""The collision of a turn: what both sides laid out, the combos they formed, and the stats update
that follows ("collideCards", then "updateStats")."""

from typing import Dict, List

from . import rules
from .seat import Seat


def _attributes(card: dict) -> Dict[str, int]:
    values = card.get("attributes") or {}
    return {code: int(values[code] or 0) for code in rules.ATTRIBUTES if code in values}


class Collision:
    def __init__(self, seats: List[Seat], cards, turn: int):
        self.seats, self.turn = seats, turn
        self.rage = rules.rage_of_turn(turn)
        self.combos = [cards.combos_formed(seat.table_cards()) for seat in seats]
        sides = [self._side(seat, combos) for seat, combos in zip(seats, self.combos)]
        self.outcomes = rules.resolve(sides[0], sides[1], self.rage)

    def _side(self, seat: Seat, combos: List[dict]) -> rules.Side:
        hero = seat.hero
        return rules.Side(
            hp=seat.hp, max_hp=seat.max_hp, might=int(hero.get("mightTotal", 0)),
            resistance=int(hero.get("resistanceTotal", 0)),
            regeneration=int(hero.get("regenerationTotal", 0)),
            skills={k: int(v) for k, v in (hero.get("skills") or {}).items()},
            attributes=[_attributes(card) for card in seat.table_cards()]
            + [dict(combo.get("attributes") or {}) for combo in combos])

    def push(self) -> dict:
        """The "collideCards" data: every combo formed, on either side."""
        return {"combos": self.combos[0] + self.combos[1]}

    def apply(self) -> List[dict]:
        """Sets both sides' hit points, energy and zones; returns each side's stats object."""
        stats = []
        for index, seat in enumerate(self.seats):
            outcome, other = self.outcomes[index], self.outcomes[1 - index]
            seat.stats["damage_taken"] += outcome.effects.get("damage", 0)
            seat.stats["damage_dealt"] += other.effects.get("damage", 0)
            seat.stats["healed"] += outcome.effects.get("heal", 0)
            seat.stats["combos"] += len(self.combos[index])
            seat.hp, seat.max_hp = outcome.hp, outcome.max_hp
            seat.max_ep = rules.energy_of_turn(self.turn + 1, seat.ep_total)
            stats.append(self._collect(seat, outcome.effects))
        return stats

    def _collect(self, seat: Seat, effects: dict) -> dict:
        collect, towait, tohand = [], [], []
        for zone in ("play", "wait", "buff"):
            for card in list(seat.zones[zone]):
                uid = card["uid"]
                left = seat.durations.get(uid, max(1, int(card.get("duration") or 0))) - 1
                if card.get("hero") or left <= 0:
                    seat.zones[zone].remove(card)
                    seat.durations.pop(uid, None)
                    collect.append(uid)
                    if card.get("hero"):
                        seat.zones["special"].append(card)
                        seat.special_played = True
                    continue
                seat.durations[uid] = left
                if zone == "play":
                    seat.zones["play"].remove(card)
                    seat.zones["wait"].append(card)
                    towait.append(uid)
        while len(seat.zones["buff"]) > seat.slots["buffSlots"]:
            card = seat.zones["buff"].pop()
            seat.zones["hand"].append(card)
            seat.durations.pop(card["uid"], None)
            tohand.append(card["uid"])
        return {"scaleHp": seat.hp, "scaleMaxHp": seat.max_hp, "scaleMaxEp": seat.max_ep,
                **seat.slots, "effects": effects, "collect": collect, "towait": towait,
                "tohand": tohand, "durations": dict(seat.durations)}

    @staticmethod
    def message(stats: List[dict], receiver: int, seats: List[Seat]) -> dict:
        """The "updateStats" data as one side reads it."""
        hero = dict(stats[receiver])
        hero["forbidCollectorDeck"] = seats[receiver].forbid_collector
        return {"hero": hero, "opponent": stats[1 - receiver]}
