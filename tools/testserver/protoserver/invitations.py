"""Invitations: "feedback:inviteUser" asks the server to mail a friend an invitation."""

import re

MAIL = re.compile(r"^[^@\s]+@[^@\s]+\.[^@\s]+$")


def _invite_user(hub, link, data):
    """{mail}: a malformed address answers {mail_invalid: 1}, a player's own address {user}, any
    other is noted as sent (`hub.invitations`); outside a session the call fails."""
    if link.session is None:
        return False, None, ["server_message_incorrect_data"]
    mail = data.get("mail") if isinstance(data, dict) else None
    if not isinstance(mail, str) or not MAIL.match(mail):
        return True, {"mail_invalid": 1}, []
    player = hub.world.find_user_by_mail(mail)
    if player is not None:
        return True, {"user": {"id": player["id"], "name": player["name"]}}, []
    if not hasattr(hub, "invitations"):
        hub.invitations = []                 # the invitations sent this run, oldest first
    hub.invitations.append({"from": link.session.user.get("name"), "mail": mail})
    return True, {}, []


INVITATION_CALLS = {"feedback:inviteUser": _invite_user}
