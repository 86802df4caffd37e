"""The profile pages' remote calls: a player's public data, heroes, friends' heroes and
challenges, the online check before a challenge, and a hero's ownership, owner, achievements,
career statistics, matches, skills with their training, and archiving. The world's profiles.json
holds who is friends, the ranking figures, the achievements, the skills and how many seconds of
the play clock a training minute lasts here. Training is bought through the market's purchases in gold and in
credits, which this module extends: a skill starts training, completes at once, or the stats are
reset. Changes live in memory for the run; every call needs a signed-in session."""

import copy
import json

from . import lobby, market, market_store

REFUSED = "server_message_incorrect_data"
UNKNOWN_HERO = "hero_not_found"
NOT_YOURS = "hero_not_yours"
STAT_CODES = ("hp", "ep", "might", "resistance", "regeneration")
CAREER_MATCHES = 120


class ProfileWorld:
    def __init__(self, hub):
        path = hub.world.folder / "game" / "profiles.json"
        self.data = json.loads(path.read_text(encoding="utf-8"))
        self.skills_table = json.loads(
            (hub.world.folder / "game" / "reference" / "skills.json").read_text(encoding="utf-8"))
        self.achievements = json.loads(
            (hub.world.folder / "game" / "reference" / "achievements.json").read_text(encoding="utf-8"))
        self.clock = hub.play.clock
        self.training = {}    # (hero id, skill id) -> (started on the play clock, minutes)
        self.levels = {}      # (hero id, skill id) -> level
        self.archived = set()
        # hero id -> the stats and points each hero had when the profiles were first asked for
        self.base = {hero_id: {key: int(row.get(key, 0)) for key in STAT_CODES + ("stat_points",)}
                     for hero_id, row in hub.play.book.rows.items()}

    def minute(self) -> float:
        return float(self.data.get("training_minute_seconds", 60))

    def now(self) -> float:
        # The referee's clock, which follows the clients' own in the runs: a training lasts as long
        # on a client's clock whatever the machine's load.
        return self.clock.now()


def _world(hub) -> ProfileWorld:
    if getattr(hub, "profile_world", None) is None:
        hub.profile_world = ProfileWorld(hub)
    return hub.profile_world


def _user(link):
    return link.session.user if link.session else None


def _whole(data, key):
    value = data.get(key) if isinstance(data, dict) else None
    if isinstance(value, bool) or not isinstance(value, int):
        return None
    return value


def _bot(user_id):
    """A bot of the players online as a profile shows it: a name and heroes of its characters."""
    bot = next((row for row in lobby.BOTS if row["user_id"] == user_id), None)
    if bot is None:
        return None
    return {"id": bot["user_id"], "name": bot["user_name"], "first_name": "Bot", "last_name": "",
            "bot": bot}


def _bot_heroes(hub, user) -> list:
    """Each of the bot's heroes borrows the look of a world hero of its character."""
    rows = []
    world_heroes = sorted(hub.play.book.rows.values(), key=lambda row: row["id"])
    for index, wanted in enumerate(user["bot"]["heroes"]):
        model = next((row for row in world_heroes if row.get("characterCode") == wanted["code"]),
                     world_heroes[index % len(world_heroes)])
        row = copy.deepcopy(model)
        row.update(id=user["id"] * 100 + index + 1, user_id=user["id"], level=wanted["level"],
                   name="%s %d" % (user["name"].split(" ")[-1], index + 1), skillsList=[])
        rows.append(row)
    return rows


def _target_user(hub, link, data):
    """The player the call is about: the signed-in one for 0 or no id."""
    user = _user(link)
    if user is None:
        return None
    if not isinstance(data, dict) or "userId" not in data:
        return user
    wanted = _whole(data, "userId")
    if wanted is None or wanted < 0:
        return None
    if wanted == 0:
        return user
    found = next((row for row in hub.world.users if row["id"] == wanted), None)
    return found if found is not None else _bot(wanted)


def _friends_of(hub, user_id) -> list:
    return list(_world(hub).data.get("friends", {}).get(str(user_id), []))


def _heroes_of(hub, user) -> list:
    if "bot" in user:
        return _bot_heroes(hub, user)
    archived = _world(hub).archived
    return [row for row in hub.play.book.of_user(user) if row["id"] not in archived]


