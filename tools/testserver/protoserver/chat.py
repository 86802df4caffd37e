"""The chat relay: chat groups ("@lobby", a battle's group, a tournament's), private lines with ids
and receipts, contacts with their online states and games, blocked players and invitations by
mail (recorded, never sent). Lines are relayed as they are: the receiving client filters its
blocked senders and is never sent its own lines back."""

import itertools
from typing import Dict, List, Optional, Set


class ChatRelay:
    def __init__(self, hub):
        self.hub = hub
        self.groups: Dict[str, Set[int]] = {}          # group name -> member user ids
        self.contacts: Dict[int, List[int]] = {}       # user id -> contact user ids, in order
        self.blocked: Dict[int, Set[int]] = {}         # user id -> blocked user ids
        self.unconfirmed: Dict[int, dict] = {}         # line id -> {"to": user id, "line": data}
        self.confirmed: List[int] = []                 # line ids whose receipt came back
        self.invitations: List[dict] = []              # {"from", "mail"}: recorded, not sent
        self.undelivered: List[dict] = []              # private lines to nobody signed in
        self._ids = itertools.count(1)

    # ---- who is there

    def _session(self, user_id):
        return next((s for s in reversed(list(self.hub.sessions.values()))
                     if s.user.get("id") == user_id), None)

    def _online(self, user_id) -> bool:
        session = self._session(user_id)
        return bool(session and session.link)

    def _push(self, user_id, command: str, data):
        session = self._session(user_id)
        if session is not None:
            self.hub.say(session, {}, {"type": "chat", "command": command, "data": data})

    def _game_type(self, user_id) -> str:
        battle = self.hub.play.battles.get(user_id)
        return getattr(battle, "kind", "") if battle else ""

    def status(self, user: dict, online: bool) -> dict:
        return {"name": user.get("name", ""), "online": 1 if online else 0,
                "gameType": self._game_type(user.get("id")) if online else ""}

    # ---- sign-in and sign-out

    def signed_in(self, user: dict):
        # An account with no contacts and no blocks is told nothing: there is nothing to show.
        user_id = user.get("id")
        if self.contacts.get(user_id):
            self.push_contact_list(user_id)
        if self.blocked.get(user_id):
            self.push_blocked_list(user_id)
        self._report(user, True)

    def reconnected(self, user: dict):
        self._report(user, True)

    def disconnected(self, user: dict):
        self._report(user, False)

    def signed_out(self, user: dict):
        for members in self.groups.values():
            members.discard(user.get("id"))
        self._report(user, False)

    def _report(self, user: dict, online: bool):
        """The new state to everyone online who has the user among their contacts."""
        for owner, contacts in self.contacts.items():
            if user.get("id") in contacts and owner != user.get("id"):
                self._push(owner, "reportLogin", self.status(user, online))

    def push_contact_list(self, user_id):
        records = []
        for contact_id in self.contacts.get(user_id, []):
            contact = next((u for u in self.hub.world.users if u.get("id") == contact_id), None)
            if contact is not None:
                online = self._online(contact_id)
                records.append({"id": contact_id, **self.status(contact, online)})
        self._push(user_id, "receiveContactList", records)

    def push_blocked_list(self, user_id):
        self._push(user_id, "receiveBlockedList",
                   {str(other): True for other in sorted(self.blocked.get(user_id, ()))})

    # ---- commands

    def send(self, user: dict, data: dict):
        to, message = data.get("to"), data.get("message")
        if not isinstance(to, str) or not to or not isinstance(message, str):
            return self.hub.anomaly(None, '"chat:send" without a recipient or a line')
        line = {"userId": user["id"], "from": user["name"], "message": message}
        if to.startswith("@"):
            for member in sorted(self.groups.get(to, ())):
                if member != user["id"]:
                    self._push(member, "receive", {**line, "group": to})
            return None
        recipient = self.hub.world.find_user(to)
        if recipient is None or not self._online(recipient["id"]):
            self.undelivered.append({"to": to, **line})
            return None
        number = next(self._ids)
        self.unconfirmed[number] = {"to": recipient["id"], "line": line}
        self._push(recipient["id"], "receive", {"id": number, **line})
        return None

    def confirm(self, user: dict, data: dict):
        number = data.get("id")
        entry = self.unconfirmed.get(number)
        if entry is None or entry["to"] != user["id"]:
            return self.hub.anomaly(None, '"chat:confirmReceive" of a line not sent to the user',
                                    id=number, user=user["name"])
        del self.unconfirmed[number]
        self.confirmed.append(number)
        return None

    def join(self, user: dict, name: str):
        if not name:
            return self.hub.anomaly(None, '"chat:joinGroup" without a group name')
        return self.groups.setdefault(name, set()).add(user["id"])

    def leave(self, user: dict, name: str):
        self.groups.get(name, set()).discard(user["id"])

    def add_contact(self, user: dict, name: str, mail: str):
        if mail:
            self.invitations.append({"from": user["name"], "mail": mail})
        contact = self.hub.world.find_user(name) if name else None
        if contact is not None and contact["id"] != user["id"]:
            contacts = self.contacts.setdefault(user["id"], [])
            if contact["id"] not in contacts:
                contacts.append(contact["id"])
        self.push_contact_list(user["id"])

    def remove_contact(self, user: dict, name: str):
        contact = self.hub.world.find_user(name)
        if contact is not None and contact["id"] in self.contacts.get(user["id"], []):
            self.contacts[user["id"]].remove(contact["id"])
        self.push_contact_list(user["id"])

    def block(self, user: dict, other, blocked: bool):
        if other is None or other == 0:
            return self.hub.anomaly(None, '"chat:blockUser" or "chat:unblockUser" without a user id')
        others = self.blocked.setdefault(user["id"], set())
        if blocked:
            others.add(other)
        else:
            others.discard(other)
        self.push_blocked_list(user["id"])
        return None

    def describe(self) -> dict:
        return {"groups": {name: sorted(members) for name, members in self.groups.items()},
                "contacts": {str(owner): ids for owner, ids in self.contacts.items()},
                "blocked": {str(owner): sorted(ids) for owner, ids in self.blocked.items()},
                "unconfirmed": sorted(self.unconfirmed), "confirmed": list(self.confirmed),
                "invitations": list(self.invitations), "undelivered": list(self.undelivered)}


