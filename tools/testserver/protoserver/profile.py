"""The account's own remote calls: the personal data and password saved, the address
confirmation mail asked for, and the notification choices. Every one needs a signed-in session;
the password a player types is kept on the account and written to no log."""

NOTIFICATION_KEYS = ("news", "chat", "challenge", "gifts", "ranking")
REFUSED = "server_message_incorrect_data"


def _text(data, key):
    value = data.get(key)
    return value if isinstance(value, str) else ""


def _update_user(hub, link, data):
    """The personal data: a user name and an address of its own, the names, and a new password
    when one is typed (an empty one keeps the old). A guest saving becomes a full account."""
    session = link.session
    if session is None or not isinstance(data, dict):
        return False, None, [REFUSED]
    user = session.user
    name, mail = _text(data, "userName"), _text(data, "mail")
    if not name or not mail:
        return False, None, ["registration_error_missing_fields"]
    other = hub.world.find_user(name)
    if other is not None and other is not user:
        return False, None, ["registration_error_user_name_taken"]
    other = hub.world.find_user_by_mail(mail)
    if other is not None and other is not user:
        return False, None, ["registration_error_mail_taken"]
    changes = {"name": name, "mail": mail, "guest": 0}
    for key, field in (("firstName", "first_name"), ("lastName", "last_name")):
        if key in data:
            changes[field] = _text(data, key)
    password = _text(data, "pass")
    if password:
        changes["pass"] = password
    user.update(changes)
    return True, hub.world.user_record(user), []


def _send_confirmation(hub, link, data):
    if link.session is None:
        return False, None, [REFUSED]
    return True, None, []


def _update_notifications(hub, link, data):
    """Each choice 1 or 0; the mail choices land on the account, the ranking prompt too."""
    session = link.session
    if session is None or not isinstance(data, dict):
        return False, None, [REFUSED]
    if any(data.get(key) not in (0, 1) for key in NOTIFICATION_KEYS):
        return False, None, [REFUSED]
    user = session.user
    for key in NOTIFICATION_KEYS[:4]:
        user["mail_notify_" + key] = data[key]
    user["popup_notify_ranking"] = data["ranking"]
    return True, None, []


PROFILE_CALLS = {
    "profile:updateUser": _update_user,
    "profile:sendConfirmationEmail": _send_confirmation,
    "profile:updateNotifications": _update_notifications,
}
