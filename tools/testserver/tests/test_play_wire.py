"""Battles over real loopback sockets: bots against each other and against the server's AI, the
quick-game search between clients, the tutorial's deal, refused moves and a dropped client."""

import asyncio
import unittest

from protoserver.control import BadRequest
from protoserver.play.bot import Bot, bot_battle
from protoserver.play.tutorial import DEAL as TUTORIAL_DEAL
from protoserver.play.clock import VirtualClock
from protoserver.play.rules import RULES
from tests.protoclient import running_server

TIMEOUT = 20.0


class Battles(unittest.IsolatedAsyncioTestCase):
    """A server with short time limits and guest bots signed in on it."""
    SERVER = {"phase_scale": 0.05}

    async def asyncSetUp(self):
        self._context = running_server(**self.SERVER)
        self.server = await self._context.__aenter__()
        self.hub = self.server.hub
        self.port = self.server.ports()["game"][0]
        self.bots = []

    async def asyncTearDown(self):
        for bot in self.bots:
            await bot.close()
        await self._context.__aexit__(None, None, None)

    async def bot(self) -> Bot:
        bot = Bot(self.port, timeout=TIMEOUT)
        self.hub.watchers.add(bot.client.changed)      # the server's changes wake its waits
        self.bots.append(bot)
        await bot.sign_in_as_guest()
        return bot

    async def push(self, bot, wanted):
        while True:
            command, data = await bot.next_push()
            if command == wanted:
                return data

    def assert_clean(self):
        self.assertEqual(self.hub.describe()["anomalyCount"], 0)
        self.assertEqual([(entry["refused"], entry["mismatches"])
                          for entry in self.hub.play.finished],
                         [(0, 0)] * len(self.hub.play.finished))


