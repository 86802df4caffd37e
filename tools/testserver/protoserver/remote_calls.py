"""Remote calls: the built-in test calls, then the answers the world keeps under rpc/."""

from . import catalog
from . import catalog_page, profile
from . import profile_page
from . import decks, lobby
from . import market
from . import market_store
from . import campaign
from . import organizer
from . import hero_creation
from .invitations import INVITATION_CALLS
from .framing import Frame
from . import tips
from . import feedback, help
from .play import calls
from . import beast, ranking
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


def _clock(hub, link, data):
    """A client on its virtual clock tells its time; a referee on the clients' clock follows it."""
    ms = data.get("ms") if isinstance(data, dict) else None
    report = getattr(hub.play.clock, "report", None)
    if report and isinstance(ms, (int, float)) and not isinstance(ms, bool):
        # A run started under a name reports under it, so the name a test expected is the one
        # that reports; others by their link.
        key = clock_key(data.get("name")) or link.conn_id
        report(key, float(ms), link.conn_id)
        return True, {"lead": round(hub.play.clock.lead_ms(key))}, []
    return True, None, []


MAX_CLOCK_NAME = 64


def clock_key(name):
    """The clock's key for a run's name, or None for a name that is missing or unfit."""
    if isinstance(name, str) and 0 < len(name) <= MAX_CLOCK_NAME:
        return "run:" + name
    return None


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
    "test:clock": _clock,
    "feedback:serverLog": _server_log,
    "auth:emailNewPassword": _new_password,
    **calls.REMOTE_CALLS,
    **lobby.LOBBY_CALLS,
    **campaign.CAMPAIGN_CALLS,
    **TOURNAMENT_CALLS,
    **catalog.CATALOG_CALLS,
    **catalog_page.CATALOG_PAGE_CALLS,
    **profile.PROFILE_CALLS,
    **decks.DECK_CALLS,
    **organizer.ORGANIZER_CALLS,
    **hero_creation.HERO_CREATION_CALLS,
    **tips.REMOTE_CALLS,
    **market.MARKET_CALLS,
    **market_store.MARKET_STORE_CALLS,
    **feedback.REMOTE_CALLS,
    **help.REMOTE_CALLS,
    **INVITATION_CALLS,
    **beast.BEAST_CALLS,
    **ranking.RANKING_CALLS,
    **profile_page.PROFILE_PAGE_CALLS,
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
    if result is None:
        return
    delay = hub.faults.take_late(action)
    if delay is None:
        hub.reply(link, {"rpcId": rpc_id}, envelope(*result))
        hub.gifts.answered(link.session, action)
        return
    # Held back: the answer goes to the session, which keeps it across a dropped link. The wait
    # passes on the referee's clock, which follows the clients' own when they run on virtual time.
    session = link.session
    answer = envelope(*result)
    hub.log.write("event", event="late answer", action=action, seconds=delay)

    def deliver():
        if session is not None:
            hub.say(session, {"rpcId": rpc_id}, answer)
        else:
            link.write_plain({"rpcId": rpc_id}, answer)
        hub.gifts.answered(session, action)
    hub.play.clock.call_later(delay, deliver)


def envelope(success: bool, data, errors) -> dict:
    return {"success": success, "data": data, "errors": errors, "flags": {}}
