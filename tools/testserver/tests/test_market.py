"""The market over real sockets: packets, vouchers, conversion, gold sales and the payment page
whose opening pushes the payment's confirmation."""

import json
import unittest
import urllib.request

from protoserver.play.clock import VirtualClock
from tests.signed_in import SignedInTest
from tests.test_http import http_get


class MarketCallsTest(SignedInTest):
    first_rpc = 500

    def pushes(self, client, command):
        return [f.body for f in client.frames() if isinstance(f.body, dict)
                and f.body.get("action") == "market:" + command]

    async def test_the_payment_page_confirms_once_and_pushes_the_new_balance(self):
        alice = await self.sign_in("alice")
        packets = (await self.call(alice, "market:getCreditPackets", {}))["data"]
        self.assertEqual(len(packets["packets"]), 6)
        self.assertEqual(packets["starter_pack"]["price"], packets["packets"][0]["price"])
        reply = await self.call(alice, "market:getPaymentParams",
                                {"creditPacketId": 2, "currencyCode": "EUR", "ePayBgMode": False})
        url = reply["data"]["url"]
        self.assertTrue(url.startswith("http://127.0.0.1:"))
        before = self.hub.world.find_user("alice")["credits"]
        for _ in range(2):
            page = await asyncio_get(url)
            self.assertIn("250 credits", page)
        await alice.wait(lambda: self.pushes(alice, "paymentConfirmed"))
        confirmed = self.pushes(alice, "paymentConfirmed")
        self.assertEqual(len(confirmed), 1)
        self.assertEqual(confirmed[0]["data"]["user"]["credits"], before + 250)
        self.assertEqual(confirmed[0]["data"]["user"]["id"], 101)

    async def test_vouchers_conversion_and_gold_sales(self):
        alice = await self.sign_in("alice")
        # (code, succeeds, reason)
        for code, succeeds, reason in [("VALID-100", True, None), ("VALID-100", False, "purchase_window_voucher_used"),
                                       ("USED-1", False, "purchase_window_voucher_used"),
                                       ("nope", False, "purchase_window_voucher_unknown")]:
            reply = await self.call(alice, "market:enterVoucher", {"code": code})
            self.assertEqual(reply["success"], succeeds, code)
            if reason:
                self.assertEqual(reply["errors"], [reason])
        await alice.wait(lambda: self.pushes(alice, "updateCreditAmount"))
        self.assertEqual(self.pushes(alice, "updateCreditAmount")[0]["data"]["amount"], 100)
        hero = (await self.call(alice, "profile:getHeroList", None))["data"][0]
        gold = hero["gold"]
        price = (await self.call(alice, "market:getPrice", {"service": "bribe_enemy", "translationCode": "bribe_enemy",
                                                            "code": "ogre", "heroId": hero["id"]}))["data"]["price"]
        self.assertEqual(price, 150)
        converted = await self.call(alice, "market:convertCredits", {"heroId": hero["id"], "gold": "200"})
        self.assertTrue(converted["success"])
        self.assertEqual(converted["data"]["hero"]["gold"], gold + 200)
        bought = await self.call(alice, "market:purchaseInGold", {"service": "bribe_enemy", "code": "ogre",
                                                                  "translationCode": "bribe_enemy", "heroId": hero["id"]})
        self.assertTrue(bought["success"])
        self.assertEqual(bought["data"][0]["gold"], gold + 200 - 150)


class PaymentHoldTest(SignedInTest):
    """A confirmation held on the play clock, which the test moves."""
    first_rpc = 600
    pushes = MarketCallsTest.pushes

    def server_settings(self) -> dict:
        self.clock = VirtualClock()
        return {"play_clock": self.clock}

    async def control(self, query):
        status, _, body = await http_get(self.server.ports()["http"], "/control/payment?" + query)
        return status, json.loads(body)

    async def test_an_opened_page_confirms_once_its_hold_has_passed_on_the_play_clock(self):
        for query in ("confirmAfter=-1", "confirmAfter=two", "confirmAfter=3601", "confirmAfter=nan", ""):
            self.assertEqual((await self.control(query))[0], 400, query)
        self.assertEqual(await self.control("confirmAfter=2"), (200, {"confirmAfter": 2.0}))
        alice = await self.sign_in("alice")
        before = self.hub.world.find_user("alice")["credits"]
        url = (await self.call(alice, "market:getPaymentParams", {"creditPacketId": 2}))["data"]["url"]
        await asyncio_get(url)
        [payment] = self.hub.market_payments.values()
        self.assertEqual((payment["opened"], payment["confirmed"]), (True, False))
        self.clock.advance(1.9)
        await asyncio_get(url)
        await self.call(alice, "test:echo", {})
        self.assertEqual(self.pushes(alice, "paymentConfirmed"), [], "held while the clock has not moved 2 s")
        self.assertEqual(self.hub.world.find_user("alice")["credits"], before)
        self.clock.advance(0.1)
        await alice.wait(lambda: self.pushes(alice, "paymentConfirmed"))
        await asyncio_get(url)
        self.clock.advance(10)
        await self.call(alice, "test:echo", {})
        [confirmed] = self.pushes(alice, "paymentConfirmed")
        self.assertEqual(confirmed["data"]["user"]["credits"], before + 250)


async def asyncio_get(url: str) -> str:
    import asyncio
    return await asyncio.get_running_loop().run_in_executor(
        None, lambda: urllib.request.urlopen(url, timeout=5).read().decode())


if __name__ == "__main__":
    unittest.main()
