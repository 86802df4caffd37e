"""The profile pages' calls over real sockets: a player's public data, heroes, friends' heroes
and challenges, the online check before a challenge, a hero's owner, achievements, career and
skills, a training bought, refused while it runs and confirmed once its minutes are over, the
stats reset, and a hero archived only by its owner."""

from protoserver.play.clock import VirtualClock
from tests.signed_in import SignedInTest


class ProfilePageTest(SignedInTest):
    first_rpc = 900

    def server_settings(self) -> dict:
        # Training time passes on the play clock, which the test moves.
        self.clock = VirtualClock()
        return {"play_clock": self.clock}

    async def test_a_players_profile_heroes_friends_and_challenges(self):
        alice = await self.sign_in("alice")
        bob_data = (await self.call(alice, "profile:getUserPublicData", {"userId": 102}))["data"]
        self.assertEqual((bob_data["name"], bob_data["isFriend"]), ("bob", 1))
        self.assertNotIn("pass", bob_data)
        own = (await self.call(alice, "profile:getHeroList", {"userId": 0}))["data"]
        self.assertEqual([row["id"] for row in own], [1001, 1002, 1003])
        self.assertEqual((own[0]["position"], own[2]["position"]), (12, "-"))
        friends = (await self.call(alice, "profile:getFriendsHeroList", {"userId": 0}))["data"]
        self.assertEqual({row["user_name"] for row in friends}, {"bob", "carol"})
        challenges = (await self.call(alice, "profile:getChallengesList", {"userId": 101}))["data"]
        self.assertEqual([row["user_name"] for row in challenges], ["bob", "carol"])
        offline = (await self.call(alice, "chat:sendChallenge", {"userId": 103, "userName": "carol"}))["data"]
        self.assertFalse(offline["isOnline"])
        await self.sign_in("bob")
        online = (await self.call(alice, "chat:sendChallenge", {"userId": 102, "userName": "bob"}))["data"]
        self.assertTrue(online["isOnline"])
        for refused in ({"userId": "102"}, {"userId": 9999}, {"userId": -1}):
            with self.subTest(refused=refused):
                self.assertFalse((await self.call(alice, "profile:getHeroList", refused))["success"])

    async def test_a_heros_profile_and_its_owner(self):
        alice = await self.sign_in("alice")
        self.assertEqual((await self.call(alice, "hero:isMine", {"heroId": 1001}))["data"], 1)
        self.assertEqual((await self.call(alice, "hero:isMine", {"heroId": 1004}))["data"], 0)
        both = (await self.call(alice, "hero:getHeroWithUser", {"heroId": 1004}))["data"]
        self.assertEqual((both["hero"]["name"], both["user"]["name"]), ("Merrow", "bob"))
        career = (await self.call(alice, "hero:getHeroCareer", {"heroId": 1001}))["data"]
        self.assertGreater(len(career), 100)
        stats = (await self.call(alice, "hero:getHeroCareerStats", {"heroId": 1001}))["data"]
        self.assertTrue(all(row["code"] + "Games" in row for row in stats))
        achievements = (await self.call(alice, "hero:getHeroAchievements", {"heroId": 1001}))["data"]
        self.assertEqual(len(achievements), 3)
        self.assertFalse((await self.call(alice, "hero:getAvailableSkillsForHero", {"heroId": 1004}))["success"])

    async def test_a_skill_trains_for_gold_and_completes_once_its_minutes_are_over(self):
        alice = await self.sign_in("alice")
        skills = (await self.call(alice, "hero:getAvailableSkillsForHero", {"heroId": 1001}))["data"]
        world = self.hub.profile_world
        world.data["training_minute_seconds"] = 1000
        skill = skills[0]
        minutes = skill["time_minutes"]
        self.assertFalse(skill["training"])
        bought = await self.call(alice, "market:purchaseInGold",
                                 {"service": "train_skill", "translationCode": "train_skill",
                                  "code": skill["code"], "heroId": 1001})
        self.assertTrue(bought["success"])
        self.assertTrue(bought["data"][1]["skill"]["training"])
        again = await self.call(alice, "market:purchaseInGold",
                                {"service": "train_skill", "code": skill["code"], "heroId": 1001})
        self.assertFalse(again["success"], "a skill in training is not bought twice")
        check = {"heroId": 1001, "skillId": skill["id"]}

        async def remaining():
            rows = (await self.call(alice, "hero:getAvailableSkillsForHero", {"heroId": 1001}))["data"]
            return next(row["remain_minutes"] for row in rows if row["id"] == skill["id"])
        self.assertEqual(await remaining(), minutes)
        # The minutes pass on the play clock alone: a second short of the end it still trains.
        self.clock.advance(minutes * 1000 - 1)
        self.assertEqual(await remaining(), 1)
        self.assertEqual((await self.call(alice, "hero:checkHeroSkillCompleted", check))["errors"],
                         ["skill_training_not_finished"])
        self.clock.advance(1)
        done = await self.call(alice, "hero:checkHeroSkillCompleted", check)
        self.assertTrue(done["success"])
        self.assertEqual(done["data"]["skill"]["level"], skill["level"] + 1)
        self.assertFalse((await self.call(alice, "hero:checkHeroSkillCompleted", check))["success"])

    async def test_the_stats_reset_returns_the_points_and_only_the_owner_archives(self):
        alice = await self.sign_in("alice")
        await self.call(alice, "hero:isMine", {"heroId": 1002})
        spent = await self.call(alice, "hero:updateHeroStatPoints",
                                {"heroId": 1002, "hp": 12, "stat_points": 1})
        self.assertTrue(spent["success"])
        reset = await self.call(alice, "market:purchaseInGold",
                                {"service": "hero_stats_reset", "code": "hero_stats_reset", "heroId": 1002})
        self.assertTrue(reset["success"])
        self.assertEqual((reset["data"][0]["hp"], reset["data"][0]["stat_points"]), (10, 2))
        self.assertFalse((await self.call(alice, "hero:archiveHero", {"heroId": 1004}))["success"])
        self.assertTrue((await self.call(alice, "hero:archiveHero", {"heroId": 1003}))["success"])
        heroes = (await self.call(alice, "profile:getHeroList", {"userId": 0}))["data"]
        self.assertEqual([row["id"] for row in heroes], [1001, 1002])
