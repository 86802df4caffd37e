"""One battle: the turn and phase machine, the moves of both sides, pause, the end.

The battle speaks through `send(seat, command, data)` (pushes to a player; the AI's seat gets none)
and `note(event, **fields)` (the conversation log). Time comes from the clock it is given.
"""

from typing import Callable, List, Optional

from . import rules
from .collision import Collision
from .seat import DECKS, REPORTED, Seat, zone_of

# The steps of a turn: who moves is the turn's attacker (A) or defender (D).
TURN_STEPS = (("draw", "A"), ("draw", "D"), ("equip", "A"), ("attack", "A"),
              ("defense", "D"), ("collide", None), ("dismiss", "A"), ("dismiss", "D"))


def _record(data: dict, key: str) -> dict:
    value = data.get(key)
    return value if isinstance(value, dict) else {}


class Battle:
    def __init__(self, battle_id: int, kind: str, seats: List[Seat], cards, clock,
                 send: Callable, note: Callable, timed: bool, scale: float = 1.0,
                 environment: Optional[list] = None, on_end: Optional[Callable] = None,
                 steps=TURN_STEPS):
        self.id, self.kind, self.seats, self.cards = battle_id, kind, seats, cards
        self.steps = steps
        self.clock, self.send, self.note = clock, send, note
        self.timed, self.scale = timed, scale
        self.environment = environment or []
        self.on_end = on_end
        self.state = "loading"
        self.turn, self.step = 0, -1
        self.phase, self.mover = None, None
        self.calmness = self.rage = 0
        self.draws = self.draw_limit = 0
        self.moved = False
        self.collision = None
        self.paused_by = None
        self.winner, self.result = None, None
        self._timer = self._pause_timer = None
        self._deadline = self._remaining = 0.0
        self._ai_due = False
        self.refused = []
        self.mismatches = []                         # donePhase zones that differ from ours
        self.hp_by_turn = []                         # each seat's hit points after each collision
        self.late_collections = 0                    # collisions collected before a player was ready
        self.pause_ends = []                         # who resumed each pause; "ran out" when none did

    # ---- helpers

    def other(self, seat: Seat) -> Seat:
        return self.seats[1 - seat.index]

    @property
    def attacker(self) -> Seat:
        return self.seats[(self.turn - 1) % 2]

    def seat_of(self, user_id) -> Optional[Seat]:
        return next((s for s in self.seats if s.user and s.user.get("id") == user_id), None)

    def _players(self):
        return [seat for seat in self.seats if not seat.is_ai and not seat.left]

    def _arm(self, seconds: float, callback):
        self._cancel()
        self._deadline = self.clock.now() + seconds * self.scale
        self._timer = self.clock.call_later(seconds * self.scale, callback)

    def _cancel(self):
        if self._timer:
            self._timer.cancel()
            self._timer = None

    def turn_info(self) -> dict:
        return {"turn": self.turn, "phase": self.phase}

    def refuse(self, seat: Seat, what: str, why: str):
        self.refused.append({"seat": seat.index, "what": what, "why": why})
        self.note("refused", battle=self.id, user=seat.name, what=what, why=why)

    # ---- start

    def start(self):
        for seat in self._players():
            self.send(seat, "startGame", None)
        self._arm(rules.RULES["load_wait_seconds"], self._loading_ran_out)
        self._begin_if_loaded()

    def loaded(self, seat: Seat):
        seat.loaded = True
        self._begin_if_loaded()

    def _begin_if_loaded(self):
        if self.state == "loading" and all(seat.loaded for seat in self.seats):
            self.state = "running"
            self._begin_turn()

    def _loading_ran_out(self):
        late = [seat for seat in self.seats if not seat.loaded]
        if self.state == "loading" and late:
            self.end(self.other(late[0]), "timeout")

    # ---- turns and phases

    def _begin_turn(self):
        self.turn += 1
        self.step = -1
        self.rage, self.calmness = rules.rage_of_turn(self.turn), rules.calmness_of_turn(self.turn)
        for seat in self._players():
            self.send(seat, "changeTurn", {"turn": self.turn,
                                           "moveLock": int(seat is self.attacker),
                                           "rage": self.rage, "calmness": self.calmness})
        self._next_step()

    def _next_step(self):
        if self.state != "running":
            return
        self.step += 1
        if self.step >= len(self.steps):
            self._begin_turn()
            return
        phase, who = self.steps[self.step]
        if phase == "collide":
            self._collide()
            return
        mover = self.attacker if who == "A" else self.other(self.attacker)
        self.phase, self.mover, self.moved, self.draws = phase, mover, False, 0
        hand_slots, per_turn = mover.slots["handSlots"], mover.slots["drawCards"]
        self.draw_limit = hand_slots if self.turn == 1 else per_turn
        for seat in self._players():
            self.send(seat, "changePhase", {"turn": self.turn, "phase": phase,
                                            "moveLock": int(seat is mover),
                                            "calmness": self.calmness})
        self._arm(rules.phase_seconds(self.timed), self._phase_ran_out)
        if mover.is_ai:
            self._ai_due = True
            self.clock.call_later(rules.RULES["ai_think_seconds"] * self.scale, self._ai_moves,
                                  self.turn, self.step)

    def _phase_ran_out(self):
        if self.state != "running" or self.phase is None:
            return
        if not self.moved:
            self.mover.idle_phases += 1
            if self.mover.idle_phases >= rules.RULES["idle_phases_to_lose"]:
                self.end(self.other(self.mover), "timeout")
                return
        self.mover.late_phase = self.phase
        self._end_phase()

    def _end_phase(self):
        self._cancel()
        if self.phase == "dismiss":
            self.mover.zones["dismiss"].clear()
        self.phase = None
        self._next_step()

    def done_phase(self, seat: Seat, data):
        cards = data.get("cards") if isinstance(data, dict) else None
        if self._late_report(seat, cards):
            return
        if self.state != "running" or seat is not self.mover or self.paused_by:
            self.refuse(seat, "donePhase", "not this player's phase")
            return
        if isinstance(cards, dict) and sorted(cards) != sorted(REPORTED[self.phase]):
            # The client ends its open phase when the next one arrives: a phase the server
            # already ended by time is reported late and must not end this one.
            self.refuse(seat, "donePhase", "the report of an earlier phase")
            return
        seat.idle_phases = 0
        self.moved = True
        self._compare(seat, cards)
        self._end_phase()

    def _late_report(self, seat: Seat, cards) -> bool:
        """The report of a phase the server ended by time on a slow client: late, not wrong."""
        current = (self.state == "running" and seat is self.mover and not self.paused_by
                   and self.phase is not None)
        if seat.late_phase is None or (current and (not isinstance(cards, dict)
                                                    or sorted(cards) == sorted(REPORTED[self.phase]))):
            return False
        if isinstance(cards, dict) and sorted(cards) != sorted(REPORTED[seat.late_phase]):
            return False
        seat.late_phase = None
        self.note("late donePhase", battle=self.id, user=seat.name)
        return True

    def _compare(self, seat: Seat, cards):
        """Notes where the zones a client reports differ from the server's (the server's hold)."""
        if not isinstance(cards, dict):
            return
        for zone, uids in cards.items():
            held = [card["uid"] for card in seat.zones.get(zone, [])]
            if zone in seat.zones and (uids if isinstance(uids, list) else None) != held:
                self.mismatches.append({"seat": seat.index, "zone": zone, "reported": uids,
                                        "held": held})
                self.note("zones differ", battle=self.id, user=seat.name, zone=zone)

    # ---- moves

    def _may_move(self, seat: Seat, what: str, data: dict) -> bool:
        if self.state != "running" or seat is not self.mover or self.phase is None:
            self.refuse(seat, what, "not this player's phase")
            return False
        info = data.get("turnInfo")
        if isinstance(info, dict) and (info.get("turn"), info.get("phase")) != (self.turn,
                                                                                self.phase):
            self.refuse(seat, what, "a move of an earlier phase")
            return False
        return True

    def draw(self, seat: Seat, data: dict) -> bool:
        if not self._may_move(seat, "reportDrawCard", data):
            return False
        deck, card = data.get("deck"), _record(data, "card")
        top = seat.next_of(deck) if deck in DECKS else None
        why = None
        if self.phase != "draw":
            why = "not a draw phase"
        elif self.draws >= self.draw_limit or seat.free("hand") <= 0:
            why = "no draw left"
        elif top is None or top.get("uid") != card.get("uid"):
            why = "not the top card of %s" % deck
        if why:
            self.refuse(seat, "reportDrawCard", why)
            return False
        taken = seat.take_top(deck)
        seat.zones["hand"].append(taken)
        seat.stats["cards_drawn"] += 1
        self.draws += 1
        self.moved = True
        self._relay(seat, "opponentDrawCard", {"card": taken, "deck": deck})
        return True

    def move(self, seat: Seat, data: dict) -> bool:
        if not self._may_move(seat, "reportMoveCard", data):
            return False
        card = _record(data, "card")
        source, target = zone_of(data.get("fromZone")), zone_of(data.get("toZone"))
        why = seat.move_problem(self.phase, card.get("uid"), source, target, self.calmness) \
            if source and target else "unknown zone"
        if why:
            self.refuse(seat, "reportMoveCard", why)
            return False
        moved = seat.move(card.get("uid"), source, target)
        if target == "play":
            seat.stats["cards_played"] += 1
        self.moved = True
        self._relay(seat, "opponentMoveCard", {"card": moved, "fromZone": data["fromZone"],
                                               "toZone": data["toZone"]})
        return True

    def swap(self, seat: Seat, data: dict) -> bool:
        """A buff card onto a full buff zone: the zone's card goes back to the hand."""
        if not self._may_move(seat, "reportSwapCard", data):
            return False
        card, card2 = _record(data, "card"), _record(data, "card2")
        source, target = zone_of(data.get("fromZone")), zone_of(data.get("toZone"))
        why = None
        if (source, target) != ("hand", "buff"):
            why = "a swap goes from the hand to the buff zone"
        elif seat.find("buff", card2.get("uid")) is None:
            why = "the card to send back is not in the buff zone"
        else:
            seat.move(card2.get("uid"), "buff", "hand")
            why = seat.move_problem(self.phase, card.get("uid"), "hand", "buff", self.calmness)
            if why:
                seat.move(card2.get("uid"), "hand", "buff")
        if why:
            self.refuse(seat, "reportSwapCard", why)
            return False
        moved = seat.move(card.get("uid"), "hand", "buff")
        seat.durations.pop(card2.get("uid"), None)
        self.moved = True
        self._relay(seat, "opponentSwapCard", {"card": moved, "fromZone": data["fromZone"],
                                               "card2": seat.find("hand", card2.get("uid")),
                                               "toZone": data["toZone"]})
        return True

    def _relay(self, seat: Seat, command: str, data: dict):
        other = self.other(seat)
        if not other.is_ai and not other.left:
            self.send(other, command, {**data, "turnInfo": self.turn_info()})

    # ---- the collision

    def _collide(self):
        self.phase, self.mover = None, None
        self.collision = Collision(self.seats, self.cards, self.turn)
        for seat in self.seats:
            seat.ready_to_collect = seat.is_ai or seat.left
            seat.late_to_collect = False
        for seat in self._players():
            self.send(seat, "collideCards", self.collision.push())
        self._arm(rules.RULES["collect_wait_seconds"], self._collect)
        self._collect_if_ready()

    def ready_for_collecting(self, seat: Seat):
        if self.collision is None:
            if seat.late_to_collect:
                # Its display ran past the wait and the server collected without it: late, not wrong.
                seat.late_to_collect = False
                self.note("late readyForCollecting", battle=self.id, user=seat.name)
                return
            self.refuse(seat, "readyForCollecting", "no collision")
            return
        seat.ready_to_collect = True
        self._collect_if_ready()

    def _collect_if_ready(self):
        if self.collision and all(seat.ready_to_collect for seat in self.seats):
            self._collect()

    def _collect(self):
        collision, self.collision = self.collision, None
        if collision is None or self.state != "running":
            return
        for seat in self.seats:
            seat.late_to_collect = not seat.ready_to_collect
        self.late_collections += sum(1 for seat in self._players() if seat.late_to_collect)
        self._cancel()
        stats = collision.apply()
        self.hp_by_turn.append([seat.hp for seat in self.seats])
        for seat in self._players():
            self.send(seat, "updateStats", Collision.message(stats, seat.index, self.seats))
        fallen = [seat for seat in self.seats if seat.hp <= 0]
        if fallen or self.turn >= rules.RULES["max_turns"]:
            self.end(self._leader(), "finish")
        else:
            self._next_step()

    def _leader(self) -> Seat:
        """Who wins on hit points; a tie goes to the turn's defender."""
        first, second = self.seats
        if first.hp != second.hp:
            return first if first.hp > second.hp else second
        return self.other(self.attacker)

    # ---- the AI

    def _ai_moves(self, turn: int, step: int):
        if self.state != "running" or (turn, step) != (self.turn, self.step):
            return
        if self.paused_by:
            return                                   # the resume runs it
        self._ai_due = False
        seat = self.mover
        for action in seat.policy.plan(self.view_for(seat)):
            self._apply(seat, action)
        if self.state == "running" and self.mover is seat and (turn, step) == (self.turn,
                                                                              self.step):
            self.done_phase(seat, None)

    def _apply(self, seat: Seat, action: tuple):
        if action[0] == "draw":
            self.draw(seat, {"deck": action[1], "card": seat.next_of(action[1])})
        elif action[0] == "move":
            self.move(seat, {"card": {"uid": action[1]}, "fromZone": "opponent" +
                             action[2].capitalize(), "toZone": "opponent" +
                             action[3].capitalize()})

    def view_for(self, seat: Seat) -> dict:
        """What a player may know when it moves: its side, the other's table, the phase."""
        other = self.other(seat)
        return {"turn": self.turn, "phase": self.phase, "calmness": self.calmness,
                "yourMove": seat is self.mover, "drawsLeft": self.draw_limit - self.draws,
                "decks": {deck: seat.next_of(deck) is not None for deck in DECKS},
                "mine": seat.own_view(), "theirs": other.snapshot(), "hero": seat.hero}

    # ---- pause, surrender, leave

    def pause(self, seat: Seat, paused: bool):
        """Either player pauses and either resumes: the client sends a resume from the OK of any
        pause window, its own or the one its opponent's pause opened."""
        if self.state != "running":
            return
        if not paused:
            if self.paused_by:
                self._resume(seat)
            return
        if seat.pauses >= rules.RULES["pauses_per_player"]:
            # The client opened its pause window when it sent this: close it, so its clock runs
            # on with the server's.
            self.refuse(seat, "reportPauseGame", "no pause left")
            self._tell(seat, 0)
            return
        seat.pauses += 1
        if not self.paused_by:
            self._remaining = max(0.0, self._deadline - self.clock.now())
            self._cancel()
        # A second pause while paused (both pressed at once) opens a second window on the other
        # side and starts the pause's allowance again.
        self.paused_by = seat
        if self._pause_timer:
            self._pause_timer.cancel()
        self._pause_timer = self.clock.call_later(
            rules.RULES["pause_max_seconds"] * self.scale, self._resume)
        self._tell(self.other(seat), 1)

    def _resume(self, by: Optional[Seat] = None):
        """Ends the pause. A player's resume is told to the other side (its latest pause window
        closes); a pause that ran out is told to both."""
        if self.paused_by is None or self.state != "running":
            return
        self.paused_by = None
        self.pause_ends.append(by.name if by else "ran out")
        if self._pause_timer:
            self._pause_timer.cancel()
        for seat in ([self.other(by)] if by else self.seats):
            self._tell(seat, 0)
        callback = self._collect if self.collision else self._phase_ran_out
        self._arm(self._remaining / self.scale, callback)
        if self._ai_due and self.mover and self.mover.is_ai:
            self._ai_moves(self.turn, self.step)

    def _tell(self, seat: Seat, state: int):
        if not seat.is_ai and not seat.left:
            self.send(seat, "opponentPauseGame", {"state": state})

    def surrender(self, seat: Seat):
        if self.state in ("loading", "running"):
            self.end(self.other(seat), "surrender")

    def leave(self, seat: Seat):
        if self.state in ("loading", "running"):
            seat.left = True
            self.end(self.other(seat), "surrender")

    # ---- the end

    def end(self, winner: Seat, result: str):
        if self.state == "ended":
            return
        self.state, self.winner, self.result = "ended", winner, result
        self._cancel()
        if self._pause_timer:
            self._pause_timer.cancel()
        self.note("battle end", battle=self.id, winner=winner.name, result=result,
                  turns=self.turn)
        if self.on_end:
            self.on_end(self)
