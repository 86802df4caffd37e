"""Rewards after a battle: what is offered, what saving adds, level-ups and achievements."""

import unittest
from types import SimpleNamespace

from protoserver.play.cards import CardSet
from protoserver.play.heroes import HeroBook
from protoserver.play.rewards import Rewards
from protoserver.play.stats import spend
from protoserver.world import default_world_dir

CARDS = CardSet(default_world_dir())
ALICE = {"id": 101, "name": "alice"}


def finished(kind, result, won, hero):
    seat = SimpleNamespace(user=ALICE, hero=hero, stats=dict.fromkeys(
        ("damage_dealt", "damage_taken", "healed", "cards_played", "cards_drawn", "combos"), 1))
    other = SimpleNamespace(user=None, stats=seat.stats)
    battle = SimpleNamespace(kind=kind, result=result, turn=7, winner=seat if won else other,
                             other=lambda s: other, enemy=None)
    return battle, seat


class RewardsTest(unittest.TestCase):
    def setUp(self):
        self.book = HeroBook(CARDS)
        self.rewards = Rewards(self.book, default_world_dir())
        self.hero = self.book.get(1001)            # level 7, 1440 of 1900 experience

    def test_what_is_offered(self):
        # (kind, result, won, receiveGold, receiveExp, defaultGold, defaultExp, score)
        for kind, result, won, offer in [
                ("quick", "finish", True, (30, 60, 25, 50, 12)),
                ("quick", "surrender", False, (10, 20, 10, 15, -8)),
                ("ai", "finish", True, (30, 60, 25, 50, None)),
                ("ai", "timeout", False, (0, 0, 0, 0, None)),
                ("tutorial", "finish", True, (0, 0, 0, 0, None))]:
            with self.subTest(kind=kind, result=result, won=won):
                data = self.rewards.result(*finished(kind, result, won, self.hero))
                self.assertEqual(tuple(data[key] for key in ("receiveGold", "receiveExp",
                                                             "defaultGold", "defaultExp",
                                                             "score")), offer)
                self.assertEqual(data["gameResult"], result)
                self.assertEqual(data["table"][0], {"param": "turns", "hero": 7, "opponent": 7})

    def test_saving_adds_the_choice_once(self):
        self.rewards.result(*finished("quick", "finish", True, self.hero))
        hero, risen = self.rewards.save(ALICE, "receiveGold")
        self.assertEqual((hero["gold"], hero["exp"], risen), (1080, 1490, 0))
        self.assertEqual(self.rewards.save(ALICE, "receiveGold"), (None, 0))

    def test_saving_adds_what_the_result_window_announces(self):
        # The window announces defaultExp as gained, then offers receiveGold or receiveExp.
        # (kind, won, reward, gold added, experience added)
        for kind, won, reward, gold, exp in [
                ("quick", True, "receiveGold", 30, 50), ("quick", True, "receiveExp", 0, 110),
                ("quick", False, "receiveGold", 10, 15), ("ai", False, "receiveExp", 0, 35),
                ("ai", True, None, 25, 50)]:
            with self.subTest(kind=kind, won=won, reward=reward):
                hero = self.book.get(1001)
                before = (hero["gold"], hero["exp"])
                self.rewards.result(*finished(kind, "finish", won, hero))
                saved, _ = self.rewards.save(ALICE, reward)
                self.assertEqual((saved["gold"] - before[0], saved["exp"] - before[1]), (gold, exp))

    def test_experience_raises_levels_and_brings_stat_points(self):
        self.book.grant(self.hero, 0, 1300)          # 2740: past 1900 and 1900 + 600
        self.assertEqual((self.hero["level"], self.hero["prev_level"], self.hero["next_level"],
                          self.hero["stat_points"]), (9, 2500, 3200, 3))

    def test_the_first_win_earns_an_achievement_once(self):
        first = self.rewards.achievements_for(ALICE, True)
        self.assertEqual([a["code"] for a in first], ["first_blood"])
        self.assertEqual(self.rewards.achievements_for(ALICE, True), [])

    def test_a_hero_of_another_account_is_not_lent_out(self):
        self.assertEqual(self.book.choose(ALICE, 1004)["id"], 1001)
        self.assertEqual(self.book.choose(ALICE, 1002)["id"], 1002)
        stock = self.book.choose({"id": 555, "name": "newcomer"}, 1001)
        self.assertEqual((stock["user_id"], stock["level"]), (555, 1))


class StatPointsTest(unittest.TestCase):
    TABLE = [{"code": "hp", "cost": 1, "upgrade": 2}, {"code": "might", "cost": 2, "upgrade": 1},
             {"code": "ep", "cost": 3, "upgrade": 0}]

    def test_the_points_must_add_up(self):
        # (sent, error, hp, might, points left)
        for sent, error, after in [
                ({"hp": "12", "might": "6", "stat_points": 0}, None, (12, 6, 0)),
                ({"hp": "12", "might": "5", "stat_points": 2}, None, (12, 5, 2)),
                ({"hp": "13", "stat_points": 2}, "hero_stats_incorrect_data", (10, 5, 3)),
                ({"might": "4", "stat_points": 5}, "hero_stats_incorrect_data", (10, 5, 3)),
                ({"ep": "4", "stat_points": 3}, "hero_stats_incorrect_data", (10, 5, 3)),
                ({"might": "7", "stat_points": 0}, "hero_stats_not_enough_points", (10, 5, 3)),
                ({"hp": "12", "stat_points": 3}, "hero_stats_not_enough_points", (10, 5, 3))]:
            with self.subTest(sent=sent):
                hero = {"hp": 10, "hpTotal": 30, "might": 5, "ep": 3, "stat_points": 3}
                self.assertEqual(spend(hero, self.TABLE, sent), error)
                self.assertEqual((hero["hp"], hero["might"], hero["stat_points"]), after)
                self.assertEqual(hero["hpTotal"] - hero["hp"], 20)
