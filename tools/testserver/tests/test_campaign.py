"""A hero's run of a campaign: its map and quest list as the run goes on, the new-quest flags,
a bribe that ends a quest, and the campaign's completion."""

import unittest

from protoserver import campaign
from tests.signed_in import SignedInTest

HERO = 1001


class CampaignRunTest(SignedInTest):
    first_rpc = 700

    async def test_a_run_from_its_first_quest_to_the_completed_campaign(self):
        alice = await self.sign_in("alice")
        started = await self.call(alice, "campaign:startCampaign", {"heroId": HERO, "campaignId": 1})
        run = started["data"]["started"]
        self.assertGreater(run, 0)
        world = await self.call(alice, "campaign:getCampaignMap", {"heroId": HERO, "campaignId": 1})
        self.assertEqual([e["id"] for e in world["data"]["questEnemies"]], [101])
        self.assertEqual(world["data"]["questLandmarkCodes"], {"northern_march": 1})
        self.assertEqual((world["data"]["questEnemies"][0]["x"], world["data"]["questEnemies"][0]["y"]),
                         (380, 330))
        quests = (await self.call(alice, "campaign:getHeroQuests", {"campaignInstanceId": run}))["data"]
        self.assertEqual([q["id"] for q in quests], [11])
        self.assertEqual(quests[0]["rewardCard"]["id"], 201)
        count = await self.call(alice, "campaign:getNewQuestsCount", {"heroId": HERO, "campaignId": 1})
        self.assertEqual(count["data"]["questCount"], 1)
        await self.call(alice, "campaign:removeQuestsNewFlags", {"heroId": HERO, "campaignId": 1})
        count = await self.call(alice, "campaign:getNewQuestsCount", {"heroId": HERO, "campaignId": 1})
        self.assertEqual(count["data"]["questCount"], 0)

        # The first enemy falls: its quest ends, the next one opens with its boss still locked.
        pushes = campaign.enemy_fell(self.hub, HERO, 101)
        self.assertEqual([(c, d["quests"][0]["id"]) for c, d in pushes], [("completeQuest", 11)])
        quests = (await self.call(alice, "campaign:getHeroQuests", {"campaignInstanceId": run}))["data"]
        self.assertEqual([(q["id"], q["completed"]) for q in quests], [(12, 0), (11, 1)])
        self.assertEqual([e["id"] for e in quests[0]["enemies"]], [102])
        self.assertEqual([e["id"] for e in quests[0]["lockedEnemies"]], [103])

        # A bribe in gold counts as a beaten enemy; the boss opens.
        hero = next(h for h in self.hub.play.book.of_user({"id": 101, "name": "alice"}) if h["id"] == HERO)
        hero["gold"] = 1000
        bribe = await self.call(alice, "market:purchaseInGold", {
            "heroId": HERO, "service": "bribe_enemy", "translationCode": "bribe_enemy",
            "code": "troll_whelp"})
        self.assertTrue(bribe["success"])
        world = await self.call(alice, "campaign:getCampaignMap", {"heroId": HERO, "campaignId": 1})
        self.assertEqual([e["id"] for e in world["data"]["questEnemies"]], [103])

        pushes = campaign.enemy_fell(self.hub, HERO, 103)
        self.assertEqual([c for c, _ in pushes], ["completeQuest", "completeCampaign"])
        self.assertEqual((pushes[1][1]["id"], pushes[1][1]["completed"]), (1, 1))
        self.assertNotIn("quests", pushes[1][1])
        rows = (await self.call(alice, "campaign:getHeroCampaigns", {"heroId": HERO}))["data"]
        self.assertEqual([(r["id"], r["completed"], r["previous_campaign_completed"]) for r in rows],
                         [(1, 1, 1), (2, 0, 1)])
        world = await self.call(alice, "campaign:getCampaignMap", {"heroId": HERO, "campaignId": 1})
        self.assertEqual(world["data"]["questEnemies"], [])

    async def test_the_calls_refuse_unknown_runs_and_other_players_heroes(self):
        alice = await self.sign_in("alice")
        bob = await self.sign_in("bob")
        run = (await self.call(alice, "campaign:startCampaign", {"heroId": HERO, "campaignId": 1}))["data"]
        # (client, action, data)
        for client, action, data in [
                (bob, "campaign:getHeroQuests", {"campaignInstanceId": run["started"]}),
                (alice, "campaign:getHeroQuests", {"campaignInstanceId": 99}),
                (alice, "campaign:getCampaignMap", {"heroId": HERO, "campaignId": 99}),
                (bob, "campaign:getNewQuestsCount", {"heroId": HERO, "campaignId": 1}),
                (alice, "campaign:startCampaign", {"heroId": HERO, "campaignId": 2})]:
            with self.subTest(action=action, data=data):
                self.assertFalse((await self.call(client, action, data))["success"])


if __name__ == "__main__":
    unittest.main()
