"""Links cut mid-battle on request (/control/drop-in-battle), for tests of a client that loses
its connection during a battle: when the named player is told that its battle has reached the
given turn and phase, its link is closed once that push is written. With `again`, that many of
the connections opened next are closed at once too, so the client's reconnection takes a few
attempts and pauses between them."""

from typing import Dict


class BattleDrops:
    def __init__(self):
        self.armed: Dict[str, dict] = {}     # user name -> {turn, phase, again}
        self.done = []                       # the drops made: {user, turn, phase, conn}
        self.closing_next = 0                # connections still to close as they open

    def arm(self, user: str, turn: int, phase: str, again: int = 0):
        self.armed[user] = {"turn": turn, "phase": phase, "again": again}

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
        self.closing_next = entry["again"]
        link.drop("battle drop")
        self.done.append({"user": name, "turn": entry["turn"], "phase": entry["phase"],
                          "conn": link.conn_id})

    def opened(self, link):
        """Called for each new connection: closes it while drops are still owed."""
        if self.closing_next > 0:
            self.closing_next -= 1
            link.drop("battle drop again")

    def describe(self) -> dict:
        return {"armed": dict(self.armed), "done": list(self.done), "closingNext": self.closing_next}
