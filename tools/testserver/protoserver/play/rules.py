"""The battle rules: every number in one table, and the collision arithmetic.

README.md ("The battle rules") is the same table written for players; a test keeps the two equal.
"""

from dataclasses import dataclass, field
from typing import Dict, List

RULES = {
    # time
    "tick_seconds": 0.25,          # the client's phase clock ticks every 250 ms ...
    "phase_ticks": 80,             # ... and ends the phase on the tick that carries 80
    "phase_grace_seconds": 2.0,    # what the server waits beyond the client's clock
    "untimed_phase_seconds": 300,  # limit of a phase in games without a phase clock
    "collect_wait_seconds": 40,    # the longest wait for "readyForCollecting"
    "load_wait_seconds": 90,       # the longest wait for "doneInitialLoading"
    "create_wait_seconds": 20,     # the longest wait for the create command after "gameFound"
    "idle_phases_to_lose": 3,      # phases in a row that run out without a move
    "pause_max_seconds": 120,      # a pause ends by itself after this
    "pauses_per_player": 3,
    "ai_think_seconds": 0.5,       # the AI's pause before its moves
    # turns
    "max_turns": 30,
    "energy_start": 3,             # energy in turn 1 ...
    "energy_per_turn": 1,          # ... and this much more each turn, up to the hero's epTotal
    "calmness_every_turns": 3,     # calmness = (turn - 1) // this
    "rage_from_turn": 12,          # rage = turn - this + 1 from this turn on, else 0
    "random_deck_batch": 20,       # cards handed out by each "play.loadRandomDeck"
    # matchmaking
    "quick_level_offset": 2,
    "quick_expanded_offset": 5,
    "quick_expand_seconds": 10,
    "quick_stop_seconds": 120,
    # rewards
    "win_gold": 30, "win_exp": 60,
    "loss_gold": 10, "loss_exp": 20,
    "default_gold_win": 25, "default_exp_win": 50,
    "default_gold_loss": 10, "default_exp_loss": 15,
    "score_win": 12, "score_loss": -8,
    "level_step_per_level": 100,   # experience from level L to L + 1: this x (L - 2), at least ...
    "level_step_min": 100,
    "stat_points_per_level": 1,
    # AI opponents: hit points against the player's hero, by difficulty
    "ai_hp_easy": -8, "ai_hp_normal": 0, "ai_hp_hard": 6,
    "beast_hp": 90,
}

ATTRIBUTES = ("attack", "damage", "defence", "absorb", "heal", "increase_hp", "poison",
              "reduce_absorb", "reduce_damage", "self_damage")


def phase_seconds(timed: bool) -> float:
    """How long the server lets a phase run before it ends it itself."""
    if not timed:
        return RULES["untimed_phase_seconds"]
    ticks = RULES["phase_ticks"] + 1
    return ticks * RULES["tick_seconds"] + RULES["phase_grace_seconds"]


def energy_of_turn(turn: int, ep_total: int) -> int:
    return min(ep_total, RULES["energy_start"] + RULES["energy_per_turn"] * (turn - 1))


def calmness_of_turn(turn: int) -> int:
    return (turn - 1) // RULES["calmness_every_turns"]


def rage_of_turn(turn: int) -> int:
    return max(0, turn - RULES["rage_from_turn"] + 1)


def level_step(level: int) -> int:
    return max(RULES["level_step_min"], RULES["level_step_per_level"] * (level - 2))


@dataclass
class Side:
    """What one hero brings to a collision."""
    hp: int
    max_hp: int
    might: int = 0
    resistance: int = 0
    regeneration: int = 0
    skills: Dict[str, int] = field(default_factory=dict)
    attributes: List[Dict[str, int]] = field(default_factory=list)  # each card's and combo's

    def total(self, code: str) -> int:
        return sum(int(values.get(code, 0) or 0) for values in self.attributes)


@dataclass
class Outcome:
    hp: int
    max_hp: int
    effects: Dict[str, int]


def resolve(one: Side, other: Side, rage: int) -> tuple:
    """(Outcome of one, Outcome of other): both strike at once."""
    return _struck(one, other, rage), _struck(other, one, rage)


def _struck(target: Side, striker: Side, rage: int) -> Outcome:
    strike = striker.total("attack") + striker.might + rage + striker.skills.get("attack", 0)
    raw = max(0, strike - target.total("defence"))
    raw += striker.total("damage") + striker.skills.get("damage", 0)
    shield = target.total("absorb") + target.resistance + target.skills.get("absorb", 0)
    broken = min(shield, striker.total("reduce_absorb") + striker.skills.get("weaken", 0))
    absorbed = min(raw, shield - broken)
    parried = min(raw - absorbed, target.total("reduce_damage"))
    taken = raw - absorbed - parried
    heal = max(0, target.total("heal") + target.regeneration + target.skills.get("heal", 0)
               - striker.total("poison"))
    grow = target.total("increase_hp")
    recoil = target.total("self_damage")
    max_hp = target.max_hp + grow
    hp = max(0, min(max_hp, target.hp + grow + heal - taken - recoil))
    effects = {"attack": raw, "damage": taken, "absorb": absorbed, "reduce_absorb": broken,
               "reduce_damage": parried, "heal": heal, "increase_hp": grow,
               "self_damage": recoil}
    return Outcome(hp, max_hp, {key: value for key, value in effects.items() if value})
