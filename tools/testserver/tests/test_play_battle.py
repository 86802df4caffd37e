"""A battle on a virtual clock over the world's card set: moves refused and relayed, the
collision's collecting, idle players, pause, the end and determinism."""

import random
import unittest

from protoserver.play import rules
from protoserver.play.ai import Policy
from protoserver.play.battle import Battle
from protoserver.play.cards import CardSet
from protoserver.play.clock import VirtualClock
from protoserver.play.seat import Seat
from protoserver.world import default_world_dir

CARDS = CardSet(default_world_dir())
ELF_ARCHER, ORC_WARRIOR = 1001, 1003
PHASE = rules.phase_seconds(True)


class Table:
    """Two players (or AIs) in one battle; the pushes each player got."""

    def __init__(self, policies=(None, None), heroes=(ELF_ARCHER, ORC_WARRIOR), seed=1,
                 timed=True, loading=(0, 1)):
        self.clock = VirtualClock()
        self.pushes = []
        users = [None if policy else {"id": 1 + i, "name": "p%d" % i}
                 for i, policy in enumerate(policies)]
        self.seats = [Seat(i, users[i], CARDS.heroes[heroes[i]], CARDS, random.Random(seed + i),
                           policy=policies[i]) for i in range(2)]
        self.battle = Battle(1, "quick", self.seats, CARDS, self.clock, self._send,
                             lambda event, **fields: None, timed=timed)
        self.battle.start()
        for index in loading:
            self.battle.loaded(self.seats[index])

    def _send(self, seat, command, data):
        self.pushes.append((seat.index, command, data))

    def got(self, index, command) -> list:
        return [data for seat, name, data in self.pushes if seat == index and name == command]

    def until(self, phase, mover=0):
        while (self.battle.phase, self.battle.mover and self.battle.mover.index) != (phase, mover):
            self.battle.done_phase(self.battle.mover, None)

    def hand(self, index, *card_ids):
        seat = self.seats[index]
        seat.zones["hand"] = [CARDS.card(card_id, "t-%d" % n) for n, card_id in
                              enumerate(card_ids)]
        return seat.zones["hand"]


def wire(zone):
    return "opponent" + zone.capitalize()


