"""/control/gift: a reward notice pushed now or once the player's next call of an action is
answered."""

import unittest

from tests.signed_in import SignedInTest
from tests.test_http import http_get


def _pushes(client, action):
    return [body["data"] for _header, body in client.delivered
            if isinstance(body, dict) and body.get("action") == action]


class GiftControlTest(SignedInTest):
    first_rpc = 700

    async def control(self, path):
        status, _, _ = await http_get(self.server.ports()["http"], "/control/gift?" + path)
        return status

    async def test_an_armed_gift_follows_the_answer_of_its_action_once(self):
        alice = await self.sign_in("alice")
        credits = self.hub.world.find_user("alice").get("credits", 0)
        self.assertEqual(await self.control("user=alice&kind=credits&amount=250&after=test:echo"), 200)
        self.assertEqual(_pushes(alice, "market:updateCreditAmount"), [])
        reply = await self.call(alice, "test:echo", {"x": 1})
        self.assertTrue(reply["success"])
        await alice.wait(lambda: _pushes(alice, "market:updateCreditAmount"))
        [pushed] = _pushes(alice, "market:updateCreditAmount")
        self.assertEqual(pushed["amount"], 250)
        self.assertEqual(pushed["user"]["id"], 101)
        self.assertEqual(pushed["user"]["credits"], credits + 250)
        await self.call(alice, "test:echo", {"x": 2})
        self.assertEqual(len(_pushes(alice, "market:updateCreditAmount")), 1, "given once")
        self.assertEqual(self.hub.gifts.describe()["armed"], {})

    async def test_a_gold_gift_now_and_the_requests_refused(self):
        alice = await self.sign_in("alice")
        self.assertEqual(await self.control("user=alice&amount=40"), 200)
        await alice.wait(lambda: _pushes(alice, "gift:generalGoldGift"))
        self.assertEqual(_pushes(alice, "gift:generalGoldGift"), [{"amount": 40}])
        for bad in ("user=alice&amount=0", "user=alice&amount=x", "user=alice&amount=5&kind=gems",
                    "amount=5", "user=nobody&amount=5&after=test:echo", "user=bob&amount=5"):
            self.assertEqual(await self.control(bad), 400, bad)
        self.assertEqual(len(self.hub.gifts.describe()["given"]), 1)


if __name__ == "__main__":
    unittest.main()
