"""The battle rules as tables of cases: the collision arithmetic, the numbers of a turn, and the
README's rules table, which must show every number the server uses."""

import re
import unittest
from pathlib import Path

from protoserver.play import rules
from protoserver.play.rules import Side, resolve


def side(hp=30, max_hp=30, **values):
    heroic = {key: values.pop(key) for key in ("might", "resistance", "regeneration", "skills")
              if key in values}
    return Side(hp=hp, max_hp=max_hp, attributes=[values], **heroic)


class CollisionTest(unittest.TestCase):
    # (what, target side, striker side, rage, target's hp afterwards, target's effects)
    CASES = [
        ("nothing on the table", side(), side(), 0, 30, {}),
        ("attack hits", side(), side(attack=7), 0, 23, {"attack": 7, "damage": 7}),
        ("defence stops attack", side(defence=5), side(attack=7), 0, 28,
         {"attack": 2, "damage": 2}),
        ("defence does not stop damage", side(defence=9), side(attack=3, damage=4), 0, 26,
         {"attack": 4, "damage": 4}),
        ("absorb eats what passed", side(absorb=3), side(attack=5), 0, 28,
         {"attack": 5, "damage": 2, "absorb": 3}),
        ("absorb is broken first", side(absorb=3), side(attack=5, reduce_absorb=2), 0, 26,
         {"attack": 5, "damage": 4, "absorb": 1, "reduce_absorb": 2}),
        ("parry after absorb", side(absorb=1, reduce_damage=2), side(attack=6), 0, 27,
         {"attack": 6, "damage": 3, "absorb": 1, "reduce_damage": 2}),
        ("heal never passes the maximum", side(hp=28, heal=5), side(), 0, 30, {"heal": 5}),
        ("poison lowers healing", side(hp=20, heal=3), side(poison=2), 0, 21, {"heal": 1}),
        ("vigour raises both", side(hp=20, increase_hp=2), side(), 0, 22, {"increase_hp": 2}),
        ("recoil hurts the one who plays it", side(self_damage=2), side(), 0, 28,
         {"self_damage": 2}),
        ("might and rage strike, resistance absorbs", side(resistance=3), side(might=5), 2, 26,
         {"attack": 7, "damage": 4, "absorb": 3}),
        ("skills count like cards", side(skills={"absorb": 1}), side(skills={"attack": 2}), 0,
         29, {"attack": 2, "damage": 1, "absorb": 1}),
        ("weaken breaks absorb", side(absorb=2), side(attack=4, skills={"weaken": 1}), 0, 27,
         {"attack": 4, "damage": 3, "absorb": 1, "reduce_absorb": 1}),
        ("hit points stop at zero", side(hp=3), side(damage=9), 0, 0,
         {"attack": 9, "damage": 9}),
    ]

    def test_cases(self):
        for what, target, striker, rage, hp, effects in self.CASES:
            with self.subTest(what):
                outcome, _ = resolve(target, striker, rage)
                self.assertEqual(outcome.hp, hp)
                self.assertEqual(outcome.effects, effects)

    def test_both_strike_at_once(self):
        one, other = resolve(side(hp=10, attack=4), side(hp=10, attack=6), 0)
        self.assertEqual((one.hp, other.hp), (4, 6))

    def test_maximum_grows_with_vigour(self):
        outcome, _ = resolve(side(hp=30, max_hp=30, increase_hp=3), side(), 0)
        self.assertEqual((outcome.hp, outcome.max_hp), (33, 33))


class TurnNumbersTest(unittest.TestCase):
    def test_energy_calmness_and_rage_by_turn(self):
        # (turn, energy of a hero with epTotal 7, calmness, rage)
        for turn, energy, calmness, rage in [(1, 3, 0, 0), (2, 4, 0, 0), (4, 6, 1, 0),
                                             (5, 7, 1, 0), (9, 7, 2, 0), (12, 7, 3, 1),
                                             (14, 7, 4, 3)]:
            with self.subTest(turn=turn):
                self.assertEqual(rules.energy_of_turn(turn, 7), energy)
                self.assertEqual(rules.calmness_of_turn(turn), calmness)
                self.assertEqual(rules.rage_of_turn(turn), rage)

    def test_a_timed_phase_outlasts_the_clients_clock(self):
        self.assertEqual(rules.phase_seconds(True), 81 * 0.25 + 2.0)
        self.assertEqual(rules.phase_seconds(False), rules.RULES["untimed_phase_seconds"])

    def test_level_steps(self):
        self.assertEqual([rules.level_step(level) for level in (1, 3, 7, 9)],
                         [100, 100, 500, 700])


class ReadmeTableTest(unittest.TestCase):
    def test_the_readme_shows_every_number(self):
        text = (Path(__file__).parent.parent / "README.md").read_text(encoding="utf-8")
        shown = dict(re.findall(r"^\| `(\w+)` \| (-?[\d.]+) \|", text, re.MULTILINE))
        self.assertEqual({key: float(value) for key, value in shown.items()},
                         {key: float(value) for key, value in rules.RULES.items()})