class MovesTest(unittest.TestCase):
    # (what, cards in hand, the card's index in hand or "hero", from, to, seat that moves)
    REFUSED = [
        ("a card that is not there", (313,), "missing", "hand", "play", 0),
        ("a buff card played", (305,), 0, "hand", "play", 0),
        ("equipping in the attack phase", (305,), 0, "hand", "buff", 0),
        ("more than the energy", (306,), 0, "hand", "play", 0),
        ("another race's card", (201,), 0, "hand", "play", 0),
        ("into the dismiss zone now", (313,), 0, "hand", "dismiss", 0),
        ("the other player's phase", (313,), 0, "hand", "play", 1),
        ("an unknown zone", (313,), 0, "hand", "table", 0),
        ("a move of an earlier phase", (313,), 0, "hand", "play", 0),
    ]

    def test_illegal_moves_are_refused_and_not_relayed(self):
        for what, hand, index, source, target, mover in self.REFUSED:
            with self.subTest(what):
                table = Table()
                table.until("attack")
                cards = table.hand(mover, *hand)
                uid = cards[index]["uid"] if isinstance(index, int) else "nowhere"
                info = {"turn": 1, "phase": "equip" if "earlier" in what else "attack"}
                ok = table.battle.move(table.seats[mover], {"card": {"uid": uid},
                                                            "fromZone": wire(source),
                                                            "toZone": wire(target),
                                                            "turnInfo": info})
                self.assertFalse(ok)
                self.assertEqual(len(table.battle.refused), 1)
                self.assertEqual(table.seats[mover].zones["hand"], cards)
                self.assertEqual(table.got(1 - mover, "opponentMoveCard"), [])

    def test_a_legal_move_is_relayed_with_the_turn(self):
        table = Table()
        table.until("attack")
        card = table.hand(0, 313)[0]
        self.assertTrue(table.battle.move(table.seats[0], {
            "card": card, "fromZone": "opponentHand", "toZone": "opponentPlay"}))
        relayed = table.got(1, "opponentMoveCard")
        self.assertEqual(relayed[0]["card"]["uid"], card["uid"])
        self.assertEqual(relayed[0]["turnInfo"], {"turn": 1, "phase": "attack"})
        self.assertEqual(table.seats[0].energy_left(), 1)

    def test_the_play_zone_and_the_hero_card_have_limits(self):
        table = Table()
        table.until("attack")
        seat = table.seats[0]
        seat.max_ep = 9
        cards = list(table.hand(0, 314, 314, 314, 314))
        moves = [table.battle.move(seat, {"card": c, "fromZone": "opponentHand",
                                          "toZone": "opponentPlay"}) for c in cards]
        self.assertEqual(moves, [True, True, True, False])
        seat.zones["play"].clear()
        seat.special_played = True
        self.assertFalse(table.battle.move(seat, {"card": seat.hero_card,
                                                  "fromZone": "opponentSpecial",
                                                  "toZone": "opponentPlay"}))

    def test_reported_zones_that_differ_are_noted_and_ours_hold(self):
        table = Table()
        seat = table.seats[0]
        table.battle.done_phase(seat, {"cards": {"hand": ["made-up"]}, "combos": None})
        self.assertEqual(table.battle.phase, "draw")          # ended: the other player draws
        self.assertEqual(table.battle.mismatches, [{"seat": 0, "zone": "hand",
                                                    "reported": ["made-up"], "held": []}])
        self.assertEqual(seat.zones["hand"], [])

    def test_a_late_report_of_an_earlier_phase_ends_nothing(self):
        table = Table()
        table.until("equip")
        table.clock.advance(PHASE)                    # the server ends the equip phase by time
        self.assertEqual(table.battle.phase, "attack")
        table.battle.done_phase(table.seats[0], {"cards": {"hand": [], "buff": []}})
        self.assertEqual(table.battle.phase, "attack")
        self.assertEqual(table.battle.refused, [], "a slow client's report is late, not wrong")
        table.battle.done_phase(table.seats[0], {"cards": {"hand": [], "buff": []}})
        self.assertEqual([r["why"] for r in table.battle.refused], ["the report of an earlier phase"])
        table.battle.done_phase(table.seats[0], {"cards": {"play": [], "buff": [], "wait": []}})
        self.assertEqual(table.battle.phase, "defense")

    def test_a_late_report_in_the_other_players_phase_is_not_refused(self):
        table = Table()
        table.until("attack")
        table.clock.advance(PHASE)                    # the attack ends by time: seat 1 defends
        self.assertEqual((table.battle.phase, table.battle.mover.index), ("defense", 1))
        report = {"cards": {"play": [], "buff": [], "wait": []}}
        table.battle.done_phase(table.seats[0], report)
        self.assertEqual(table.battle.refused, [])
        self.assertEqual(table.battle.phase, "defense")
        table.battle.done_phase(table.seats[0], report)
        self.assertEqual([r["why"] for r in table.battle.refused], ["not this player's phase"])

    def test_draws_take_the_top_card_up_to_the_limit(self):
        table = Table()
        seat = table.seats[0]
        seat.slots["handSlots"] = 2
        wrong = {"uid": seat.collector[1]["uid"]}
        self.assertFalse(table.battle.draw(seat, {"card": wrong, "deck": "opponentCollectorDeck"}))
        for _ in range(2):
            top = seat.collector[0]
            self.assertTrue(table.battle.draw(seat, {"card": top,
                                                     "deck": "opponentCollectorDeck"}))
        self.assertFalse(table.battle.draw(seat, {"card": seat.collector[0],
                                                  "deck": "opponentCollectorDeck"}))
        self.assertEqual(len(table.got(1, "opponentDrawCard")), 2)

    def test_a_swap_sends_the_buff_back_to_the_hand(self):
        table = Table()
        table.until("equip")
        seat = table.seats[0]
        first, second = table.hand(0, 305, 305)
        seat.slots["buffSlots"] = 1
        table.battle.move(seat, {"card": first, "fromZone": "opponentHand",
                                 "toZone": "opponentBuff"})
        self.assertTrue(table.battle.swap(seat, {"card": second, "card2": first,
                                                 "fromZone": "opponentHand",
                                                 "toZone": "opponentBuff"}))
        self.assertEqual([c["uid"] for c in seat.zones["buff"]], [second["uid"]])
        self.assertEqual(table.got(1, "opponentSwapCard")[0]["card2"]["uid"], first["uid"])


