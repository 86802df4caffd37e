"""Remote calls: the built-in test calls, then the answers the world keeps under rpc/."""

from . import catalog
from . import catalog_page, profile
from . import decks, lobby
from . import market
from . import organizer
from .invitations import INVITATION_CALLS
from .framing import Frame
from . import tips
from . import feedback, help
from .play import calls
from .tournament.calls import TOURNAMENT_CALLS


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
    **calls.REMOTE_CALLS,
    **lobby.LOBBY_CALLS,
    **TOURNAMENT_CALLS,
    **catalog.CATALOG_CALLS,
    **catalog_page.CATALOG_PAGE_CALLS,
    **profile.PROFILE_CALLS,
    **decks.DECK_CALLS,
    **organizer.ORGANIZER_CALLS,
    **tips.REMOTE_CALLS,
    **market.MARKET_CALLS,
    **feedback.REMOTE_CALLS,
    **help.REMOTE_CALLS,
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
    refusal = hub.faults.refusal(action)
    if refusal is not None:
        hub.reply(link, {"rpcId": rpc_id}, envelope(False, None, [refusal]))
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
