"""Rewards the server pushes on request (/control/gift): gold or credits given to a player at
once, or armed to be pushed when the player's next call of an action has been answered, so that
a scripted run meets the notice on the page it chose. Gold is the notice only (the heroes' purses
are the hero control's); credits are added to the account and pushed with its new record."""

from typing import Dict, List

KINDS = ("gold", "credits")
MAX_AMOUNT = 1000000


class Gifts:
    def __init__(self, hub):
        self.hub = hub
        self.armed: Dict[str, List[dict]] = {}   # user name -> [{kind, amount, after}]
        self.given: List[dict] = []              # {user, kind, amount}

    def arm(self, user: str, kind: str, amount: int, after: str):
        self.armed.setdefault(user, []).append({"kind": kind, "amount": amount, "after": after})

    def answered(self, session, action):
        """Called after each answered remote call: the gifts armed on it are pushed, once."""
        if session is None:
            return
        name = session.user.get("name")
        waiting = self.armed.get(name, [])
        due = [gift for gift in waiting if gift["after"] == action]
        if not due:
            return
        self.armed[name] = [gift for gift in waiting if gift["after"] != action]
        for gift in due:
            self.give(session, gift["kind"], gift["amount"])

    def give(self, session, kind: str, amount: int):
        user = session.user
        if kind == "credits":
            user["credits"] = user.get("credits", 0) + amount
            body = {"action": "market:updateCreditAmount",
                    "data": {"user": self.hub.world.user_record(user), "amount": amount}}
        else:
            body = {"action": "gift:generalGoldGift", "data": {"amount": amount}}
        self.hub.say(session, {}, body)
        self.given.append({"user": user.get("name"), "kind": kind, "amount": amount})

    def describe(self) -> dict:
        return {"armed": {name: list(gifts) for name, gifts in self.armed.items() if gifts},
                "given": list(self.given)}
