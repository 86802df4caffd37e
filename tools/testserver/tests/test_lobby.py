"""The lobby's calls over real sockets: heroes, the players online, daily bonus and campaign."""

import unittest

from protoserver.lobby import CampaignRuns, daily_bonus, daily_campaign
from tests.signed_in import SignedInTest


class LobbyCallsTest(SignedInTest):
    async def test_the_online_list_holds_every_signed_in_player_and_the_bots(self):
        alice, _bob = await self.sign_in("alice"), await self.sign_in("bob")
        reply = await self.call(alice, "stats:getOnlineList", {})
        self.assertTrue(reply["success"])
        names = [row["user_name"] for row in reply["data"]]
        self.assertEqual(names[:2], ["alice", "bob"])
        self.assertGreaterEqual(len(names), 4)
        for row in reply["data"]:
            self.assertLessEqual(len(row["heroes"]), 3)
            self.assertEqual(set(row), {"user_id", "user_name", "heroes", "ping", "online_time"})

    async def test_hero_calls_answer_only_for_the_callers_own_heroes(self):
        alice = await self.sign_in("alice")
        heroes = (await self.call(alice, "profile:getHeroList", None))["data"]
        self.assertTrue(heroes)
        self.assertTrue(all(row["user_id"] == 101 for row in heroes))
        own = heroes[0]["id"]
        others = [row["id"] for row in self.hub.play.book.rows.values() if row["user_id"] != 101]
        # (action, heroId, succeeds)
        for action, hero_id, succeeds in [
                ("gift:getDailyBonusForHero", own, True),
                ("gift:getDailyBonusForHero", others[0], False),
                ("gift:getDailyBonusForHero", "1001", False),
                ("play.dailyCampaign:getCampaign", own, True),
                ("play.dailyCampaign:getCampaign", others[0], False),
                ("gamble:syncTime", own, True),
                ("gamble:syncTime", others[0], False),
                ("campaign:getHeroCampaigns", own, True),
                ("campaign:getHeroCampaigns", others[0], False)]:
            with self.subTest(action=action, hero_id=hero_id):
                reply = await self.call(alice, action, {"heroId": hero_id})
                self.assertEqual(reply["success"], succeeds)

    async def test_collector_decks_are_listed_chosen_renamed_created_and_removed(self):
        alice = await self.sign_in("alice")
        decks = (await self.call(alice, "hero:getHeroCollectorDecks", {"heroId": 1001}))["data"]
        self.assertEqual([(d["id"], d["num"]) for d in decks], [(5001, 1), (5002, 2)])
        # (action, data, succeeds)
        for action, data, succeeds in [
                ("hero:getHeroCollectorDecks", {"heroId": 1004}, False),
                ("hero:setCollectorDeck", {"heroId": 1001, "deckId": 5003}, False),
                ("hero:setCollectorDeck", {"heroId": 1001, "deckId": 5002}, True),
                ("hero:removeDeck", {"heroId": 1001, "deckId": 5002}, False),
                ("hero:renameDeck", {"heroId": 1001, "deckId": 5001, "name": " "}, False),
                ("hero:renameDeck", {"heroId": 1001, "deckId": 5001, "name": "x" * 25}, False),
                ("hero:renameDeck", {"heroId": 1001, "deckId": 5001, "name": "Fire"}, True),
                ("hero:createDeck", {"heroId": 1001}, True),
                ("hero:removeDeck", {"heroId": 1001, "deckId": 5001}, True)]:
            with self.subTest(action=action, data=data):
                reply = await self.call(alice, action, data)
                self.assertEqual(reply["success"], succeeds)
        self.assertEqual(self.hub.play.book.get(1001)["hero_deck_id"], 5002)
        decks = (await self.call(alice, "hero:getHeroCollectorDecks", {"heroId": 1001}))["data"]
        self.assertEqual([(d["num"], d["name"]) for d in decks], [(2, "Deck 2"), (3, "")])

    def test_a_campaign_starts_once_and_never_before_the_previous_one(self):
        runs = CampaignRuns()
        campaigns = [{"id": 1, "previous_campaign_completed": 1, "quests": []},
                     {"id": 2, "previous_campaign_completed": 0}]
        hero = {"id": 1001}
        self.assertEqual([r["campaign_instance_id"] for r in runs.rows(campaigns, hero)], [0, 0])
        first = runs.start(campaigns, hero, 1)
        self.assertGreater(first, 0)
        self.assertEqual(runs.start(campaigns, hero, 1), 0)
        self.assertIsNone(runs.start(campaigns, hero, 2))
        self.assertIsNone(runs.start(campaigns, hero, 99))
        self.assertEqual(runs.rows(campaigns, hero)[0]["campaign_instance_id"], first)
        self.assertNotIn("quests", runs.rows(campaigns, hero)[0])
        self.assertGreater(runs.start(campaigns, {"id": 1002}, 1), first)

    def test_daily_bonus_and_campaign_rules(self):
        self.assertEqual([daily_bonus({"level": n}) for n in (1, 7, 10, 14)], [10, 70, 0, 0])
        campaigns = [{"id": 1, "previous_campaign_completed": 1, "quests": []},
                     {"id": 2, "previous_campaign_completed": 0},
                     {"id": 3, "previous_campaign_completed": 1}]
        self.assertEqual(daily_campaign(campaigns, {"id": 1000})["id"], 1)
        self.assertEqual(daily_campaign(campaigns, {"id": 1001})["id"], 3)
        self.assertNotIn("quests", daily_campaign(campaigns, {"id": 1000}))
        self.assertIsNone(daily_campaign([], {"id": 1}))


if __name__ == "__main__":
    unittest.main()
