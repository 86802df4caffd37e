"""The tournament's remote calls ("play.tournament:..."), its subscription commands, the opponent's
online state ("chat:playerInfo") and the control path `/control/tournament`."""

from .engine import TournamentEngine


def engine(hub) -> TournamentEngine:
    if getattr(hub, "tournament", None) is None:
        hub.tournament = TournamentEngine(hub, hub.world.folder)
    return hub.tournament


def _user(link):
    return link.session.user if link.session else None


def _whole(data, key):
    value = data.get(key) if isinstance(data, dict) else None
    return value if isinstance(value, int) and not isinstance(value, bool) else None


def _own_hero(hub, user, data):
    hero_id = _whole(data, "heroId")
    return next((row for row in hub.play.book.of_user(user) if row["id"] == hero_id), None)


def signed_in(call):
    def checked(hub, link, data):
        user = _user(link)
        if user is None:
            return False, None, ["server_message_not_logged_in"]
        return call(hub, engine(hub), user, data if isinstance(data, dict) else {})
    return checked


@signed_in
def _has_open(hub, tournament, user, data):
    if tournament.state == "open":
        return True, {"tournamentId": tournament.settings["id"]}, []
    return False, None, ["tournament_none_open"]


@signed_in
def _hero_tournament(hub, tournament, user, data):
    hero = _own_hero(hub, user, data)
    if hero is None:
        return False, None, ["tournament_unknown_hero"]
    return True, {"tournament": tournament.record(user, hero["id"])}, []


@signed_in
def _join(hub, tournament, user, data):
    hero = _own_hero(hub, user, data)
    if hero is None or _whole(data, "tournamentId") != tournament.settings["id"]:
        return False, None, ["tournament_unknown_hero"]
    ok, error = tournament.join(user, hero, bool(_whole(data, "joined")))
    if not ok:
        return False, None, [error]
    record = tournament.record(user, hero["id"])
    return True, {"joined": record["joined"], "running": record["running"]}, []


@signed_in
def _news(hub, tournament, user, data):
    return True, list(tournament.news), []


@signed_in
def _opponent(hub, tournament, user, data):
    opponent = tournament.opponent_of(user, _whole(data, "tournamentMatchId"))
    if opponent is None:
        return False, None, ["tournament_no_match"]
    return True, {"opponent": opponent}, []


@signed_in
def _category_matches(hub, tournament, user, data):
    return True, tournament.category_matches(_whole(data, "levelCategoryId")), []


@signed_in
def _categories(hub, tournament, user, data):
    if _whole(data, "tournamentId") != tournament.settings["id"]:
        return False, None, ["tournament_unknown"]
    return True, tournament.categories(user), []


@signed_in
def _category_players(hub, tournament, user, data):
    heroes = tournament.category_heroes(_whole(data, "levelCategoryId"))
    return True, [tournament.player_row(h) for h in heroes], []


@signed_in
def _players(hub, tournament, user, data):
    heroes = [h for c in tournament.world["categories"] for h in tournament.category_heroes(c["id"])]
    return True, [tournament.player_row(h) for h in heroes], []


@signed_in
def _rewards(hub, tournament, user, data):
    return True, tournament.rewards(_whole(data, "levelCategoryId")), []


@signed_in
def _brackets(hub, tournament, user, data):
    return True, tournament.brackets(_whole(data, "levelCategoryId")), []


@signed_in
def _player_info(hub, tournament, user, data):
    other = _whole(data, "userId")
    session = hub.play.session_of(other)
    online = session is not None and session.link is not None
    game_type = "tournament" if online and other in hub.play.battles else ""
    return True, {"online": int(online), "gameType": game_type}, []


TOURNAMENT_CALLS = {
    "play.tournament:hasOpenTournament": _has_open,
    "play.tournament:getHeroTournament": _hero_tournament,
    "play.tournament:joinTournament": _join,
    "play.tournament:getNews": _news,
    "play.tournament:getHeroOpponent": _opponent,
    "play.tournament:getLevelCategoryMatches": _category_matches,
    "play.tournament:getLevelCategories": _categories,
    "play.tournament:getLevelCategoryPlayers": _category_players,
    "play.tournament:getTournamentPlayers": _players,
    "play.tournament:getTournamentRewards": _rewards,
    "play.tournament:getTournamentBrackets": _brackets,
    "chat:playerInfo": _player_info,
}


def subscribe(hub, link, body):
    if link.session is None:
        return
    tournament = engine(hub)
    tournament.subscribers.add(link.session.id)
    tournament.push_status()


def unsubscribe(hub, link, body):
    if link.session is not None:
        engine(hub).subscribers.discard(link.session.id)


COMMANDS = {
    "play.tournament:subscribe": subscribe,
    "play.tournament:unsubscribe": unsubscribe,
}


def control(hub):
    """`/control/tournament`: `act` start (now), reset (sign-up again), or nothing (the state);
    `enterSeconds`, `stageBreakSeconds`, `stageCallSeconds`, `startInSeconds`, `rewardSeconds`,
    `botBattleScale` and
    `startAfterJoinSeconds` (the start that many seconds after the first sign-up) change the
    timings first."""
    async def route(query):
        tournament = engine(hub)
        for key in ("enterSeconds", "stageBreakSeconds", "startInSeconds", "rewardSeconds",
                    "botBattleScale", "startAfterJoinSeconds", "stageCallSeconds"):
            if key in query:
                tournament.settings[key] = float(query[key])
        act = query.get("act", "")
        if act == "start":
            tournament.start()
        elif act == "reset":
            tournament.reset()
            tournament.push_status()
        elif act:
            raise ValueError("unknown act: " + act)
        return tournament.describe()
    return route