# ---- the wire

def _signed_in(handler):
    def command(hub, link, body):
        session = link.session
        data = body.get("data")
        if session is None or not isinstance(data, dict):
            hub.anomaly(link, '"%s" outside a session or without data' % body.get("command"))
            return
        handler(hub.chat, session.user, data)
    return command


def _text(data: dict, key: str) -> str:
    value = data.get(key)
    return value if isinstance(value, str) else ""


def _user_id(data: dict) -> Optional[int]:
    value = data.get("userId")
    return value if isinstance(value, int) and not isinstance(value, bool) else None


COMMANDS = {
    "chat:send": _signed_in(lambda chat, user, data: chat.send(user, data)),
    "chat:confirmReceive": _signed_in(lambda chat, user, data: chat.confirm(user, data)),
    "chat:joinGroup": _signed_in(lambda chat, user, data: chat.join(user, _text(data, "name"))),
    "chat:leaveGroup": _signed_in(lambda chat, user, data: chat.leave(user, _text(data, "name"))),
    "chat:addContact": _signed_in(
        lambda chat, user, data: chat.add_contact(user, _text(data, "name"), _text(data, "mail"))),
    "chat:removeContact": _signed_in(
        lambda chat, user, data: chat.remove_contact(user, _text(data, "name"))),
    "chat:blockUser": _signed_in(lambda chat, user, data: chat.block(user, _user_id(data), True)),
    "chat:unblockUser": _signed_in(
        lambda chat, user, data: chat.block(user, _user_id(data), False)),
}
