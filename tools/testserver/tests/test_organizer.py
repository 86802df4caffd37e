"""The organizer pages' calls over real sockets: the stash and decks of a hero, the saves checked
against what the hero holds and its limits, salvage prices and the played cards of a battle."""

from protoserver import organizer
from tests.signed_in import SignedInTest


class OrganizerCallsTest(SignedInTest):
    first_rpc = 500

    async def test_a_deck_is_saved_only_within_the_heros_cards_and_limits(self):
        alice = await self.sign_in("alice")
        loaded = (await self.call(alice, "hero:getHeroProfileCards",
                                  {"heroId": 1001, "deckId": 5001, "compress": 1}))["data"]
        deck, stash = loaded["collection"], loaded["stash"]
        self.assertEqual(len(deck), 20)
        self.assertTrue(stash)
        self.assertTrue(all("card_class_id" in row for row in deck if "code" in row))
        self.assertTrue(any("code" not in row for row in deck), "repeated cards come compressed")
        uids = [row["uid"] for row in deck]
        spare = [row["uid"] for row in stash]
        cases = [
            ({"cards": uids + spare[:1], "leftCards": spare[1:]}, "organizer_deck_too_large"),
            ({"cards": uids[:19] + ["nope"], "leftCards": spare}, "organizer_unknown_card"),
            ({"cards": uids + uids[:1], "leftCards": []}, "organizer_card_twice"),
            ({"cards": "all", "leftCards": []}, "server_message_incorrect_data"),
        ]
        for data, error in cases:
            with self.subTest(error=error):
                reply = await self.call(alice, "hero:saveCardCollection",
                                        {"heroId": 1001, "deckId": 5001, **data})
                self.assertFalse(reply["success"])
                self.assertEqual(reply["errors"], [error])
        kept = uids[:18] + spare[:1]
        reply = await self.call(alice, "hero:saveCardCollection",
                                {"heroId": 1001, "deckId": 5001, "cards": kept,
                                 "leftCards": uids[18:] + spare[1:]})
        self.assertTrue(reply["success"])
        decks = (await self.call(alice, "hero:getHeroCollectorDecks", {"heroId": 1001}))["data"]
        self.assertEqual(next(d for d in decks if d["id"] == 5001)["card_count"], 19)
        bob = await self.sign_in("bob")
        reply = await self.call(bob, "hero:getHeroProfileCards", {"heroId": 1001, "deckId": 5001})
        self.assertFalse(reply["success"], "another account's hero is never answered")

    async def test_salvage_pays_for_stashed_cards_only(self):
        alice = await self.sign_in("alice")
        stash = (await self.call(alice, "hero:getHeroProfileStashedCards",
                                 {"heroId": 1001}))["data"]["stash"]
        gold = self.hub.play.book.get(1001)["gold"]
        reply = await self.call(alice, "hero:salvageCards",
                                {"heroId": 1001, "cards": ["1-1"], "leftCards": []})
        self.assertEqual(reply["errors"], ["organizer_unknown_card"])
        sold = stash[:2]
        reply = await self.call(alice, "hero:salvageCards",
                                {"heroId": 1001, "cards": [row["uid"] for row in sold],
                                 "leftCards": [row["uid"] for row in stash[2:]]})
        self.assertTrue(reply["success"])
        price = sum(organizer.SALVAGE_PRICES.get(row["frame"], organizer.SALVAGE_DEFAULT)
                    for row in sold)
        self.assertEqual(reply["data"]["gold"], price)
        self.assertEqual(reply["data"]["hero"]["gold"], gold + price)
        left = (await self.call(alice, "hero:getHeroProfileStashedCards",
                                {"heroId": 1001}))["data"]["stash"]
        self.assertEqual(len(left), len(stash) - 2)

    async def test_played_cards_join_the_deck_and_the_rest_the_stash(self):
        alice = await self.sign_in("alice")
        cards = organizer.store(self.hub)
        hero = self.hub.play.book.get(1001)
        played = [cards.row(202), cards.row(203)]
        cards.played[101] = (1001, played)
        loaded = (await self.call(alice, "play:getPlayedCards", {}))["data"]
        self.assertEqual([row["uid"] for row in loaded["played"]], [row["uid"] for row in played])
        deck = [row["uid"] for row in loaded["collected"]]
        stash_before = len(cards.stash(hero))
        reply = await self.call(alice, "play:saveCardCollection",
                                {"cards": deck[:19] + [played[0]["uid"]],
                                 "leftCards": deck[19:] + [played[1]["uid"]]})
        self.assertTrue(reply["success"])
        self.assertEqual(self.hub.play.cards.deck_cards[5001][-1], 202, "the next battle deals it")
        self.assertEqual(len(cards.stash(hero)), stash_before + 1, "the played card left over")
        reply = await self.call(alice, "play:saveCardCollection", {"cards": [], "leftCards": []})
        self.assertFalse(reply["success"], "the played cards are placed once")
