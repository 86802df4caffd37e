"""The market page's offers and purchases over real sockets: packs, single cards per hero,
training, outfit sets, and the gamble's results and cool-down."""

import json
import unittest

from protoserver import market_store
from protoserver.play.clock import VirtualClock
from tests.signed_in import SignedInTest
from tests.test_http import http_get

AELINOR = 1001  # alice's elf: 1050 gold
BRAM = 1002     # alice's human


class MarketStoreTest(SignedInTest):
    first_rpc = 700

    def server_settings(self) -> dict:
        # The gamble's cool-down passes on the play clock, which the test moves.
        self.clock = VirtualClock()
        return {"play_clock": self.clock}

    async def test_offers_follow_the_hero_and_a_pack_bought_in_gold_grants_cards_to_place(self):
        alice = await self.sign_in("alice")
        packs = (await self.call(alice, "market:getCardPacks", None))["data"]
        self.assertEqual([row["code"] for row in packs], ["pack_common", "pack_rare", "pack_epic"])
        no_hero = await self.call(alice, "market.card:getCards", {})
        self.assertEqual(no_hero["data"], [], "no hero chosen yet: nothing listed")
        for hero, race in ((AELINOR, 1), (BRAM, 2)):
            heroic = (await self.call(alice, "market.card:getCards", {"heroId": hero}))["data"]
            other = (await self.call(alice, "market.card:getCardsForSale", {"heroId": hero}))["data"]
            self.assertTrue(heroic and other)
            self.assertTrue(all(row["cardData"]["race_id"] == race and row["cardData"]["hero"] for row in heroic))
            self.assertTrue(all(row["cardData"]["race_id"] in (race, 0) for row in other))
            self.assertEqual({row["service_code"] for row in heroic}, {"hero_card"})
        price = await self.call(alice, "market:getPrice", {"service": "card_pack", "code": "pack_rare", "heroId": AELINOR})
        self.assertEqual(price["data"]["price"], 300)
        bought = await self.call(alice, "market:purchaseInGold", {"service": "card_pack", "code": "pack_rare",
                                                                  "heroId": AELINOR})
        self.assertTrue(bought["success"])
        self.assertEqual(bought["data"][0]["gold"], 1050 - 300)
        cards = bought["data"][1]
        self.assertEqual(len(cards), 5)
        # The organizer loads the deck and may save the new cards into it.
        deck = (await self.call(alice, "market:getHeroCards", {"heroId": AELINOR}))["data"]
        saved = await self.call(alice, "market:saveCardCollection", {
            "heroId": AELINOR, "cards": [row["uid"] for row in deck[:15]] + [cards[0]["uid"]],
            "leftCards": [row["uid"] for row in deck[15:]] + [row["uid"] for row in cards[1:]]})
        self.assertTrue(saved["success"], saved)
        refused = await self.call(alice, "market:purchaseInGold", {"service": "card_pack", "code": "pack_epic",
                                                                   "heroId": AELINOR})
        self.assertEqual(refused["errors"], ["purchase_window_not_enough_gold_error"])

    async def test_training_a_single_card_and_an_outfit_change_what_the_next_load_shows(self):
        alice = await self.sign_in("alice")
        credits = self.hub.world.find_user("alice")["credits"]
        trained = await self.call(alice, "market:purchaseInGold", {"service": "training_pack", "code": "training_small",
                                                                   "heroId": AELINOR})
        self.assertEqual(trained["data"][0]["exp"], 1440 + 100)
        card = (await self.call(alice, "market.card:getCardsForSale", {"heroId": AELINOR}))["data"][0]
        code = card["cardData"]["code"]
        got = await self.call(alice, "market:purchaseInCredits", {"service": "single_card", "translationCode": "single_card",
                                                                  "code": code, "heroId": AELINOR})
        self.assertTrue(got["success"], got)
        self.assertEqual(got["data"][0]["credits"], credits - 15)
        self.assertEqual([row["code"] for row in got["data"][1]], [code])
        sets = (await self.call(alice, "market:getCustomizationPremiumSets", {"heroId": AELINOR}))["data"]
        self.assertEqual([row["code"] for row in sets], ["elf_elder", "elf_hunter"])
        outfit = await self.call(alice, "market:purchaseInCredits", {"service": "rare_premium_set", "code": "elf_hunter",
                                                                     "heroId": AELINOR})
        self.assertTrue(outfit["success"], outfit)
        sets = (await self.call(alice, "market:getCustomizationPremiumSets", {"heroId": AELINOR}))["data"]
        self.assertEqual([row["code"] for row in sets], ["elf_elder"], "a set bought is no longer offered")
        other = await self.call(alice, "market:getCustomizationPremiumSets", {"heroId": 1004})
        self.assertFalse(other["success"], "another player's hero is never answered")

    async def test_the_gamble_wins_gold_cards_or_both_and_then_waits_six_hours(self):
        alice = await self.sign_in("alice")
        shop = market_store.store(self.hub)
        info = (await self.call(alice, "market:getHeroGambleInformation",
                                {"heroId": AELINOR, "code": "gamble", "service": "gamble"}))["data"]
        self.assertEqual(len(info["rewards"]), 3)
        price = (await self.call(alice, "market:getPrice", {"heroId": AELINOR, "code": "gamble", "service": "gamble"}))
        self.assertEqual(price["data"]["price"], 50)
        # (outcome, gold won, cards won)
        for outcome, gold, cards in (("gold", 120, 0), ("cards", 0, 2), ("both", 120, 2)):
            shop.outcomes[AELINOR] = outcome
            shop.gambled_at.pop(AELINOR, None)
            before = self.hub.play.book.get(AELINOR)["gold"]
            reply = await self.call(alice, "market:purchaseInGold", {"service": "gamble", "code": "gamble",
                                                                     "heroId": AELINOR})
            self.assertTrue(reply["success"], outcome)
            result = reply["data"][1]
            self.assertEqual((result["gold"], len(result["cards"])), (gold, cards), outcome)
            self.assertEqual(result["hero"]["gold"], before - 50 + gold)
        gamble = {"service": "gamble", "code": "gamble", "heroId": AELINOR}
        # The six hours pass on the play clock alone, the wall's time aside.
        for moved, left in ((0, 6 * 3600), (6 * 3600 - 1, 1)):
            self.clock.advance(moved)
            synced = await self.call(alice, "gamble:syncTime", {"heroId": AELINOR})
            self.assertEqual(synced["data"]["remainSeconds"], left)
            again = await self.call(alice, "market:purchaseInGold", gamble)
            self.assertEqual(again["errors"], ["market_gamble_cool_down"])
        self.clock.advance(1)
        self.assertEqual((await self.call(alice, "gamble:syncTime", {"heroId": AELINOR}))["data"]["remainSeconds"], 0)
        self.assertTrue((await self.call(alice, "market:purchaseInGold", gamble))["success"])
        # A cool-down set by the control runs from the play clock's now as well.
        status, _, body = await http_get(self.server.ports()["http"], f"/control/gamble?hero={AELINOR}&coolDown=30")
        self.assertEqual((status, json.loads(body)["coolDown"]), (200, 30))
        self.clock.advance(30)
        self.assertEqual((await self.call(alice, "gamble:syncTime", {"heroId": AELINOR}))["data"]["remainSeconds"], 0)


if __name__ == "__main__":
    unittest.main()
