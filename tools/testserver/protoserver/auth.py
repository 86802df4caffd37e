"""The log-in service's commands: log-in, log-out, registration and account transfer."""

LOGIN_KEYS = {"name", "pass", "accessToken", "lang", "analyticId", "productId", "platformCode"}
TRANSFER_KEYS = LOGIN_KEYS - {"accessToken"}
REGISTER_ADDED_KEYS = {"lang", "referUrl", "analyticId", "productId", "platformCode"}
REGISTER_FIELDS = ("firstName", "lastName", "mail", "userName", "pass", "confirmPass")

DENIALS = {
    "server_message_incorrect_data": "Incorrect log-in data.",
    "server_message_wrong_pass": "Wrong password.",
    "server_message_wrong_user_name": "There is no player of that name.",
    "server_message_account_on_other_server": "The account is kept on another server.",
}


def _check_keys(hub, link, command: str, data, expected: set, exact: bool = True):
    if not isinstance(data, dict):
        hub.anomaly(link, '"%s" without a data object' % command)
        return {}
    missing = sorted(expected - data.keys())
    extra = sorted(data.keys() - expected) if exact else []
    if missing or extra:
        hub.anomaly(link, '"%s" data keys differ' % command, missing=missing, extra=extra)
    return data


def deny(link, code: str, **extra):
    link.write_plain({"type": "deny"}, {"code": code, "message": DENIALS.get(code, code), **extra})


ERROR_PUSHES = {
    "handleDbError": {"code": "server_message_database_error", "message": ["log-in"]},
    "handleServerError": {"code": "server_message_server_error", "message": ["log-in"]},
    "registrationFail": {"code": "registration_error_refused", "errors": ["registration_error_refused"],
                         "message": "The registration was refused."},
}


def _failed_by_fault(hub, link) -> bool:
    """The "auth-error" fault: an error push, or no answer, in place of the answer."""
    failure = hub.faults.take_auth_error()
    if failure is None:
        return False
    if failure in ERROR_PUSHES:
        hub.reply(link, {}, {"type": "auth", "command": failure, "data": ERROR_PUSHES[failure]})
    return True


def _elsewhere(user: dict) -> dict:
    server = user["elsewhere"]
    return {"server_id": server["server_id"], "server_name": server["server_name"],
            "server_host": server["server_host"]}


def login(hub, link, body):
    data = _check_keys(hub, link, "login", body.get("data"), LOGIN_KEYS)
    if _failed_by_fault(hub, link):
        return
    forced = hub.faults.take_denial()
    if forced:
        deny(link, forced)
        return
    name, password = data.get("name") or "", data.get("pass") or ""
    token = data.get("accessToken") or ""
    if token:
        user = hub.world.find_user_by_token(token)
        if user is None:
            deny(link, "server_message_incorrect_data")
            return
    else:
        if not name:
            deny(link, "server_message_incorrect_data")
            return
        user = hub.world.find_user(name)
        if user is None:
            deny(link, "server_message_wrong_user_name")
            return
        if user.get("pass") != password:
            deny(link, "server_message_wrong_pass")
            return
    if user.get("elsewhere"):
        deny(link, "server_message_account_on_other_server", user=_elsewhere(user))
        return
    hub.open_session(link, user)


def transfer(hub, link, body):
    data = _check_keys(hub, link, "transferAccountAndLogin", body.get("data"), TRANSFER_KEYS)
    user = hub.world.find_user(data.get("name") or "")
    if user is None or user.get("pass") != data.get("pass"):
        deny(link, "server_message_wrong_pass" if user else "server_message_wrong_user_name")
        return
    user.pop("elsewhere", None)
    hub.open_session(link, user)


def register(hub, link, body):
    data = body.get("data")
    if not isinstance(data, dict):
        hub.anomaly(link, '"register" without a data object')
        return
    if _failed_by_fault(hub, link):
        return
    if data.get("guest"):
        _check_keys(hub, link, "register", data, REGISTER_ADDED_KEYS | {"guest", "pass"})
        password = data.get("pass") or ""
        user = hub.world.add_user("guest", password, guest=1)
        user["name"] = "guest_%d" % user["id"]
        hub.open_session(link, user, {"newRegistrationUserId": user["id"],
                                      "guestName": user["name"], "guestPass": password})
        return
    _check_keys(hub, link, "register", data, REGISTER_ADDED_KEYS, exact=False)
    failure = _registration_problem(hub, data)
    if failure:
        hub.reply(link, {}, {"type": "auth", "command": "registrationFail",
                             "data": {"code": failure[0], "errors": [failure[0]],
                                      "message": failure[1]}})
        return
    user = hub.world.add_user(data["userName"], data["pass"], mail=data["mail"],
                              first_name=data.get("firstName", ""),
                              last_name=data.get("lastName", ""))
    # A new account creates its first hero after the tutorial; a guest plays a stock hero.
    hub.play.book.heroless.add(user["id"])
    hub.open_session(link, user, {"newRegistrationUserId": user["id"]})


def _registration_problem(hub, data: dict):
    if any(not data.get(key) for key in ("mail", "userName", "pass")):
        return "registration_error_missing_fields", "Fill in every field."
    if data.get("pass") != data.get("confirmPass"):
        return "registration_error_pass_mismatch", "The passwords differ."
    if hub.world.find_user(data["userName"]):
        return "registration_error_user_name_taken", "That user name is taken."
    if hub.world.find_user_by_mail(data["mail"]):
        return "registration_error_mail_taken", "That e-mail address is taken."
    return None


def logout(hub, link, body):
    if "data" in body:
        hub.anomaly(link, '"logout" carries data')
    if link.session:
        hub.end_session(link.session)
    link.write_plain({"type": "signOut"}, {})


COMMANDS = {
    "auth:login": login,
    "auth:logout": logout,
    "auth:register": register,
    "auth:transferAccountAndLogin": transfer,
}