def _hero_row(hub, hero) -> dict:
    row = copy.deepcopy(hero)
    row.update(_world(hub).data.get("ranking", {}).get(str(hero["id"]), {"position": "-"}))
    return row


def _public(hub, caller, user) -> dict:
    record = hub.world.user_record(user) if "bot" not in user else \
        {key: user[key] for key in ("id", "name", "first_name", "last_name")}
    record["isFriend"] = int(user["id"] in _friends_of(hub, caller["id"]))
    return record


def _get_user_public_data(hub, link, data):
    user = _target_user(hub, link, data)
    if user is None:
        return False, None, ["profile_unknown_user"]
    return True, _public(hub, _user(link), user), []


def _get_hero_list(hub, link, data):
    user = _target_user(hub, link, data)
    if user is None:
        return False, None, ["profile_unknown_user"]
    return True, [_hero_row(hub, hero) for hero in _heroes_of(hub, user)], []


def _get_friends_hero_list(hub, link, data):
    user = _target_user(hub, link, data)
    if user is None:
        return False, None, ["profile_unknown_user"]
    rows = []
    for friend_id in _friends_of(hub, user["id"]):
        friend = next((row for row in hub.world.users if row["id"] == friend_id), None)
        for hero in _heroes_of(hub, friend) if friend else []:
            ranked = _hero_row(hub, hero)
            rows.append({"user_name": friend["name"], "user_id": friend["id"], "hero_name": hero["name"],
                         "hero_id": hero["id"], "race_name": hero.get("characterName", "").split(" ")[0],
                         "class_name": hero.get("characterName", "").split(" ")[-1],
                         "wins": ranked.get("wins", 0), "losses": ranked.get("losses", 0),
                         "level": hero.get("level", 1), "exp": hero.get("exp", 0),
                         "gold_earned": hero.get("gold", 0)})
    return True, rows, []


def _get_challenges_list(hub, link, data):
    user = _target_user(hub, link, data)
    if user is None:
        return False, None, ["profile_unknown_user"]
    rows = []
    for row in _world(hub).data.get("challenges", {}).get(str(user["id"]), []):
        other = next((each for each in hub.world.users if each["id"] == row["user_id"]), None)
        if other:
            rows.append({"date": row["date"], "user_name": other["name"], "user_id": other["id"]})
    return True, rows, []


def _send_challenge(hub, link, data):
    """Whether the player can be challenged now; the challenge itself is the challenge page's
    play command, so this call sends nothing to anyone."""
    user = _target_user(hub, link, data)
    caller = _user(link)
    if user is None or caller is None or user is caller:
        return False, None, ["profile_unknown_user"]
    return True, {"isOnline": hub.find_session(user["name"]) is not None}, []


def _hero(hub, data):
    hero_id = _whole(data, "heroId")
    hero = hub.play.book.get(hero_id) if hero_id is not None else None
    if hero is None or hero_id in _world(hub).archived:
        return None
    return hero


def _own_hero(hub, link, data):
    user, hero = _user(link), _hero(hub, data)
    if user is None or hero is None:
        return None, UNKNOWN_HERO
    if hero.get("user_id") != user["id"]:
        return None, NOT_YOURS
    return hero, None


def _is_mine(hub, link, data):
    user, hero = _user(link), _hero(hub, data)
    if user is None or hero is None:
        return False, None, [UNKNOWN_HERO]
    return True, int(hero.get("user_id") == user["id"]), []


def _hero_with_user(hub, link, data):
    hero = _hero(hub, data)
    if _user(link) is None or hero is None:
        return False, None, [UNKNOWN_HERO]
    owner = next((row for row in hub.world.users if row["id"] == hero.get("user_id")), None)
    if owner is None:
        return False, None, [UNKNOWN_HERO]
    return True, {"hero": _hero_row(hub, hero), "user": _public(hub, _user(link), owner)}, []


def _achievements(hub, link, data):
    hero = _hero(hub, data)
    if _user(link) is None or hero is None:
        return False, None, [UNKNOWN_HERO]
    world = _world(hub)
    wanted = world.data.get("achievements", {}).get(str(hero["id"]), [])
    return True, [copy.deepcopy(row) for row in world.achievements if row["id"] in wanted], []


