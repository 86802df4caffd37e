"""The tutorial battle on a virtual clock: the pupil follows the lessons' moves turn by turn, and
the referee deals, orders the turn and plays the dummy as the lessons expect."""

import random
import unittest

from protoserver.play import opponents, tutorial
from protoserver.play.battle import Battle
from protoserver.play.cards import CardSet
from protoserver.play.clock import VirtualClock
from protoserver.play.seat import Seat
from protoserver.world import default_world_dir

CARDS = CardSet(default_world_dir())

# The lessons' moves by (turn, phase): draws from a deck, or a hand position (or the hero card)
# into a zone. The positions are the hand's after the moves before.
LESSONS = {
    (1, "draw"): [("draw", "opponentCollectorDeck")] * 3,
    (1, "equip"): [(0, "buff")],
    (1, "attack"): [(0, "play"), ("hero", "play")],
    (1, "dismiss"): [(0, "dismiss")],
    (2, "draw"): [("draw", "opponentCollectorDeck")] * 3,
    (2, "defense"): [(0, "play"), (0, "play")],
    (2, "dismiss"): [(0, "dismiss")],
    (3, "draw"): [("draw", "opponentCollectorDeck")] * 3,
    (3, "attack"): [(0, "play"), (1, "play")],        # "vicious_cleave" is kept
    (4, "draw"): [("draw", "randomDeck")] * 3,
    (4, "defense"): [(0, "play")],                    # the kept "vicious_cleave"
}


class TutorialBattle:
    def __init__(self):
        self.clock = VirtualClock()
        self.pushes = []
        user = {"id": 7, "name": "pupil"}
        opponent = opponents.tutorial(CARDS, {"id": 9007, "user_id": 7, "name": "pupil"})
        self.pupil = Seat(0, user, opponent.player_hero, CARDS, random.Random(1),
                          collector_ids=opponent.player_collector)
        self.pupil.hand_out_random(20)
        self.dummy = Seat(1, None, opponent.hero, CARDS, random.Random(2),
                          collector_ids=opponent.collector_ids, policy=opponent.policy)
        self.battle = Battle(1, "tutorial", [self.pupil, self.dummy], CARDS, self.clock,
                             lambda seat, command, data: self.pushes.append((command, data)),
                             lambda event, **fields: None, timed=False, steps=opponent.steps)
        self.dummy_hp = {}
        self.battle.start()
        self.battle.loaded(self.pupil)

    def play_lessons(self):
        while self.battle.state == "running":
            battle = self.battle
            if battle.collision:
                turn = battle.turn
                battle.ready_for_collecting(self.pupil)
                self.dummy_hp[turn] = self.dummy.hp
            elif battle.mover is self.pupil:
                for move in LESSONS.get((battle.turn, battle.phase), []):
                    self._make(move)
                battle.done_phase(self.pupil, None)
            else:
                self.clock.advance(1)

    def _make(self, move):
        what, zone = move
        if what == "draw":
            self.battle.draw(self.pupil, {"deck": zone, "card": self.pupil.next_of(zone)})
            return
        source = "special" if what == "hero" else "hand"
        card = self.pupil.zones[source][0 if what == "hero" else what]
        self.battle.move(self.pupil, {"card": card, "fromZone": "opponent" + source.capitalize(),
                                      "toZone": "opponent" + zone.capitalize()})


class TutorialBattleTest(unittest.TestCase):
    def test_the_pupil_following_the_lessons_wins_after_the_fourth_turn(self):
        table = TutorialBattle()
        table.play_lessons()
        battle = table.battle
        self.assertEqual(battle.refused, [])
        self.assertEqual((battle.winner, battle.result, battle.turn), (table.pupil, "finish", 4))
        self.assertEqual(table.dummy_hp, {1: 12, 2: 8, 3: 4, 4: 0})

    def test_the_deal_puts_each_lessons_card_where_it_points(self):
        table = TutorialBattle()
        self.assertEqual([card["id"] for card in table.pupil.collector[:9]], list(tutorial.DEAL))
        self.assertEqual(table.pupil.collector[7]["code"], "vicious_cleave")
        self.assertTrue(table.pupil.collector[0]["buff"])
        self.assertTrue(CARDS.playable_by(table.pupil.collector[7], table.pupil.hero))

    def test_the_collector_deck_holds_no_more_than_the_pupils_deck_size(self):
        table = TutorialBattle()
        self.assertEqual(len(table.pupil.collector), table.pupil.hero["deckSize"])

    def test_the_cards_strike_after_both_dismiss_phases(self):
        table = TutorialBattle()
        table.play_lessons()
        steps = [(data["turn"], data["phase"]) if command == "changePhase" else command
                 for command, data in table.pushes if command in ("changePhase", "collideCards")]
        self.assertEqual(steps[:9], [(1, "draw"), (1, "draw"), (1, "equip"), (1, "attack"),
                                     (1, "defense"), (1, "dismiss"), (1, "dismiss"),
                                     "collideCards", (2, "draw")])

    def test_the_dummy_strikes_only_when_it_attacks(self):
        table = TutorialBattle()
        table.play_lessons()
        played = [(data["turnInfo"]["turn"], data["turnInfo"]["phase"])
                  for command, data in table.pushes if command == "opponentMoveCard"]
        self.assertEqual(played, [(2, "attack"), (4, "attack")])

    def test_the_dummy_never_wears_the_pupils_face(self):
        for character in CARDS.characters:
            with self.subTest(character):
                opponent = opponents.tutorial(CARDS, {"id": 1, "user_id": 7, "name": "pupil",
                                                      "character_id": character})
                self.assertNotEqual(opponent.hero["character_id"], character)


if __name__ == "__main__":
    unittest.main()
