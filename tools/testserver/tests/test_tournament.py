"""The tournament the server runs, on a virtual clock: sign-up and status, the start with bots in the
empty seats, a match call entered and played, a call not entered and disqualified, the brackets
advancing to the end and the reports."""

from protoserver.play.clock import VirtualClock
from tests.protoclient import running_server
from tests.signed_in import SignedInTest

SERVICE = "play.tournamentService"
ALICE_HERO = 1002      # level 5: the first category
TOURNAMENT = 7


class TournamentTest(SignedInTest):
    first_rpc = 700

    async def asyncSetUp(self):
        self.clock = VirtualClock()
        self.next_rpc = self.first_rpc
        self._context = running_server(play_clock=self.clock)
        self.server = await self._context.__aenter__()
        self.hub = self.server.hub
        self.port = self.server.ports()["game"][0]
        self.clients = []

    @staticmethod
    def pushes(client, command):
        return [f.body.get("data") for f in client.received
                if hasattr(f, "body") and isinstance(f.body, dict)
                and f.body.get("type") == SERVICE and f.body.get("command") == command]

    async def push(self, client, command, count=1):
        await client.wait(lambda: len(self.pushes(client, command)) >= count)
        return self.pushes(client, command)[count - 1]

    async def joined_alice(self):
        alice = await self.sign_in("alice")
        alice.say({"action": "play.tournament:subscribe", "data": {}})
        await self.push(alice, "updateStats")
        reply = await self.call(alice, "play.tournament:joinTournament",
                                {"tournamentId": TOURNAMENT, "joined": 0, "heroId": ALICE_HERO})
        self.assertEqual(reply["data"], {"joined": 1, "running": 0})
        return alice

    def tournament(self):
        return self.hub.tournament

    def alice_match(self):
        return next(m for m in self.tournament().matches.values()
                    if any(h and h["id"] == ALICE_HERO for h in m.heroes) and not m.finished)

    async def test_sign_up_counts_players_and_refuses_a_second_hero(self):
        alice = await self.sign_in("alice")
        alice.say({"action": "play.tournament:subscribe", "data": {}})
        first = await self.push(alice, "updateStats")
        self.assertEqual((first["playersCount"], first["joined"], first["id"]), (0, 0, TOURNAMENT))
        self.assertGreater(first["tournamentMatchStartTime"], 0)
        record = (await self.call(alice, "play.tournament:getHeroTournament",
                                  {"heroId": ALICE_HERO}))["data"]["tournament"]
        self.assertEqual((record["joined"], record["hero_id"], record["running"]), (0, 0, 0))
        cases = [  # (hero, joined before, success, error, players after)
            (ALICE_HERO, 0, True, None, 1),
            (1001, 0, False, "tournament_joined_other_hero", 1),
            (ALICE_HERO, 1, True, None, 0),
            (1004, 0, False, "tournament_unknown_hero", 0),   # bob's hero
        ]
        for hero, joined, success, error, players in cases:
            with self.subTest(hero=hero, joined=joined):
                reply = await self.call(alice, "play.tournament:joinTournament",
                                        {"tournamentId": TOURNAMENT, "joined": joined, "heroId": hero})
                self.assertEqual(reply["success"], success, reply)
                if error:
                    self.assertEqual(reply["errors"], [error])
                self.assertEqual(len(self.tournament().entrants), players)
        alice.say({"action": "play.tournament:unsubscribe", "data": {}})
        await self.call(alice, "test:echo")
        self.assertEqual(self.tournament().subscribers, set())

    async def test_a_called_player_who_does_not_enter_is_disqualified_and_the_bots_play_on(self):
        alice = await self.joined_alice()
        self.tournament().start()
        await self.push(alice, "reportTournamentStarted")
        call = await self.push(alice, "requestToJoinGame")
        self.assertEqual((call["levelCategoryId"], call["heroId"]), (1, ALICE_HERO))
        self.assertGreater(call["opponentUserId"], 900)
        opponent = (await self.call(alice, "play.tournament:getHeroOpponent",
                                    {"tournamentMatchId": call["tournamentMatchId"],
                                     "heroId": ALICE_HERO}))["data"]["opponent"]
        self.assertEqual(opponent["user_id"], call["opponentUserId"])
        categories = (await self.call(alice, "play.tournament:getLevelCategories",
                                      {"tournamentId": TOURNAMENT}))["data"]
        self.assertEqual([(c["id"], c["selected"], c["matchesCount"]) for c in categories],
                         [(1, 1, 2), (2, 0, 0)])

        self.clock.advance(self.tournament().settings["enterSeconds"] + 1)
        await self.push(alice, "disqualified")
        rows = (await self.call(alice, "play.tournament:getLevelCategoryMatches",
                                {"levelCategoryId": 1}))["data"]
        mine = next(r for r in rows if r["hero_id1"] == ALICE_HERO)
        self.assertEqual((mine["hero1_disqualify"], mine["finished"]), (1, 1))

        self.clock.advance(3600)   # the bots' battles of both stages, through the referee
        await self.push(alice, "reportTournamentFinished")
        self.clock.advance(10)
        await self.push(alice, "reportTournamentRewarded")
        brackets = (await self.call(alice, "play.tournament:getTournamentBrackets",
                                    {"tournamentId": TOURNAMENT, "levelCategoryId": 1}))["data"]
        self.assertEqual(sorted(brackets["matches"]), ["1", "2"])
        final = brackets["matches"]["2"][0]
        self.assertEqual(final["finished"], 1)
        self.assertNotIn(ALICE_HERO, (final["hero_id1"], final["hero_id2"]))
        rewards = (await self.call(alice, "play.tournament:getTournamentRewards",
                                   {"tournamentId": TOURNAMENT, "levelCategoryId": 1}))["data"]
        # Disqualified in the semi-final, alice takes no third place; the other semi-finalist does.
        self.assertEqual([len(r["winners"]) for r in rewards], [1, 1, 1])
        self.assertNotIn(ALICE_HERO, [w.get("id") for r in rewards for w in r["winners"]])
        self.assertEqual([b["refused"] for b in self.hub.play.finished], [0, 0])
        self.assertEqual(self.tournament().state, "finished")

    async def test_an_entered_match_is_a_battle_against_the_bot_and_its_end_advances_the_bracket(self):
        alice = await self.joined_alice()
        self.tournament().start()
        call = await self.push(alice, "requestToJoinGame")
        alice.say({"action": "play.tournament:find",
                   "data": {"heroId": ALICE_HERO, "opponentUserId": call["opponentUserId"],
                            "tournamentMatchId": call["tournamentMatchId"]}})
        await alice.wait_frame(lambda f: isinstance(f.body, dict)
                               and f.body.get("command") == "gameFound")
        alice.say({"type": "play.tournament:createTournamentGame"})
        await alice.wait_frame(lambda f: isinstance(f.body, dict)
                               and f.body.get("command") == "startGame")
        self.assertEqual(self.alice_match().playing, 1)
        self.clock.advance(self.tournament().settings["enterSeconds"] + 1)
        self.assertFalse(self.pushes(alice, "disqualified"), "an entered player is not disqualified")
        alice.say({"type": "play", "command": "surrender", "data": {}})
        await alice.wait_frame(lambda f: isinstance(f.body, dict)
                               and f.body.get("command") == "loseGame")
        self.clock.advance(3600)
        rows = (await self.call(alice, "play.tournament:getLevelCategoryMatches",
                                {"levelCategoryId": 1}))["data"]
        first = next(r for r in rows if r["hero_id1"] == ALICE_HERO)
        self.assertEqual((first["hero1_wins"], first["hero2_wins"], first["finished"]), (0, 1, 1))
        self.assertEqual(sorted({r["stage"] for r in rows}), [1, 2])
        self.assertEqual(self.tournament().state, "finished")

    async def test_a_player_who_enters_and_stops_is_disqualified_when_the_time_runs_out(self):
        alice = await self.joined_alice()
        self.tournament().settings["startAfterJoinSeconds"] = None
        self.tournament().start()
        call = await self.push(alice, "requestToJoinGame")
        match = {"heroId": ALICE_HERO, "opponentUserId": call["opponentUserId"],
                 "tournamentMatchId": call["tournamentMatchId"]}
        alice.say({"action": "play.tournament:find", "data": match})
        await alice.wait_frame(lambda f: isinstance(f.body, dict)
                               and f.body.get("command") == "gameFound")
        alice.say({"action": "play.tournament:stop", "data": match})
        await self.call(alice, "test:echo")
        self.assertEqual(self.hub.play.matchmaker.pending, {})
        self.clock.advance(self.tournament().settings["enterSeconds"] + 1)
        await self.push(alice, "disqualified")

    async def test_the_first_sign_up_brings_the_start_near_when_asked(self):
        self.hub.tournament = None
        alice = await self.sign_in("alice")
        await self.call(alice, "test:echo")
        from protoserver.tournament.calls import engine
        engine(self.hub).settings["startAfterJoinSeconds"] = 5
        await self.call(alice, "play.tournament:joinTournament",
                        {"tournamentId": TOURNAMENT, "joined": 0, "heroId": ALICE_HERO})
        self.clock.advance(4)
        self.assertEqual(self.tournament().state, "open")
        self.clock.advance(2)
        self.assertEqual(self.tournament().state, "running")
        await self.push(alice, "requestToJoinGame")
