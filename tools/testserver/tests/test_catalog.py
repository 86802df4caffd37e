"""The card info window's catalog calls over real sockets: a card's combo filters and combos."""

import unittest

from tests.signed_in import SignedInTest


class CatalogCallsTest(SignedInTest):
    first_rpc = 300

    async def test_a_cards_filters_and_combos_follow_the_filters_and_the_heros_stash(self):
        alice = await self.sign_in("alice")
        filters = (await self.call(alice, "catalog:getComboFiltersForCard", {"cardId": 204}))["data"]
        self.assertEqual([row["code"] for row in filters["comboSize"]], ["combo_size_2", "combo_size_3"])
        self.assertEqual([row["code"] for row in filters["comboType"]], ["defence", "support"])
        hero = 1001  # alice's, holding both cards of combo 8
        # (extra filters, combo ids)
        for extra, ids in [({}, [8, 13]), ({"comboSize": "combo_size_3"}, [13]),
                           ({"comboSize": None, "comboTypeId": 3}, [8])]:
            with self.subTest(extra=extra):
                data = dict({"cardId": 204, "heroId": hero}, **extra)
                reply = await self.call(alice, "catalog:getCombosForCard", data)
                self.assertTrue(reply["success"])
                self.assertEqual([row["id"] for row in reply["data"]], ids)
        rows = (await self.call(alice, "catalog:getCombosForCard", {"cardId": 204, "heroId": hero}))["data"]
        cards = rows[0]["full_cards"]
        self.assertEqual([card["id"] for card in cards], [204, 279])
        self.assertEqual([card["haveInStash"] for card in cards], [1, 1])
        self.assertEqual(rows[0]["full_attributes"], {"heal": 2})
        other = await self.call(alice, "catalog:getCombosForCard", {"cardId": 204, "heroId": 1004})
        self.assertTrue(all(card["haveInStash"] == 0 for card in other["data"][0]["full_cards"]),
                        "another account's hero is never looked at")


if __name__ == "__main__":
    unittest.main()
