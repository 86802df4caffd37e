"""Links cut mid-battle on request (/control/drop-in-battle), for tests of a client that loses
its connection during a battle: when the named player is told that its battle has reached the
given turn and phase, its link is closed once that push is written. With `silent`, the next
connections accepted hear nothing, so the client's reconnection waits for its keep-alive. With
`late` (ACTION,MS), one more call of that action made from then on is answered MS ms late."""

from typing import Dict, Optional

from .faults import parse_late


class BattleDrops:
    def __init__(self, hub):
        self.hub = hub
        self.armed: Dict[str, dict] = {}     # user name -> {turn, phase, silent}
        self.done = []                       # the drops made: {user, turn, phase, conn}

    def arm(self, user: str, turn: int, phase: str, silent: int = 0, late: Optional[str] = None):
        held = parse_late(late) if late else None
        self.armed[user] = {"turn": turn, "phase": phase, "silent": silent, "late": held}

    def pushed(self, session, command: str, data):
        """Called after each play push: the armed drop of that player fires once."""
        name = session.user.get("name")
        entry = self.armed.get(name)
        if entry is None or command != "changePhase" or not isinstance(data, dict):
            return
        if data.get("turn") != entry["turn"] or data.get("phase") != entry["phase"]:
            return
        del self.armed[name]
        link = session.link
        if link is None:
            return
        if entry["silent"]:
            self.hub.faults.set("silent", None, entry["silent"])
        if entry["late"]:
            self.hub.faults.hold_one_more(*entry["late"])
        link.drop("battle drop")
        self.done.append({"user": name, "turn": entry["turn"], "phase": entry["phase"],
                          "conn": link.conn_id})

    def describe(self) -> dict:
        return {"armed": dict(self.armed), "done": list(self.done)}
