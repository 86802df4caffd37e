"""The catalog page's and the settings page's calls over real sockets: the filter choices, the
lists narrowed by them, and the account's personal data, password and notification choices."""

import unittest

from tests.protoclient import Client
from tests.signed_in import SignedInTest


class CatalogPageAndProfileTest(SignedInTest):
    first_rpc = 500

    async def test_the_lists_follow_the_filters_as_the_page_sends_them(self):
        alice = await self.sign_in("alice")
        filters = (await self.call(alice, "catalog:getCardFilters", {}))["data"]
        self.assertEqual([row["code"] for row in filters["cardClass"]][-1], "hero")
        self.assertEqual([row["code"] for row in filters["race"]], ["elf", "human", "orc"])
        combo_filters = (await self.call(alice, "catalog:getComboFilters", {}))["data"]
        self.assertEqual([row["code"] for row in combo_filters["comboSize"]], ["combo_size_2", "combo_size_3"])
        every = (await self.call(alice, "catalog:getCardsList",
                                 {"cardClassId": None, "raceId": None, "characterClasId": None}))["data"]
        self.assertEqual(len(every), len(self.hub.play.cards.cards))
        # (filters, what every card listed must satisfy)
        cases = [({"cardClassId": "5"}, lambda card: card["cardClass"] == "hero"),
                 ({"raceId": "null"}, lambda card: card["race_id"] == 0),
                 ({"raceId": "2", "characterClasId": "4"}, lambda card: (card["race_id"], card["class_id"]) == (2, 4))]
        for sent, holds in cases:
            with self.subTest(sent=sent):
                data = dict({"cardClassId": None, "raceId": None, "characterClasId": None}, **sent)
                rows = (await self.call(alice, "catalog:getCardsList", data))["data"]
                self.assertTrue(rows)
                self.assertTrue(all(holds(card) for card in rows))
        refused = await self.call(alice, "catalog:getCardsList", {"raceId": "2; drop"})
        self.assertFalse(refused["success"])
        combos = (await self.call(alice, "catalog:getCombosList", {"comboSize": "combo_size_3", "comboTypeId": "2"}))["data"]
        self.assertTrue(combos and all(row["size"] == "combo_size_3" and row["type"] == "defence" for row in combos))
        self.assertTrue(all(len(row["full_cards"]) == 3 for row in combos))
        achievements = (await self.call(alice, "catalog:getAchievementsList", {}))["data"]
        self.assertEqual([row["code"] for row in achievements], ["card_collector", "first_blood", "veteran"])

    async def test_a_new_password_is_taken_only_inside_a_session_and_opens_the_next_log_in(self):
        stranger = Client(self.port, self.hub)
        self.clients.append(stranger)
        await stranger.connect()
        refused = await self.call(stranger, "profile:updateUser",
                                  {"userName": "alice", "mail": "alice@example.test", "pass": "taken-over"})
        self.assertFalse(refused["success"])
        alice = await self.sign_in("alice")
        saved = await self.call(alice, "profile:updateUser",
                                {"userName": "alice", "mail": "alice@example.test", "pass": "new-pass-9",
                                 "firstName": "Alicia", "lastName": "Arden", "guest": False})
        self.assertTrue(saved["success"])
        self.assertEqual(saved["data"]["first_name"], "Alicia")
        self.assertNotIn("pass", saved["data"], "the reply never carries the password")
        self.assertEqual(self.hub.world.find_user("alice")["pass"], "new-pass-9")
        kept = await self.call(alice, "profile:updateUser", {"userName": "alice", "mail": "alice@example.test", "pass": ""})
        self.assertTrue(kept["success"])
        self.assertEqual(self.hub.world.find_user("alice")["pass"], "new-pass-9", "an empty password keeps the old")

    async def test_notifications_are_saved_or_refused_as_the_test_chooses(self):
        alice = await self.sign_in("alice")
        choices = {"news": 0, "chat": 1, "challenge": 1, "gifts": 0, "ranking": 0}
        self.assertTrue((await self.call(alice, "profile:updateNotifications", choices))["success"])
        user = self.hub.world.find_user("alice")
        self.assertEqual((user["mail_notify_chat"], user["popup_notify_ranking"]), (1, 0))
        self.hub.faults.set("refuse-call", "profile:updateNotifications")
        refused = await self.call(alice, "profile:updateNotifications", dict(choices, news=1))
        self.assertEqual((refused["success"], refused["errors"]), (False, ["test_failure"]))
        self.assertEqual(user["mail_notify_news"], 0)
        self.hub.faults.unset("refuse-call")
        self.assertFalse((await self.call(alice, "profile:updateNotifications", {"news": 7}))["success"])
        self.assertTrue((await self.call(alice, "profile:sendConfirmationEmail", {}))["success"])


if __name__ == "__main__":
    unittest.main()