class CollisionStepTest(unittest.TestCase):
    def test_collecting_keeps_what_lasts_and_returns_the_hero_card(self):
        table = Table()
        table.until("equip")
        seat = table.seats[0]
        buff, card = table.hand(0, 305, 313)
        table.battle.move(seat, {"card": buff, "fromZone": "opponentHand",
                                 "toZone": "opponentBuff"})
        table.until("attack")
        for moved, source in ((card, "opponentHand"), (seat.hero_card, "opponentSpecial")):
            table.battle.move(seat, {"card": moved, "fromZone": source,
                                     "toZone": "opponentPlay"})
        table.until("defense", 1)
        table.battle.done_phase(table.seats[1], None)
        self.assertEqual(len(table.got(0, "collideCards")), 1)
        self.assertEqual(table.got(0, "updateStats"), [])
        for each in table.seats:
            table.battle.ready_for_collecting(each)
        stats = table.got(0, "updateStats")[0]
        mine, theirs = stats["hero"], stats["opponent"]
        self.assertEqual(sorted(mine["collect"]), sorted([card["uid"], seat.hero_card["uid"]]))
        self.assertEqual(mine["durations"], {buff["uid"]: 3})
        self.assertEqual(mine["scaleMaxEp"], 4)
        self.assertEqual(theirs["scaleHp"], table.seats[1].hp)
        self.assertEqual(table.got(1, "updateStats")[0]["opponent"]["collect"], mine["collect"])
        self.assertTrue(seat.special_played)
        self.assertEqual((table.battle.phase, table.battle.mover.index), ("dismiss", 0))

    def test_a_missing_ready_is_waited_for_only_so_long(self):
        table = Table()
        table.until("defense", 1)
        table.battle.done_phase(table.seats[1], None)
        table.battle.ready_for_collecting(table.seats[0])
        table.clock.advance(rules.RULES["collect_wait_seconds"] - 1)
        self.assertEqual(table.got(0, "updateStats"), [])
        table.clock.advance(1)
        self.assertEqual(len(table.got(0, "updateStats")), 1)

        # The seat that was waited for answers late: noted, not refused; a second answer is.
        table.battle.ready_for_collecting(table.seats[1])
        self.assertEqual(table.battle.refused, [])
        table.battle.ready_for_collecting(table.seats[1])
        self.assertEqual([r["why"] for r in table.battle.refused], ["no collision"])


