"""The battle's remote calls: the six loading calls, the table snapshot and the reward."""

from . import rules, stats


def _seat(hub, link):
    session = link.session
    if session is None:
        return None, None, None
    battle, seat = hub.play.battle_of(session.user)
    return session.user, battle, seat


def _battle_call(answer):
    def call(hub, link, data):
        user, battle, seat = _seat(hub, link)
        if battle is None:
            return False, None, ["play_no_game"]
        return True, answer(battle, seat), []
    return call


def _images(cards: list) -> list:
    return [card["image"] for card in cards if card.get("image")]


def _sync(battle, seat) -> dict:
    """The other player's zones for the table; "mine" is the caller's own side, which bots
    read (the client reads only the other's)."""
    other = battle.other(seat)
    view = other.snapshot()
    view.update(mine=seat.own_view(), turn=battle.turn, phase=battle.phase,
                moveLock=int(battle.mover is seat))
    return view


def _save_reward(hub, link, data):
    user = link.session.user if link.session else None
    reward = data.get("reward") if isinstance(data, dict) else None
    hero = hub.play.save_reward(user, reward) if user else None
    if hero is None:
        return False, None, ["play_no_reward"]
    return True, {"hero": dict(hero)}, []


def _no_reward(hub, link, data):
    if link.session:
        hub.play.rewards.skip(link.session.user)
    return True, None, []


def _update_stat_points(hub, link, data):
    user = link.session.user if link.session else None
    hero_id = data.get("heroId") if isinstance(data, dict) else None
    hero = hub.play.book.get(hero_id) if user else None
    if hero is None or hero.get("user_id") != user["id"]:
        return False, None, ["hero_not_found"]
    known, table = hub.world.rpc_data("hero:getHeroStats")
    error = stats.spend(hero, table if known else [], data)
    if error:
        return False, None, [error]
    return True, {"hero": dict(hero)}, []


REMOTE_CALLS = {
    "play:loadEnviorment": _battle_call(lambda battle, seat: battle.environment),
    "play:loadRandomDeck": _battle_call(
        lambda battle, seat: seat.hand_out_random(rules.RULES["random_deck_batch"])),
    "play:loadOpponentRandomDeck": _battle_call(
        lambda battle, seat: _images(battle.other(seat).issued)),
    "play:loadCollectorDeck": _battle_call(lambda battle, seat: list(seat.collector)),
    "play:loadOpponentCollectorDeck": _battle_call(
        lambda battle, seat: _images(battle.other(seat).collector)),
    "play:loadSpecialCards": _battle_call(
        lambda battle, seat: {"hero": seat.hero_card, "opponent": battle.other(seat).hero_card}),
    "play:gameSync": _battle_call(_sync),
    "play:saveReward": _save_reward,
    "play:noReward": _no_reward,
    "hero:updateHeroStatPoints": _update_stat_points,
}
