"""Remote calls: the built-in test calls, then the answers the world keeps under rpc/."""

from . import catalog
from . import decks, lobby
from .invitations import INVITATION_CALLS
from .framing import Frame
from . import tips
from .play import calls


def _echo(hub, link, data):
    return True, data, []


def _fail(hub, link, data):
    return False, data, ["test_failure"]


def _no_reply(hub, link, data):
    return None


def _server_log(hub, link, data):
    message = data.get("msg") if isinstance(data, dict) else None
    hub.server_logs.append({"conn": link.conn_id, "msg": message})
    return True, None, []


def _new_password(hub, link, data):
    return True, None, []


def _update_user(hub, link, data):
    """The guest's upgrade: a user name and an e-mail address of its own on the signed-in account."""
    session = link.session
    if session is None or not isinstance(data, dict):
        return False, None, ["server_message_incorrect_data"]
    user = session.user
    name, mail = data.get("userName") or "", data.get("mail") or ""
    if not name or not mail:
        return False, None, ["registration_error_missing_fields"]
    other = hub.world.find_user(name)
    if other is not None and other is not user:
        return False, None, ["registration_error_user_name_taken"]
    other = hub.world.find_user_by_mail(mail)
    if other is not None and other is not user:
        return False, None, ["registration_error_mail_taken"]
    user.update({"name": name, "mail": mail, "guest": 0})
    return True, hub.world.user_record(user), []


def _status_of_test(hub, link, data):
    """What the server has seen, for tests that ask over the socket."""
    session = link.session
    return True, {"session": session.describe() if session else None,
                  "rpcCounts": dict(hub.rpc_counts)}, []


BUILT_IN = {
    "test:echo": _echo,
    "test:fail": _fail,
    "test:noReply": _no_reply,
    "test:state": _status_of_test,
    "feedback:serverLog": _server_log,
    "auth:emailNewPassword": _new_password,
    "profile:updateUser": _update_user,
    **calls.REMOTE_CALLS,
    **lobby.LOBBY_CALLS,
    **catalog.CATALOG_CALLS,
    **decks.DECK_CALLS,
    **tips.REMOTE_CALLS,
    **INVITATION_CALLS,
}


def handle(hub, link, rpc_id, frame: Frame):
    body = frame.body if isinstance(frame.body, dict) else None
    if body is None:
        hub.anomaly(link, "a remote call without a readable body", rpcId=rpc_id)
        hub.reply(link, {"rpcId": rpc_id}, envelope(False, None, ["server_message_incorrect_data"]))
        return
    action = body.get("action")
    data = body.get("data")
    if "data" not in body:
        hub.anomaly(link, "a remote call body without \"data\"", action=action)
    if not isinstance(action, str) or ":" not in action:
        hub.anomaly(link, "a remote call action without a colon", action=action)
    hub.rpc_counts[str(action)] += 1
    if hub.faults.take_unanswered(action):
        return
    handler = BUILT_IN.get(action)
    if handler is not None:
        result = handler(hub, link, data)
    else:
        known, stored = hub.world.rpc_data(action) if isinstance(action, str) else (False, None)
        if known:
            result = True, stored, []
        else:
            hub.anomaly(link, "unknown remote call", action=action)
            result = False, None, ["server_message_unknown_action"]
    if result is not None:
        hub.reply(link, {"rpcId": rpc_id}, envelope(*result))


def envelope(success: bool, data, errors) -> dict:
    return {"success": success, "data": data, "errors": errors, "flags": {}}
