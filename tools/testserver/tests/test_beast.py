"""The slay-the-beast event: the beast worn down by the bots on the play clock, its pushes to
subscribers, its record and its fighters' rankings; and the players' rankings."""

import types
import unittest

from protoserver import beast
from protoserver.play.clock import VirtualClock
from tests.signed_in import SignedInTest


class _Hub:
    """What the beast needs of the hub: the play clock, the sessions and the numbered sends."""

    def __init__(self):
        self.play = types.SimpleNamespace(clock=VirtualClock(), scale=1.0)
        self.sessions = {"s1": object()}
        self.said = []

    def say(self, session, fields, body):
        self.said.append(body["data"])


class BeastClockTest(unittest.TestCase):
    def test_the_bots_wear_the_beast_down_it_dies_and_a_new_one_comes(self):
        hub = _Hub()
        event = beast.of(hub)
        event.subscribers.add("s1")
        event.dead_seconds = 10
        event.set(hp=2 * beast.HIT_HP + 1)
        event.wake()
        hub.play.clock.advance(beast.HIT_SECONDS * 2)
        self.assertEqual(hub.said[-1]["opponent"], {"scaleHp": 1, "scaleMaxHp": beast.MAX_HP})
        hub.play.clock.advance(beast.HIT_SECONDS)
        dead = hub.said[-1]
        self.assertEqual((dead["dead"], dead["opponent"]["scaleHp"], dead["timeRemain"]), (1, 0, 10))
        hub.play.clock.advance(beast.HIT_SECONDS)
        self.assertEqual(hub.said[-1]["timeRemain"], 7, "the time left counts down while dead")
        hub.play.clock.advance(9)
        alive = hub.said[-1]
        self.assertEqual((alive["dead"], alive["opponent"]["scaleHp"]), (0, beast.MAX_HP))
        self.assertEqual(event.generation, 2)

    def test_without_subscribers_the_clock_stops_and_a_gone_session_is_dropped(self):
        hub = _Hub()
        event = beast.of(hub)
        event.subscribers.update({"s1", "gone"})
        event.wake()
        hub.play.clock.advance(beast.HIT_SECONDS)
        self.assertEqual(event.subscribers, {"s1"})
        event.subscribers.clear()
        hub.play.clock.advance(beast.HIT_SECONDS * 5)
        self.assertEqual(event.hp, beast.MAX_HP - 2 * beast.HIT_HP, "one more blow, then no timer")


class BeastStatusTest(SignedInTest):
    async def test_a_subscriber_hears_the_beasts_status_and_reads_its_record(self):
        alice = await self.sign_in("alice")
        alice.say({"action": "play.slayTheBeast:subscribe", "data": {}})
        push = await alice.wait_frame(lambda f: isinstance(f.body, dict)
                                      and f.body.get("type") == "play.slayTheBeastService")
        self.assertEqual(push.body["command"], "updateStats")
        self.assertEqual(push.body["data"]["opponent"], {"scaleHp": 1000, "scaleMaxHp": 1000})
        self.assertEqual(push.body["data"]["count"], 1 + beast.BOT_FIGHTERS)
        reply = await self.call(alice, "play.slayTheBeast:getBeast", {})
        self.assertTrue(reply["success"])
        self.assertEqual(len(reply["data"]["hero"]["avatar"]["images"]), 3)
        alice.say({"action": "play.slayTheBeast:unsubscribe", "data": {}})

    async def test_the_rankings_sort_by_their_figure_and_refuse_an_unknown_period(self):
        alice = await self.sign_in("alice")
        for action, key in (("play.slayTheBeast:getRankingByWins", "wins"),
                            ("play.slayTheBeast:getRankingByGoldEarned", "gold_earned"),
                            ("ranking:getRankingByScore", "score"), ("ranking:getRankingByWins", "wins"),
                            ("ranking:getRankingByExperience", "exp"),
                            ("ranking:getRankingByGoldEarned", "gold_earned")):
            for period in ("last", "all"):
                rows = (await self.call(alice, action, {"period": period}))["data"]
                figures = [row[key] for row in rows]
                self.assertEqual(figures, sorted(figures, reverse=True), action)
                self.assertEqual(len(rows), 8, action)
                self.assertEqual({"user_id", "user_name", "hero_id", "hero_name", "race_name"} - set(rows[0]),
                                 set())
            refused = await self.call(alice, action, {"period": "tomorrow"})
            self.assertEqual((refused["success"], refused["errors"]), (False, ["server_message_incorrect_data"]))

    async def test_the_heroes_by_avatars_carry_their_pictures_and_rank_line(self):
        alice = await self.sign_in("alice")
        rows = (await self.call(alice, "ranking:getRankingByAvatars", {}))["data"]
        self.assertEqual(len(rows), 8)
        self.assertEqual([row["position"] for row in rows], list(range(1, 9)))
        self.assertTrue(all(row["avatar"]["images"] for row in rows))


if __name__ == "__main__":
    unittest.main()
