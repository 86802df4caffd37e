"""The "play" vocabulary on the wire: the commands players send and the battle's remote calls,
each handed to the referee (`hub.play`)."""

import functools

from . import opponents


def _user(hub, link, what: str):
    session = link.session
    if session is None:
        hub.anomaly(link, '"%s" without a session' % what)
        return None
    return session.user


def _data(body) -> dict:
    data = body.get("data")
    return data if isinstance(data, dict) else {}


def _guarded(hub, user, what: str, run):
    """Data of the wrong shape is refused like an illegal move; it never breaks the link."""
    try:
        run()
    except (AttributeError, KeyError, TypeError, ValueError) as error:
        hub.play.note("refused", user=user["name"], what=what,
                      why="data of the wrong shape: %s" % type(error).__name__)


def _hero(hub, user, data):
    return hub.play.book.choose(user, data.get("heroId"))


def _in_battle(handler):
    """A battle command: the sender's seat in its running battle, else refused."""
    @functools.wraps(handler)
    def run(hub, link, body):
        user = _user(hub, link, handler.__name__)
        if user is None:
            return
        battle, seat = hub.play.battle_of(user)
        if battle is None:
            hub.play.note("refused", user=user["name"], what=handler.__name__, why="no battle")
            return
        _guarded(hub, user, handler.__name__, lambda: handler(battle, seat, _data(body)))
    return run


def _with_user(handler):
    @functools.wraps(handler)
    def run(hub, link, body):
        user = _user(hub, link, handler.__name__)
        if user is not None:
            _guarded(hub, user, handler.__name__, lambda: handler(hub, user, _data(body)))
    return run


# ---- games against the server

@_with_user
def find_ai(hub, user, data):
    hero = _hero(hub, user, data)
    hub.play.against_server(user, hero, "ai", opponents.training(hub.play.cards, hero, data))


@_with_user
def find_tutorial(hub, user, data):
    hero = hub.play.book.pupil(user)
    hub.play.against_server(user, hero, "tutorial", opponents.tutorial(hub.play.cards, hero))


def _campaign(kind: str, enemy_key: str):
    @_with_user
    def find(hub, user, data):
        hero = _hero(hub, user, data)
        opponent = opponents.campaign(hub.play.cards, hero, data.get(enemy_key),
                                      data.get("environmentId"))
        if opponent is None:
            hub.play.push(user["id"], "gameNotFound")
            return
        hub.play.against_server(user, hero, kind, opponent)
    return find


@_with_user
def find_beast(hub, user, data):
    hero = _hero(hub, user, data)
    hub.play.against_server(user, hero, "beast", opponents.beast(hub.play.cards, hero))


# ---- games between players

@_with_user
def start_quick(hub, user, data):
    hub.play.matchmaker.start_search(user, _hero(hub, user, data))


@_with_user
def stop_quick(hub, user, data):
    hub.play.matchmaker.stop_search(user)


def _create(kind: str):
    @_with_user
    def create(hub, user, data):
        hub.play.matchmaker.create(user, kind)
    return create


@_with_user
def challenge(hub, user, data):
    hub.play.matchmaker.challenge(user, _hero(hub, user, data), data.get("opponentUserId"))


@_with_user
def accept_challenge(hub, user, data):
    hub.play.note("challenge accepted", user=user["name"], by=data.get("opponentUserId"))


@_with_user
def hero_change(hub, user, data):
    hub.play.matchmaker.hero_change(user, _hero(hub, user, data))


@_with_user
def challenge_ready(hub, user, data):
    hub.play.matchmaker.ready(user, _hero(hub, user, data), data.get("opponentUserId"))


@_with_user
def cancel_challenge(hub, user, data):
    hub.play.matchmaker.cancel_challenge(user, data.get("opponentUserId"))


@_with_user
def busy_answer(hub, user, data):
    challenger = data.get("userId")
    hub.play.matchmaker.cancel_challenge(user, challenger)
    hub.play.push(challenger, "challengedPlayerBusy")


@_with_user
def tournament_find(hub, user, data):
    match_id = data.get("tournamentMatchId")
    running = getattr(hub, "tournament", None)
    if running is not None and running.knows(match_id):
        running.find(user, match_id)
        return
    hub.play.matchmaker.tournament_find(user, _hero(hub, user, data), match_id)


@_with_user
def tournament_stop(hub, user, data):
    match_id = data.get("tournamentMatchId")
    running = getattr(hub, "tournament", None)
    if running is not None and running.knows(match_id):
        running.stop(user, match_id)
    hub.play.matchmaker.tournament_stop(user, match_id)


# ---- the battle

@_in_battle
def doneInitialLoading(battle, seat, data):
    battle.loaded(seat)


@_in_battle
def donePhase(battle, seat, data):
    battle.done_phase(seat, data)


@_in_battle
def readyForCollecting(battle, seat, data):
    battle.ready_for_collecting(seat)


@_in_battle
def reportDrawCard(battle, seat, data):
    battle.draw(seat, data)


@_in_battle
def reportMoveCard(battle, seat, data):
    battle.move(seat, data)


@_in_battle
def reportSwapCard(battle, seat, data):
    battle.swap(seat, data)


@_in_battle
def reportZoomCard(battle, seat, data):
    pass


@_in_battle
def reportPauseGame(battle, seat, data):
    try:
        state = int(data.get("state", 0))
    except (TypeError, ValueError):
        state = 0
    battle.pause(seat, state != 0)


@_in_battle
def surrender(battle, seat, data):
    battle.surrender(seat)


@_in_battle
def leaveGame(battle, seat, data):
    battle.leave(seat)


COMMANDS = {
    "play:findAiGame": find_ai,
    "play:findTutorialGame": find_tutorial,
    "play:findCampaignQuestGame": _campaign("campaignQuest", "campaignEnemyId"),
    "play:findCampaignRandomGame": _campaign("campaignRandom", "randomEnemyId"),
    "play.campaign:findSideQuestGame": _campaign("campaignSideQuest", "sideQuestEnemyId"),
    "play.slayTheBeast:find": find_beast,
    "play:startQuickGameSearch": start_quick,
    "play:stopQuickGameSearch": stop_quick,
    "play:createRankingGame": _create("quick"),
    "play:challengeOpponent": challenge,
    "play:acceptChallenge": accept_challenge,
    "play:reportHeroChange": hero_change,
    "play:acceptChallengeGame": challenge_ready,
    "play:cancelChallenge": cancel_challenge,
    "play:createChallengeGame": _create("challenge"),
    "play:challengedPlayerBusy": busy_answer,
    "play.tournament:find": tournament_find,
    "play.tournament:stop": tournament_stop,
    "play.tournament:createTournamentGame": _create("tournament"),
    **{"play:" + handler.__name__: handler for handler in (
        doneInitialLoading, donePhase, readyForCollecting, reportDrawCard, reportMoveCard,
        reportSwapCard, reportZoomCard, reportPauseGame, surrender, leaveGame)},
}