class PlayWireTest(Battles):
    async def test_two_bots_play_a_quick_game_to_its_end(self):
        result = await bot_battle(self.port, ("normal", "hard"), seed=3, timeout=TIMEOUT)
        self.assertEqual(result["result"], "finish")
        self.assertGreater(result["turns"], 1)
        self.assertEqual(len(self.hub.play.finished), 1)
        self.assert_clean()

    async def test_a_bot_plays_the_ai_to_the_end_and_saves_its_reward(self):
        bot = await self.bot()
        await bot.ai_game("easy")
        won, data = bot.result
        self.assertEqual(data["gameResult"], "finish")
        self.assertEqual(bot.saved["hero"]["exp"], data["receiveExp"] + data["defaultExp"])
        self.assert_clean()

    async def test_a_smaller_starting_health_ends_the_battle_by_the_same_rules_sooner(self):
        await self.server.control.battle_health({"hp": "5"})
        bot = await self.bot()
        await bot.ai_game("hard")
        found = next(body["data"] for _header, body in bot.client.delivered
                     if body.get("command") == "gameFound")
        self.assertEqual([(row["hpTotal"], row["currentHp"]) for row in
                          (found["hero"], found["opponent"])], [(5, 5), (5, 5)],
                         "the hard AI's bonus is capped too")
        finished = self.hub.play.finished[-1]
        self.assertEqual(finished["result"], "finish")
        self.assertLessEqual(max(hp for turn in finished["hpByTurn"] for hp in turn), 5)
        self.assertEqual(min(finished["hpByTurn"][-1]), 0, "one side fell: the real end")
        self.assert_clean()
        await self.server.control.battle_health({"off": "1"})
        self.assertIsNone(self.hub.play.describe()["startingHp"])

    async def test_the_starting_health_control_takes_only_a_bounded_whole_number(self):
        for hp in ("0", "-3", "2.5", "many", "10001", ""):
            with self.subTest(hp=hp):
                with self.assertRaises(BadRequest):
                    await self.server.control.battle_health({"hp": hp})
        self.assertIsNone(self.hub.play.starting_hp)

    async def test_a_won_campaign_quest_fight_completes_the_quest(self):
        bot = await self.bot()
        bot.policy.level = 2
        await bot.against_server({"type": "play", "command": "findCampaignQuestGame", "data": {
            "heroId": 0, "campaignEnemyId": 101, "campaignId": 1, "environmentId": 1}})
        won, data = bot.result
        pushed = [body for _header, body in bot.client.delivered if body.get("type") == "play"]
        quests = [body["data"]["quests"] for body in pushed if body["command"] == "completeQuest"]
        self.assertEqual([[(q["id"], q["completed"]) for q in listed] for listed in quests],
                         [[(11, 1)]] if won else [])
        self.assertEqual(data["defaultGold"], 40 if won else 10)
        self.assertEqual("newAchievement" in [body["command"] for body in pushed], won)

    async def test_an_idle_computer_lays_no_card_and_its_quest_enemy_falls(self):
        for wrong in ({}, {"idle": "yes"}, {"idle": "2"}):
            with self.subTest(query=wrong), self.assertRaises(BadRequest):
                await self.server.control.battle_ai(wrong)
        await self.server.control.battle_ai({"idle": "1"})
        bot = await self.bot()
        bot.policy.level = 0
        await bot.against_server({"type": "play", "command": "findCampaignQuestGame", "data": {
            "heroId": 0, "campaignEnemyId": 101, "campaignId": 1, "environmentId": 1}})
        won, _data = bot.result
        self.assertTrue(won)
        relayed = [body["command"] for _header, body in bot.client.delivered
                   if body.get("command") in ("opponentMoveCard", "opponentSwapCard")]
        self.assertEqual(relayed, [])
        drawn = [body for _header, body in bot.client.delivered
                 if body.get("command") == "opponentDrawCard"]
        self.assertTrue(drawn, "it draws as the usual AI does")
        await self.server.control.battle_ai({"idle": "0"})
        self.assertFalse(self.hub.play.describe()["idleAi"])

    async def test_a_quick_game_between_two_clients(self):
        first, second, idle = await self.bot(), await self.bot(), await self.bot()
        first.say("startQuickGameSearch", {"heroId": 0})
        waiting = await self.push(idle, "gameAvailable")
        self.assertEqual(waiting, {"levels": {"1": 1}, "offsets": {"1": 2}})
        second.say("startQuickGameSearch", {"heroId": 0})
        found = [await self.push(bot, "gameFound") for bot in (first, second)]
        self.assertEqual(found[0]["enemy"]["name"], second.user["name"])
        self.assertEqual(found[1]["opponent"]["name"], first.user["name"])
        self.assertEqual((found[0]["hero"]["currentEp"], found[0]["hero"]["maxEp"]), (3, 3))
        self.assertEqual(await self.push(idle, "gameAvailableExpire"),
                         {"levels": {}, "offsets": {}})
        first.say("createRankingGame")
        second.say("stopQuickGameSearch")
        canceled = await self.push(first, "gameCanceled")
        self.assertEqual(canceled["userName"], second.user["name"])
        self.assertFalse(self.hub.play.battles)

    async def test_a_found_player_who_drops_leaves_the_other_searching_again(self):
        first, second = await self.bot(), await self.bot()
        for bot in (first, second):
            bot.say("startQuickGameSearch", {"heroId": 0})
        await self.push(first, "gameFound")
        await second.close()
        self.assertEqual(await self.push(first, "gameDropped"), {"drop": 0})

    async def test_a_drop_armed_for_a_phase_cuts_the_link_there_and_silences_the_next(self):
        bot = await self.bot()
        name = bot.user["name"]
        await self.server.control.drop_in_battle({"user": name, "turn": "1", "phase": "draw",
                                                  "silent": "1", "late": "play:gameSync,25000"})
        self.assertEqual(self.hub.faults.late, {}, "nothing is held before the drop")
        bot.client.say({"type": "play", "command": "findAiGame",
                        "data": {"heroId": 0, "difficulty": "easy", "characterId": 5}})
        await self.push(bot, "startGame")
        await bot.load()
        self.assertEqual((await self.push(bot, "changePhase"))["phase"], "draw")
        await bot.client.wait(bot.client.closed.is_set)
        drops = self.hub.battle_drops.describe()
        self.assertEqual(drops["armed"], {})
        self.assertEqual([(d["user"], d["turn"], d["phase"]) for d in drops["done"]],
                         [(name, 1, "draw")])
        self.assertEqual(self.hub.faults.silent_count, 1)
        self.assertEqual(self.hub.faults.late, {"play:gameSync": [25000, 1]},
                         "the drop holds back the next sync's answer")
        self.assertEqual(len(self.hub.play.battles), 1)     # the seat is kept for the renewal

    async def test_every_kind_of_game_against_the_server_starts(self):
        # (what, body sent, the push that answers last)
        cases = [
            ("training", {"type": "play", "command": "findAiGame",
                          "data": {"heroId": 0, "difficulty": "hard", "characterId": 4}},
             "startGame"),
            ("campaign quest", {"type": "play", "command": "findCampaignQuestGame",
                                "data": {"heroId": 0, "campaignEnemyId": 101, "campaignId": 1,
                                         "environmentId": 1}}, "startGame"),
            ("campaign random", {"type": "play", "command": "findCampaignRandomGame",
                                 "data": {"heroId": 0, "randomEnemyId": 102, "campaignId": 1}},
             "startGame"),
            ("side quest", {"action": "play.campaign:findSideQuestGame",
                            "data": {"heroId": 0, "sideQuestEnemyId": 103, "campaignId": 1}},
             "startGame"),
            ("unknown enemy", {"type": "play", "command": "findCampaignRandomGame",
                               "data": {"heroId": 0, "randomEnemyId": 999, "campaignId": 1}},
             "gameNotFound"),
            ("slay the beast", {"action": "play.slayTheBeast:find", "data": {"heroId": 0}},
             "startGame"),
        ]
        for what, body, last in cases:
            with self.subTest(what):
                bot = await self.bot()
                bot.client.say(body)
                if last == "startGame":
                    found = await self.push(bot, "gameFound")
                    self.assertEqual(found["enemy"]["name"], found["opponent"]["name"])
                await self.push(bot, last)

    async def test_a_challenge_and_a_tournament_match_start_for_both(self):
        challenger, challenged = await self.bot(), await self.bot()
        challenger.say("challengeOpponent", {"opponentUserId": challenged.user["id"]})
        self.assertEqual(await self.push(challenged, "challengeByPlayer"),
                         {"userName": challenger.user["name"], "userId": challenger.user["id"]})
        challenged.say("acceptChallenge", {"opponentUserId": challenger.user["id"]})
        challenger.say("reportHeroChange", {"heroId": 0})
        change = await self.push(challenged, "opponentHeroChange")
        self.assertEqual(change["hero"]["user_id"], challenger.user["id"])
        self.assertEqual(change["userId"], challenger.user["id"], "the change names whose hero it is")
        for bot, other in ((challenger, challenged), (challenged, challenger)):
            bot.say("acceptChallengeGame", {"opponentUserId": other.user["id"], "heroId": 0})
        for bot in (challenger, challenged):
            await self.push(bot, "gameFound")
            bot.say("createChallengeGame")
        for bot in (challenger, challenged):
            await self.push(bot, "startGame")
        challenger.say("surrender")
        for bot in (challenger, challenged):
            await self.push(bot, "winGame" if bot is challenged else "loseGame")
            bot.client.say({"action": "play.tournament:find",
                            "data": {"heroId": 0, "opponentUserId": 0, "tournamentMatchId": 7}})
        for bot in (challenger, challenged):
            await self.push(bot, "gameFound")
            bot.client.say({"type": "play.tournament:createTournamentGame"})
        for bot in (challenger, challenged):
            await self.push(bot, "startGame")

    async def test_the_tutorial_deals_the_cards_its_lessons_point_at(self):
        bot = await self.bot()
        bot.say("findTutorialGame", {})
        found = await self.push(bot, "gameFound")
        self.assertEqual((found["hero"]["character_id"], found["hero"]["drawCards"]), (5, 3))
        await self.push(bot, "startGame")
        deck = await bot.call("play:loadCollectorDeck")
        self.assertEqual([card["id"] for card in deck[:9]], list(TUTORIAL_DEAL))
        self.assertEqual(deck[7]["code"], "vicious_cleave")
        bot.say("doneInitialLoading")
        self.assertEqual(await self.push(bot, "changePhase"),
                         {"turn": 1, "phase": "draw", "moveLock": 1, "calmness": 0})

    async def test_illegal_moves_are_refused_and_the_sync_tells_the_truth(self):
        bot = await self.bot()
        bot.say("findAiGame", {"heroId": 0, "difficulty": "easy", "characterId": 2})
        await self.push(bot, "startGame")
        await bot.load()
        await self.push(bot, "changePhase")
        info = {"turn": 1, "phase": "draw"}
        bot.say("reportDrawCard", {"card": bot.collector[1], "deck": "opponentCollectorDeck",
                                   "turnInfo": info})
        bot.say("reportMoveCard", {"card": bot.collector[0], "fromZone": "opponentHand",
                                   "toZone": "opponentPlay", "turnInfo": info})
        bot.say("reportDrawCard", {"card": bot.collector[0], "deck": "opponentCollectorDeck",
                                   "turnInfo": info})
        sync = await bot.call("play:gameSync")
        self.assertEqual([card["uid"] for card in sync["mine"]["hand"]],
                         [bot.collector[0]["uid"]])
        battle = next(iter(self.hub.play.battles.values()))
        self.assertEqual([entry["what"] for entry in battle.refused],
                         ["reportDrawCard", "reportMoveCard"])

    async def test_data_of_the_wrong_shape_is_refused_and_the_link_lives_on(self):
        bot = await self.bot()
        bot.say("findAiGame", {"heroId": [1], "difficulty": {}, "characterId": "x"})
        await self.push(bot, "startGame")
        await bot.load()
        await self.push(bot, "changePhase")
        for command, data in [("reportDrawCard", {"card": "top", "deck": ["randomDeck"]}),
                              ("reportMoveCard", {"card": [], "fromZone": 3, "toZone": None}),
                              ("reportSwapCard", "swap"), ("reportPauseGame", {"state": "on"}),
                              ("challengeOpponent", {"opponentUserId": [2]}),
                              ("donePhase", {"cards": {"hand": 5}})]:
            bot.say(command, data)
        bot.client.say({"type": "play.tournament:find",
                        "data": {"tournamentMatchId": {"a": 1}}})
        self.assertEqual(await bot.call("test:echo", {"alive": 1}), {"alive": 1})
        battle = self.hub.play.battles[bot.user["id"]]
        self.assertEqual(len(battle.refused), 3)

    async def test_a_dropped_client_comes_back_to_its_table(self):
        bot = await self.bot()
        bot.say("findAiGame", {"heroId": 0, "difficulty": "normal", "characterId": 1})
        await self.push(bot, "startGame")
        await bot.load()
        await bot.play_on(until_turn=2)
        await bot.client.close()
        session = self.hub.find_session(bot.user["name"])
        await bot.client.wait(lambda: session.link is None, TIMEOUT)
        await bot.client.connect()
        await bot.client.wait(lambda: session.link is not None, TIMEOUT)
        sync = await bot.call("play:gameSync")
        battle = self.hub.play.battles[bot.user["id"]]
        truth = battle.seats[1].snapshot()
        self.assertEqual({zone: [c["uid"] for c in sync[zone]] for zone in truth
                          if isinstance(truth[zone], list)},
                         {zone: [c["uid"] for c in truth[zone]] for zone in truth
                          if isinstance(truth[zone], list)})
        await bot.play_on()
        self.assertIn(bot.result[1]["gameResult"], ("finish", "timeout"))