def _career_stats(hub, link, data):
    hero = _hero(hub, data)
    if _user(link) is None or hero is None:
        return False, None, [UNKNOWN_HERO]
    rows = []
    for index, code in enumerate(_world(hub).data.get("career_codes", [])):
        games = (hero["id"] % 7 + 3) * (index + 1)
        rows.append({"code": code, code + "Wins": games // 2, code + "Games": games})
    return True, rows, []


def _career(hub, link, data):
    """CAREER_MATCHES past matches of the hero, so the page has three pages of them."""
    hero = _hero(hub, data)
    if _user(link) is None or hero is None:
        return False, None, [UNKNOWN_HERO]
    others = [row for row in hub.play.book.rows.values() if row.get("user_id") != hero.get("user_id")]
    rows = []
    for index in range(CAREER_MATCHES):
        other = others[index % len(others)] if others else hero
        owner = next((row for row in hub.world.users if row["id"] == other.get("user_id")), None)
        rows.append({"date": "2026-%02d-%02d 20:%02d" % (12 - index // 28 % 12, index % 28 + 1, index % 60),
                     "result": index % 2, "hero_level": hero.get("level", 1), "exp_received": 10 + index % 5,
                     "score_received": 5 + index % 3, "favour": ("won", "lost", "draw")[index % 3],
                     "opponent_user": owner["name"] if owner else "?", "opponent_user_id": other.get("user_id", 0),
                     "opponent_hero": other["name"], "opponent_hero_id": other["id"],
                     "opponent_level": other.get("level", 1)})
    return True, rows, []


def _skill_row(hub, hero, skill):
    """A skill as the hero holds it: its level, the next level's price, time and requirement, and
    the training's state with the minutes left by the server's clock."""
    world = _world(hub)
    key = (hero["id"], skill["id"])
    level = world.levels.get(key)
    if level is None:
        level = next((row["level"] for row in world.data.get("skills", {}).get(str(hero["id"]), [])
                      if row["skill_id"] == skill["id"]), 0)
    levels = skill.get("levels", [])
    upcoming = levels[level] if level < len(levels) else None
    row = {key_: copy.deepcopy(skill[key_]) for key_ in ("id", "code", "name", "description", "levels")}
    row.update(level=level, next_level=level + 1 if upcoming else 0,
               gold_price=upcoming["gold_price"] if upcoming else 0,
               level_requirement=upcoming["level_requirement"] if upcoming else 0,
               time_minutes=int(world.data.get("skill_minutes", 3)), training=0, remain_minutes=0,
               attributes=copy.deepcopy(levels[level - 1]["attributes"]) if 0 < level <= len(levels) else [])
    started = world.training.get(key)
    if started is not None:
        elapsed = (world.now() - started[0]) / world.minute() if world.minute() > 0 else started[1]
        row.update(training=1, remain_minutes=max(0, started[1] - int(elapsed)))
    return row


def _skills_of(hub, hero):
    held = {row["skill_id"] for row in _world(hub).data.get("skills", {}).get(str(hero["id"]), [])}
    return [skill for skill in _world(hub).skills_table if skill["id"] in held]


def _available_skills(hub, link, data):
    hero, error = _own_hero(hub, link, data)
    if hero is None:
        return False, None, [error]
    return True, [_skill_row(hub, hero, skill) for skill in _skills_of(hub, hero)], []


def _finish_training(hub, hero, skill):
    world = _world(hub)
    key = (hero["id"], skill["id"])
    world.training.pop(key, None)
    world.levels[key] = _skill_row(hub, hero, skill)["level"] + 1


def _check_completed(hub, link, data):
    """Refused while the training still runs by the server's clock."""
    hero, error = _own_hero(hub, link, data)
    if hero is None:
        return False, None, [error]
    skill = next((row for row in _skills_of(hub, hero) if row["id"] == _whole(data, "skillId")), None)
    if skill is None:
        return False, None, ["skill_not_found"]
    row = _skill_row(hub, hero, skill)
    if not row["training"]:
        return False, None, ["skill_not_training"]
    world = _world(hub)
    started, minutes = world.training[(hero["id"], skill["id"])]
    if world.now() - started < minutes * world.minute():
        return False, None, ["skill_training_not_finished"]
    _finish_training(hub, hero, skill)
    return True, {"skill": _skill_row(hub, hero, skill), "hero": _hero_row(hub, hero)}, []


def _archive(hub, link, data):
    hero, error = _own_hero(hub, link, data)
    if hero is None:
        return False, None, [error]
    if len(_heroes_of(hub, _user(link))) <= 1:
        return False, None, ["hero_last_not_archived"]
    _world(hub).archived.add(hero["id"])
    return True, None, []


def _skill_by_code(hub, hero, data):
    code = data.get("code") if isinstance(data, dict) else None
    return next((row for row in _skills_of(hub, hero) if row["code"] == code), None)


def _base(hub, hero):
    return _world(hub).base.setdefault(
        hero["id"], {key: int(hero.get(key, 0)) for key in STAT_CODES + ("stat_points",)})


def _in_gold(hub, link, data):
    """The market's purchase in gold, then what the service does: a skill starts training, the
    stats go back to where the run started them with their points returned."""
    service = data.get("service") if isinstance(data, dict) else None
    hero = _hero(hub, data) if service in ("train_skill", "hero_stats_reset") else None
    skill = _skill_by_code(hub, hero, data) if hero and service == "train_skill" else None
    if service == "train_skill":
        if hero is None or skill is None:
            return False, None, ["skill_not_found"]
        row = _skill_row(hub, hero, skill)
        if row["training"] or not row["next_level"]:
            return False, None, ["skill_not_trainable"]
    if hero is not None:
        _base(hub, hero)
    success, reply, errors = market_store._in_gold(hub, link, data)
    if not success or hero is None:
        return success, reply, errors
    if skill is not None:
        minutes = int(_world(hub).data.get("skill_minutes", 3))
        _world(hub).training[(hero["id"], skill["id"])] = (_world(hub).now(), minutes)
        return True, [copy.deepcopy(hero), {"skill": _skill_row(hub, hero, skill)}], []
    base = _base(hub, hero)
    known, table = hub.world.rpc_data("hero:getHeroStats")
    refund = 0
    for stat in table if known else []:
        code, upgrade = stat["code"], max(1, int(stat["upgrade"]))
        if code not in base:
            continue
        step = int(hero.get(code, 0)) - base[code]
        refund += max(0, step) // upgrade * int(stat["cost"])
        hero[code] = base[code]
        if code + "Total" in hero:
            hero[code + "Total"] = int(hero[code + "Total"]) - step
    hero["stat_points"] = int(hero.get("stat_points", 0)) + refund
    return True, [copy.deepcopy(hero), {"hero": copy.deepcopy(hero)}], []


def _in_credits(hub, link, data):
    """The market's purchase in credits; a skill's training completes at once."""
    service = data.get("service") if isinstance(data, dict) else None
    if service != "complete_skill":
        return market_store._in_credits(hub, link, data)
    hero, error = _own_hero(hub, link, data)
    skill = _skill_by_code(hub, hero, data) if hero else None
    if hero is None or skill is None or not _skill_row(hub, hero, skill)["training"]:
        return False, None, [error or "skill_not_training"]
    success, reply, errors = market_store._in_credits(hub, link, data)
    if not success:
        return success, reply, errors
    _finish_training(hub, hero, skill)
    return True, [reply[0], {"skill": _skill_row(hub, hero, skill), "hero": _hero_row(hub, hero)}], []


PROFILE_PAGE_CALLS = {
    "profile:getUserPublicData": _get_user_public_data,
    "profile:getHeroList": _get_hero_list,
    "profile:getFriendsHeroList": _get_friends_hero_list,
    "profile:getChallengesList": _get_challenges_list,
    "chat:sendChallenge": _send_challenge,
    "hero:isMine": _is_mine,
    "hero:getHeroWithUser": _hero_with_user,
    "hero:getHeroAchievements": _achievements,
    "hero:getHeroCareerStats": _career_stats,
    "hero:getHeroCareer": _career,
    "hero:getAvailableSkillsForHero": _available_skills,
    "hero:checkHeroSkillCompleted": _check_completed,
    "hero:archiveHero": _archive,
    "market:purchaseInGold": _in_gold,
    "market:purchaseInCredits": _in_credits,
}
