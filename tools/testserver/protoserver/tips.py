"""The tip calls: the closed tips of each signed-in player, kept for the server's run."""


def _user(link):
    session = link.session
    return session.user.get("name") if session is not None and session.user else None


def _closed(hub, user) -> list:
    store = getattr(hub, "closed_tips", None)
    if store is None:
        store = hub.closed_tips = {}
    if user not in store:
        store[user] = list(getattr(hub, "closed_tips_of_everyone", []))
    return store[user]


def _get_closed(hub, link, data):
    user = _user(link)
    if user is None:
        return False, None, ["server_message_not_logged_in"]
    return True, list(_closed(hub, user)), []


def close(hub, user, codes) -> list:
    closed = _closed(hub, user)
    closed.extend(code for code in codes if isinstance(code, str) and code not in closed)
    return list(closed)


def close_for_everyone(hub, codes) -> list:
    """Closed for every player, those known and those still to come (a new list starts from it)."""
    everyone = getattr(hub, "closed_tips_of_everyone", None)
    if everyone is None:
        everyone = hub.closed_tips_of_everyone = []
    everyone.extend(code for code in codes if isinstance(code, str) and code not in everyone)
    for user in getattr(hub, "closed_tips", {}):
        close(hub, user, codes)
    return list(everyone)


def describe(hub) -> dict:
    return {user: list(codes) for user, codes in getattr(hub, "closed_tips", {}).items()}


def _hide(hub, link, data):
    user = _user(link)
    codes = data.get("tipCodes") if isinstance(data, dict) else None
    if user is None or not isinstance(codes, list):
        return False, None, ["server_message_incorrect_data"]
    close(hub, user, codes)
    return True, None, []


def _reset_all(hub, link, data):
    user = _user(link)
    if user is None:
        return False, None, ["server_message_not_logged_in"]
    _closed(hub, user).clear()
    return True, None, []


REMOTE_CALLS = {
    "tip:getClosedTips": _get_closed,
    "tip:hideTip": _hide,
    "tip:resetAll": _reset_all,
}
