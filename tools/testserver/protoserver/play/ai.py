"""The AI's moves: a greedy policy over what a player may know (`Battle.view_for`, or the same view
a bot builds over the socket). Every choice comes from the policy's own seeded random source."""

import itertools
import random
from typing import List

LEVELS = {"easy": 0, "normal": 1, "hard": 2, "1": 0, "2": 1, "3": 2}


def level_of(difficulty) -> int:
    return LEVELS.get(str(difficulty).lower(), 1)


def _attr(card: dict, code: str) -> int:
    return int((card.get("attributes") or {}).get(code, 0) or 0)


def offence(card: dict) -> float:
    return (_attr(card, "attack") + 1.2 * _attr(card, "damage") + _attr(card, "reduce_absorb")
            + 0.5 * _attr(card, "poison") - _attr(card, "self_damage"))


def defence(card: dict) -> float:
    return (_attr(card, "defence") + _attr(card, "absorb") + _attr(card, "reduce_damage")
            + 0.8 * _attr(card, "heal") + _attr(card, "increase_hp"))


def _cost(card: dict) -> int:
    return int(card.get("cost_ep", 0) or 0)


def _fits(card: dict, hero: dict) -> bool:
    return all(not card.get(key) or card.get(key) == hero.get(key)
               for key in ("character_id", "class_id", "race_id"))


class Policy:
    def __init__(self, difficulty="normal", seed: int = 0):
        self.level = level_of(difficulty)
        self.rng = random.Random(seed)

    def plan(self, view: dict) -> List[tuple]:
        """The moves for the phase in the view: ("draw", deck) or ("move", uid, from, to)."""
        phase = view.get("phase")
        if phase == "draw":
            return self._draws(view)
        if phase == "equip":
            return self._equip(view)
        if phase in ("attack", "defense"):
            return self._play(view, phase)
        if phase == "dismiss":
            return self._dismiss(view)
        return []

    def _playable(self, card: dict, view: dict, energy: int) -> bool:
        limit = _attr(card, "calmness")
        return (_fits(card, view["hero"]) and _cost(card) <= energy
                and (limit == 0 or view["calmness"] <= limit))

    def _draws(self, view: dict) -> List[tuple]:
        mine = view["mine"]
        count = min(view["drawsLeft"], mine["slots"]["handSlots"] - len(mine["hand"]))
        own = view["decks"].get("opponentCollectorDeck")
        if self.level == 0:
            own = own and self.rng.random() < 0.5
        own_count = min(count, mine["collectionSize"]) if own else 0
        return [("draw", "opponentCollectorDeck")] * max(0, own_count) + \
            [("draw", "randomDeck")] * max(0, count - own_count)

    def _equip(self, view: dict) -> List[tuple]:
        mine = view["mine"]
        free = mine["slots"]["buffSlots"] - len(mine["buff"])
        if self.level == 0:
            free = min(free, 1)
        buffs = [c for c in mine["hand"] if c.get("buff")
                 and self._playable(c, view, mine["energyLeft"])]
        buffs.sort(key=lambda c: -(offence(c) + defence(c)))
        return [("move", c["uid"], "hand", "buff") for c in buffs[:max(0, free)]]

    def _play(self, view: dict, phase: str) -> List[tuple]:
        mine = view["mine"]
        energy, free = mine["energyLeft"], mine["slots"]["playSlots"] - len(mine["play"])
        moves = []
        hero_card = next((c for c in mine["special"] if c.get("hero")), None)
        if hero_card and not mine["specialCardPlayed"] and free > 0:
            moves.append(("move", hero_card["uid"], "special", "play"))
            free -= 1
        threat = sum(_attr(c, "attack") + _attr(c, "damage") for c in view["theirs"]["play"])
        hand = [c for c in mine["hand"] if not c.get("buff")]
        guard = 1.0 if phase == "defense" and threat > 0 and self.level == 2 else 0.3
        worth = lambda c: offence(c) + guard * defence(c)  # noqa: E731
        if self.level == 0:
            self.rng.shuffle(hand)
        elif self.level == 1:
            hand.sort(key=lambda c: -(worth(c) / (1 + _cost(c))))
        else:
            hand = self._best_set(hand, view, energy, free, worth)
        for card in hand:
            if free <= 0:
                break
            if self.level == 0 and self.rng.random() < 0.35:
                continue
            if self._playable(card, view, energy):
                moves.append(("move", card["uid"], "hand", "play"))
                energy -= _cost(card)
                free -= 1
        return moves

    def _best_set(self, hand: list, view: dict, energy: int, free: int, worth) -> list:
        """The cards of the hand that together are worth most within the energy and slots."""
        usable = [c for c in hand if self._playable(c, view, energy)]
        best, best_worth = [], 0.0
        for size in range(1, min(free, len(usable)) + 1):
            for chosen in itertools.combinations(usable, size):
                if sum(_cost(c) for c in chosen) <= energy:
                    total = sum(worth(c) for c in chosen)
                    if total > best_worth:
                        best, best_worth = list(chosen), total
        return best

    def _dismiss(self, view: dict) -> List[tuple]:
        if self.level == 0:
            return []
        mine = view["mine"]
        useless = [c for c in mine["hand"] if not _fits(c, view["hero"])
                   or (_attr(c, "calmness") and _attr(c, "calmness") < view["calmness"])]
        if self.level == 2 and len(mine["hand"]) >= mine["slots"]["handSlots"] - 1:
            rest = sorted((c for c in mine["hand"] if c not in useless),
                          key=lambda c: offence(c) + defence(c))
            useless += rest[:1]
        free = mine["slots"]["dismissSlots"]
        return [("move", c["uid"], "hand", "dismiss") for c in useless[:max(0, free)]]


class IdlePolicy(Policy):
    """Draws as the usual AI does and lays no card: a test's opponent that strikes only with its
    hero's might and the turn's rage, so a scripted player beats a weak one whatever it draws."""

    def _equip(self, view: dict) -> List[tuple]:
        return []

    def _play(self, view: dict, phase: str) -> List[tuple]:
        return []

    def _dismiss(self, view: dict) -> List[tuple]:
        return []
