"""The beast page's subscription over real sockets: one status push to the subscriber."""

from tests.signed_in import SignedInTest


class BeastStatusTest(SignedInTest):
    async def test_a_subscriber_hears_the_beasts_status(self):
        alice = await self.sign_in("alice")
        alice.say({"action": "play.slayTheBeast:subscribe", "data": {}})
        push = await alice.wait_frame(lambda f: isinstance(f.body, dict)
                                      and f.body.get("type") == "play.slayTheBeastService")
        self.assertEqual(push.body["command"], "updateStats")
        self.assertEqual(push.body["data"]["opponent"], {"scaleHp": 90, "scaleMaxHp": 90})
        self.assertEqual(push.body["data"]["count"], 1)
        alice.say({"action": "play.slayTheBeast:unsubscribe", "data": {}})