class HeldAnswerTest(Battles):
    """A late answer waits on the referee's clock, which follows the clients' virtual time."""

    async def asyncSetUp(self):
        self.clock = VirtualClock()
        self.SERVER = {"play_clock": self.clock}
        await super().asyncSetUp()

    async def test_a_late_answer_comes_when_the_referees_clock_has_moved_its_delay(self):
        bot = await self.bot()
        for _drop in range(2):                              # each drop holds one more
            self.hub.faults.hold_one_more("test:echo", 25000)
        self.assertEqual(self.hub.faults.late, {"test:echo": [25000, 2]})
        held = asyncio.ensure_future(bot.call("test:echo", {"n": 1}))
        await bot.call("test:clock", {})                    # answered at once, after the held one
        self.clock.advance(24.9)
        await bot.call("test:clock", {})
        self.assertFalse(held.done(), "the wall's time does not count, the referee's does")
        self.clock.advance(0.2)
        self.assertEqual(await held, {"n": 1})
        self.assertEqual(self.hub.faults.late["test:echo"], [25000, 1])


class SearchTimeTest(Battles):
    """The ranked search's timers on a virtual clock."""

    async def asyncSetUp(self):
        self.clock = VirtualClock()
        self.SERVER = {"play_clock": self.clock}
        await super().asyncSetUp()

    async def test_a_search_widens_and_then_ends(self):
        bot = await self.bot()
        bot.say("startQuickGameSearch", {"heroId": 0})
        await bot.call("test:echo")                       # the search has been taken
        self.clock.advance(RULES["quick_expand_seconds"])
        self.assertEqual(await self.push(bot, "quickGameExpandSearch"),
                         {"offset": RULES["quick_expanded_offset"]})
        self.clock.advance(RULES["quick_stop_seconds"])
        await self.push(bot, "quickGameStop")
        self.assertEqual(self.hub.play.matchmaker.searching, {})

    async def test_a_found_player_who_never_creates_the_game_cancels_it(self):
        first, second = await self.bot(), await self.bot()
        for bot in (first, second):
            bot.say("startQuickGameSearch", {"heroId": 0})
        for bot in (first, second):
            await self.push(bot, "gameFound")
        first.say("createRankingGame")
        await first.call("test:echo")
        self.clock.advance(RULES["create_wait_seconds"])
        canceled = await self.push(first, "gameCanceled")
        self.assertEqual(canceled["userId"], second.user["id"])
        self.assertFalse(self.hub.play.battles)