class TimeTest(unittest.TestCase):
    def test_phases_run_out_and_an_idle_player_loses(self):
        table = Table()
        table.clock.advance(PHASE - 0.01)
        self.assertEqual(len(table.got(0, "changePhase")), 1)
        table.clock.advance(0.01)
        self.assertEqual(table.got(0, "changePhase")[-1]["moveLock"], 0)
        table.clock.advance(PHASE * 3)
        self.assertEqual((table.battle.winner.index, table.battle.result), (1, "timeout"))

    def test_the_player_who_moves_outlasts_the_one_who_does_not(self):
        table = Table()
        while table.battle.state == "running":
            mover = table.battle.mover
            if mover is table.seats[0]:
                table.battle.done_phase(mover, None)
            else:
                table.battle.ready_for_collecting(table.seats[0])
                table.clock.advance(PHASE)
        self.assertEqual((table.battle.winner.index, table.battle.result), (0, "timeout"))
        self.assertEqual(table.seats[0].idle_phases, 0)

    def test_a_pause_holds_the_phase_and_resumes_where_it_stopped(self):
        table = Table()
        table.clock.advance(5)
        table.battle.pause(table.seats[0], True)
        self.assertEqual(table.got(1, "opponentPauseGame"), [{"state": 1}])
        table.clock.advance(100)
        self.assertEqual(len(table.got(0, "changePhase")), 1)
        table.battle.pause(table.seats[0], False)
        self.assertEqual(table.got(1, "opponentPauseGame")[-1], {"state": 0})
        table.clock.advance(PHASE - 5 - 0.01)
        self.assertEqual(len(table.got(0, "changePhase")), 1)
        table.clock.advance(0.02)
        self.assertEqual(len(table.got(0, "changePhase")), 2)

    def test_a_pause_ends_by_itself_and_both_sides_are_told(self):
        table = Table()
        table.battle.pause(table.seats[0], True)
        table.clock.advance(rules.RULES["pause_max_seconds"])
        self.assertIsNone(table.battle.paused_by)
        self.assertEqual(table.battle.pause_ends, ["ran out"])
        self.assertEqual(table.got(0, "opponentPauseGame"), [{"state": 0}])
        self.assertEqual(table.got(1, "opponentPauseGame")[-1], {"state": 0})

    def test_the_other_player_resumes_from_the_pause_window_it_was_shown(self):
        table = Table()
        table.clock.advance(5)
        table.battle.pause(table.seats[0], True)
        table.clock.advance(30)
        table.battle.pause(table.seats[1], False)          # OK on the opponent's pause window
        self.assertIsNone(table.battle.paused_by)
        self.assertEqual(table.battle.pause_ends, [table.seats[1].name])
        self.assertEqual(table.got(0, "opponentPauseGame"), [{"state": 0}])
        self.assertEqual(table.got(1, "opponentPauseGame"), [{"state": 1}])
        table.clock.advance(PHASE - 5 - 0.01)
        self.assertEqual(len(table.got(0, "changePhase")), 1)
        table.clock.advance(0.02)
        self.assertEqual(len(table.got(0, "changePhase")), 2)
        table.battle.pause(table.seats[0], False)          # its own window's late OK: nothing
        self.assertEqual(table.got(1, "opponentPauseGame"), [{"state": 1}])
        self.assertEqual(table.battle.pause_ends, [table.seats[1].name])

    def test_both_pause_at_once_and_one_resume_ends_it(self):
        table = Table()
        table.battle.pause(table.seats[0], True)
        table.battle.pause(table.seats[1], True)           # its button was pressed before the push came
        self.assertEqual(table.got(0, "opponentPauseGame"), [{"state": 1}])
        self.assertEqual(table.got(1, "opponentPauseGame"), [{"state": 1}])
        self.assertEqual([seat.pauses for seat in table.seats], [1, 1])
        table.battle.pause(table.seats[0], False)           # the second window's OK
        self.assertIsNone(table.battle.paused_by)
        self.assertEqual(table.got(1, "opponentPauseGame")[-1], {"state": 0})
        self.assertEqual(table.battle.refused, [])

    def test_a_pause_beyond_the_allowance_is_told_to_the_player(self):
        table = Table()
        for _ in range(rules.RULES["pauses_per_player"]):
            table.battle.pause(table.seats[0], True)
            table.battle.pause(table.seats[0], False)
        table.battle.pause(table.seats[0], True)
        self.assertIsNone(table.battle.paused_by)
        self.assertEqual(table.got(0, "opponentPauseGame"), [{"state": 0}])
        self.assertEqual(table.battle.refused[-1]["what"], "reportPauseGame")

    def test_a_player_who_never_loads_loses(self):
        table = Table(loading=(0,))
        table.clock.advance(rules.RULES["load_wait_seconds"] - 1)
        self.assertEqual((table.battle.state, table.got(0, "changeTurn")), ("loading", []))
        table.clock.advance(1)
        self.assertEqual((table.battle.winner.index, table.battle.result), (0, "timeout"))


class EndTest(unittest.TestCase):
    def test_surrender_and_leaving_lose(self):
        for how in ("surrender", "leave"):
            with self.subTest(how):
                table = Table()
                getattr(table.battle, how)(table.seats[1])
                self.assertEqual((table.battle.winner.index, table.battle.result),
                                 (0, "surrender"))
                self.assertEqual(table.battle.state, "ended")

    def test_two_ais_play_to_the_end_and_the_same_seed_plays_the_same_battle(self):
        def played(seed):
            table = Table(policies=(Policy("normal", seed), Policy("hard", seed + 1)),
                          seed=seed, timed=False)
            table.clock.advance(100000)
            battle = table.battle
            return (battle.state, battle.result, battle.turn, [s.hp for s in table.seats],
                    [s.stats for s in table.seats], battle.refused)
        first = played(5)
        self.assertEqual(first[:2], ("ended", "finish"))
        self.assertEqual(first[-1], [])
        self.assertEqual(played(5), first)
        self.assertNotEqual([played(seed)[3:5] for seed in (6, 7)], [first[3:5]] * 2)
