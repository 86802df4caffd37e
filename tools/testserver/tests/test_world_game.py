"""The test world's game content holds together: every id a row names exists and obeys the rules."""

import json
import unittest
from pathlib import Path

from protoserver.world import World, default_world_dir

GAME = Path(default_world_dir()) / "game"
HTTP = Path(default_world_dir()) / "http"


def load(name, folder=GAME):
    return json.loads((folder / name).read_text(encoding="utf-8"))


class WorldGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cards = {card["id"]: card for card in load("cards.json")}
        cls.heroes = load("heroes.json")
        cls.world = World(default_world_dir())

    def test_card_set(self):
        self.assertGreaterEqual(len(self.cards), 120)
        _, frames = self.world.rpc_data("card:getAllFrames")
        _, attributes = self.world.rpc_data("attribute:getAllAttributes")
        codes = [card["code"] for card in self.cards.values()]
        self.assertEqual(len(codes), len(set(codes)))
        self.assertEqual({card["race_id"] for card in self.cards.values()}, {0, 1, 2, 3})
        for card in self.cards.values():
            with self.subTest(card["code"]):
                self.assertIn(card["frame"], frames)
                self.assertLessEqual(set(card["attributes"]), set(attributes))
                self.assertEqual(card["cost_ep"], card["attributes"].get("cost_ep", 0))
                self.assertEqual(card["duration"], card["attributes"].get("duration", 0))
                self.assertTrue(card["image"].startswith("/data/world/card/"))

    def test_combos_name_their_cards(self):
        _, combos = self.world.rpc_data("card:getAllCombos")
        for card_id, listed in combos.items():
            for combo in listed:
                self.assertIn(int(card_id), combo["cardIds"])
                self.assertTrue(all(member in self.cards for member in combo["cardIds"]))

    def test_heroes_decks_and_collections(self):
        decks = load("decks.json")
        deck_cards = load("deck_cards.json")
        collections = load("collections.json")
        hero_cards = load("hero_cards.json")
        users = {user["id"] for user in self.world.users}
        for user in users:
            races = [hero["race_id"] for hero in self.heroes if hero["user_id"] == user]
            self.assertTrue(2 <= len(races) <= 4 and len(set(races)) == len(races), user)
        for hero in self.heroes:
            with self.subTest(hero["name"]):
                own = [deck for deck in decks if deck["hero_id"] == hero["id"]]
                self.assertIn(hero["hero_deck_id"], [deck["id"] for deck in own])
                owned = collections[str(hero["id"])]
                self.assertIn(hero_cards[str(hero["character_id"])], self.cards)
                for deck in own:
                    ids = deck_cards[str(deck["id"])]
                    self.assertEqual(len(ids), deck["card_count"])
                    self.assertLessEqual(len(ids), hero["deckSize"])
                    for card_id in set(ids):
                        self.assertLessEqual(ids.count(card_id), owned.count(card_id))
                        self.assertLessEqual(ids.count(card_id), hero["sameCards"])
                        card = self.cards[card_id]
                        for field in ("race_id", "class_id", "character_id"):
                            self.assertIn(card[field], (0, hero[field]))

    def test_campaign_reward_cards_exist(self):
        for campaign in load("campaigns.json"):
            for quest in campaign["quests"]:
                if "rewardCard" in quest:
                    self.assertIn(quest["rewardCard"], self.cards)

    def test_attribute_effects_feed_the_collision_lines(self):
        # The collision avatars name "damage", "resistance" and "self_damage" themselves; every
        # other line comes from the data and must have its icon.
        effects = load("attribute-effects.json", HTTP)
        icons = load("attribute-effects-icons.json", HTTP)
        lines = set(icons["icon_order"])
        self.assertLessEqual({"damage", "resistance", "self_damage"}, lines)
        for code, entry in effects.items():
            with self.subTest(code):
                self.assertIn(entry["line"], lines)
        for line in lines:
            self.assertIn(line, icons)
        for _, code in icons["skill_effects_to_opponent"]:
            self.assertIn(code, effects)


if __name__ == "__main__":
    unittest.main()
