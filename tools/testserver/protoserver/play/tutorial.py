"""The tutorial battle: the deal its lessons point at, its turn, and the dummy that plays along.

The lessons of a turn end with its dismiss phases, and the next turn's draw explains the
collision, so in the tutorial the cards strike last in the turn. The dummy draws from a deck of
plain strikes, plays one of them when it attacks and nothing else, so the pupil's cards land as
the lessons promise and the battle ends soon after the fourth turn.
"""

from typing import List

from .ai import Policy

# The pupil's collector deck, top first.
DEAL = (305, 313, 314,          # turn 1: a buff to equip, a card to play with the hero card, one to dismiss
        311, 317, 316,          # turn 2: two cards to defend with, one too dear to play, dismissed
        313, 201, 307)          # turn 3: two cards to play; "vicious_cleave", second, stays in hand
VICIOUS_CLEAVE = 201
PUPIL_CHARACTER = 5             # an orc warrior, who may play "vicious_cleave"
DUMMY_CHARACTER = 1
DUMMY_CARD = 314                # a plain strike of 2 for 1 energy
DUMMY_DECK_SIZE = 30
DUMMY_HP = 18

STEPS = (("draw", "A"), ("draw", "D"), ("equip", "A"), ("attack", "A"), ("defense", "D"),
         ("dismiss", "A"), ("dismiss", "D"), ("collide", None))


def dummy_character(player_character, characters) -> int:
    """The dummy's character: never the pupil's own, so the dummy never wears the player's face."""
    if player_character != DUMMY_CHARACTER or not characters:
        return DUMMY_CHARACTER
    others = sorted(c for c in characters if c not in (player_character, PUPIL_CHARACTER))
    return others[0] if others else DUMMY_CHARACTER


def pupil_collector(plain_ids: List[int], deck_size: int) -> List[int]:
    """The deal, then plain cards for the turns after the lessons, as many as a deck holds (the
    table shows the count against the hero's deck size)."""
    plain = [plain_ids[(i * 3) % len(plain_ids)] for i in range(max(0, deck_size - len(DEAL)))]
    return list(DEAL) + plain


class DummyPolicy(Policy):
    """Draws from its own deck, strikes with one card when it attacks; never equips, defends,
    plays its hero card or dismisses."""

    def __init__(self, seed: int = 0):
        super().__init__("easy", seed)

    def _draws(self, view: dict) -> List[tuple]:
        mine = view["mine"]
        count = min(view["drawsLeft"], mine["slots"]["handSlots"] - len(mine["hand"]),
                    mine["collectionSize"])
        return [("draw", "opponentCollectorDeck")] * max(0, count)

    def _equip(self, view: dict) -> List[tuple]:
        return []

    def _play(self, view: dict, phase: str) -> List[tuple]:
        if phase != "attack":
            return []
        mine = view["mine"]
        for card in mine["hand"]:
            if not card.get("buff") and self._playable(card, view, mine["energyLeft"]):
                return [("move", card["uid"], "hand", "play")]
        return []

    def _dismiss(self, view: dict) -> List[tuple]:
        return []
