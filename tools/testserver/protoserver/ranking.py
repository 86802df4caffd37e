"""The rankings of the test world: the heroes of every account ranked by score, wins, experience
and gold earned, for the last period and for all times, and the heroes ranked by their avatars.
The figures are the heroes' own where the world keeps them and otherwise fixed per hero, so a
run always sees the same tables; the last period holds the smaller share of each figure."""

import copy
import json
from pathlib import Path

REFUSED = "server_message_incorrect_data"
PERIODS = ("last", "all")
SORT_KEYS = {"Score": "score", "Wins": "wins", "Experience": "exp", "GoldEarned": "gold_earned"}


def reference(hub, name):
    path = Path(hub.world.folder) / "game" / "reference" / name
    return json.loads(path.read_text(encoding="utf-8")) if path.is_file() else []


def _names(hub, name):
    return {row["id"]: row["name"] for row in reference(hub, name)}


def _users(hub):
    return {user["id"]: user["name"] for user in hub.world.users}


def figures(hero: dict, period: str) -> dict:
    """What a hero did: fixed per hero id; the last period a share of all times."""
    seed = int(hero["id"])
    wins, losses, drops = 20 + seed * 7 % 31, 5 + seed * 5 % 17, seed * 3 % 4
    gold = 400 + seed * 37 % 900
    score = 1000 + seed * 53 % 700
    if period == "last":
        wins, losses, drops, gold, score = wins // 3, losses // 3, drops // 2, gold // 3, score // 4
    return {"wins": wins, "losses": losses, "drops": drops, "gold_earned": gold, "score": score,
            "hero_score": score // 2 + int(hero.get("level", 1)) * 10}


def ranking_row(hub, hero: dict, period: str, users=None, races=None, classes=None) -> dict:
    users = users if users is not None else _users(hub)
    races = races if races is not None else _names(hub, "races.json")
    classes = classes if classes is not None else _names(hub, "classes.json")
    row = {"user_id": hero.get("user_id"), "user_name": users.get(hero.get("user_id"), ""),
           "hero_id": hero["id"], "hero_name": hero.get("name", ""),
           "race_name": races.get(hero.get("race_id"), ""),
           "class_name": classes.get(hero.get("class_id"), ""),
           "level": int(hero.get("level", 1)), "exp": int(hero.get("exp", 0))}
    row.update(figures(hero, period))
    return row


def world_heroes(hub):
    """Every account's heroes as the run holds them (rewards included), by id."""
    return sorted((row for row in hub.play.book.rows.values() if row.get("user_id")),
                  key=lambda row: row["id"])


def table(hub, by: str, period: str):
    users, races, classes = _users(hub), _names(hub, "races.json"), _names(hub, "classes.json")
    rows = [ranking_row(hub, hero, period, users, races, classes) for hero in world_heroes(hub)]
    key = SORT_KEYS[by]
    return sorted(rows, key=lambda row: (-row[key], row["hero_id"]))


def _ranking_by(by):
    def call(hub, link, data):
        if link.session is None:
            return False, None, ["server_message_not_logged_in"]
        period = data.get("period") if isinstance(data, dict) else None
        if period not in PERIODS:
            return False, None, [REFUSED]
        return True, table(hub, by, period), []
    return call


def _by_avatars(hub, link, data):
    """Full hero rows with their avatars, the best dressed first, each with its rank line."""
    if link.session is None:
        return False, None, ["server_message_not_logged_in"]
    heroes = [hero for hero in world_heroes(hub) if hero.get("avatar")]
    heroes.sort(key=lambda hero: (-figures(hero, "all")["score"], hero["id"]))
    rows = []
    for position, hero in enumerate(heroes, 1):
        row = copy.deepcopy(hero)
        row.update({"score": figures(hero, "all")["score"], "position": position})
        rows.append(row)
    return True, rows, []


RANKING_CALLS = {
    **{"ranking:getRankingBy" + by: _ranking_by(by) for by in SORT_KEYS},
    "ranking:getRankingByAvatars": _by_avatars,
}
