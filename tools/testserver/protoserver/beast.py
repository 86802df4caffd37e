"""The beast's status for the beast page: "play.slayTheBeast:subscribe" answers with the beast's
status push, "unsubscribe" ends the subscription."""

from .play import rules

SERVICE = "play.slayTheBeastService"     # routed by the client to its beast service


def status(hub) -> dict:
    subscribers = getattr(hub, "beast_subscribers", set())
    hp = rules.RULES["beast_hp"]
    return {"opponent": {"scaleHp": hp, "scaleMaxHp": hp}, "dead": 0, "timeRemain": 0,
            "count": len(subscribers)}


def subscribe(hub, link, body):
    if link.session is None:
        return
    if not hasattr(hub, "beast_subscribers"):
        hub.beast_subscribers = set()     # session ids that hear the beast's status
    hub.beast_subscribers.add(link.session.id)
    hub.say(link.session, {}, {"type": SERVICE, "command": "updateStats", "data": status(hub)})


def unsubscribe(hub, link, body):
    if link.session is not None:
        getattr(hub, "beast_subscribers", set()).discard(link.session.id)


COMMANDS = {
    "play.slayTheBeast:subscribe": subscribe,
    "play.slayTheBeast:unsubscribe": unsubscribe,
}
