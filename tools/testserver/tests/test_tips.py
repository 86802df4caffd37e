"""The tip calls keep each signed-in player's closed tips apart and refuse a stranger."""

import types
import unittest

from protoserver import tips


def link_of(name):
    session = types.SimpleNamespace(user={"name": name}) if name else None
    return types.SimpleNamespace(session=session)


class TipCallsTest(unittest.TestCase):
    def test_closed_tips_are_kept_per_player_and_reset(self):
        hub = types.SimpleNamespace()
        calls = tips.REMOTE_CALLS
        alice, bob = link_of("alice"), link_of("bob")
        self.assertEqual(calls["tip:getClosedTips"](hub, alice, {}), (True, [], []))
        calls["tip:hideTip"](hub, alice, {"tipCodes": ["welcome", "shop", "welcome"]})
        calls["tip:hideTip"](hub, alice, {"tipCodes": ["shop", 7]})
        self.assertEqual(calls["tip:getClosedTips"](hub, alice, {})[1], ["welcome", "shop"])
        self.assertEqual(calls["tip:getClosedTips"](hub, bob, {})[1], [])
        calls["tip:resetAll"](hub, alice, {})
        self.assertEqual(calls["tip:getClosedTips"](hub, alice, {})[1], [])

    def test_tips_closed_for_everyone_reach_known_and_later_players(self):
        hub = types.SimpleNamespace()
        calls = tips.REMOTE_CALLS
        alice, carol = link_of("alice"), link_of("carol")
        calls["tip:hideTip"](hub, alice, {"tipCodes": ["shop"]})
        tips.close_for_everyone(hub, ["welcome", 3, "welcome"])
        self.assertEqual(calls["tip:getClosedTips"](hub, alice, {})[1], ["shop", "welcome"])
        self.assertEqual(calls["tip:getClosedTips"](hub, carol, {})[1], ["welcome"])
        calls["tip:resetAll"](hub, carol, {})
        self.assertEqual(calls["tip:getClosedTips"](hub, carol, {})[1], [])

    def test_a_call_without_a_player_or_a_list_fails(self):
        hub = types.SimpleNamespace()
        self.assertFalse(tips.REMOTE_CALLS["tip:getClosedTips"](hub, link_of(None), {})[0])
        self.assertFalse(tips.REMOTE_CALLS["tip:hideTip"](hub, link_of("alice"), {"tipCodes": "x"})[0])


if __name__ == "__main__":
    unittest.main()
