"""The lobby's remote calls: the player's heroes, the players online, the daily bonus, the daily
campaign, the campaigns and the gamble cool-down of a hero, and the open-tournament question."""

import copy
import json

# Players the lobby always lists beside the signed-in accounts, as the bots of the test world.
BOTS = [
    {"user_id": 901, "user_name": "Bot Brakka", "ping": 35, "online_time": 52,
     "heroes": [{"code": "orc_warrior", "level": 6}]},
    {"user_id": 902, "user_name": "Bot Ilsevel", "ping": 48, "online_time": 7,
     "heroes": [{"code": "elf_keeper", "level": 3}, {"code": "human_rogue", "level": 9}]},
]


def _user(link):
    return link.session.user if link.session else None


def _hero_of(hub, user, data):
    """The caller's hero named by "heroId", or None: another account's hero is never answered."""
    hero_id = data.get("heroId") if isinstance(data, dict) else None
    if not isinstance(hero_id, int) or isinstance(hero_id, bool):
        return None
    return next((row for row in hub.play.book.of_user(user) if row["id"] == hero_id), None)


def _hero_list(hub, link, data):
    user = _user(link)
    if user is None:
        return False, None, ["server_message_not_logged_in"]
    return True, [copy.deepcopy(row) for row in hub.play.book.of_user(user)], []


def _online_list(hub, link, data):
    if _user(link) is None:
        return False, None, ["server_message_not_logged_in"]
    rows, seen = [], set()
    for session in hub.sessions.values():
        user = session.user
        if session.link is None or user["id"] in seen:
            continue
        seen.add(user["id"])
        heroes = [{"code": row.get("characterCode", ""), "level": int(row.get("level", 1))}
                  for row in hub.play.book.of_user(user)][:3]
        rows.append({"user_id": user["id"], "user_name": user["name"], "heroes": heroes,
                     "ping": 20, "online_time": 1})
    return True, rows + copy.deepcopy(BOTS), []


def daily_bonus(hero: dict) -> int:
    """Ten gold a level, none from level 10 on: the richer heroes get nothing."""
    level = int(hero.get("level", 1))
    return 0 if level >= 10 else 10 * level


def _daily_bonus(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["gift_unknown_hero"]
    return True, {"goldAmount": daily_bonus(hero)}, []


def _campaigns(hub):
    path = hub.world.folder / "game" / "campaigns.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else []


def daily_campaign(campaigns: list, hero: dict):
    """The day's campaign of a hero: one of the campaigns it may start, picked by its id."""
    open_ones = [row for row in campaigns if row.get("previous_campaign_completed", 1)]
    if not open_ones:
        return None
    chosen = copy.deepcopy(open_ones[int(hero["id"]) % len(open_ones)])
    chosen.pop("quests", None)
    return chosen


def _daily_campaign(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["campaign_unknown_hero"]
    return True, {"campaign": daily_campaign(_campaigns(hub), hero)}, []


# Seconds left of each hero's gamble cool-down, as a test sets them (none: ready to gamble).
GAMBLE_COOL_DOWNS = {}


def _gamble_sync(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["gamble_unknown_hero"]
    from . import market_store  # the market's module reads this one's helpers
    # A cool-down a test set, else what the hero's last gamble left of its six hours.
    left = GAMBLE_COOL_DOWNS.get(hero["id"], market_store.cool_down(hub, hero["id"]))
    return True, {"remainSeconds": left}, []


class CampaignRuns:
    """The heroes' runs of the campaigns: a start opens a run unless one is under way, and a
    campaign whose previous one is not completed cannot be started."""

    def __init__(self):
        self.runs = {}                      # (hero id, campaign id) -> run id
        self.next_run = 7001

    def rows(self, campaigns: list, hero: dict) -> list:
        rows = []
        for row in campaigns:
            shown = copy.deepcopy(row)
            shown.pop("quests", None)
            shown["campaign_instance_id"] = self.runs.get((hero["id"], row["id"]), 0)
            rows.append(shown)
        return rows

    def start(self, campaigns: list, hero: dict, campaign_id):
        """The new run's id, 0 for a run under way, None when the campaign cannot start."""
        row = next((c for c in campaigns if c.get("id") == campaign_id), None)
        if row is None or not row.get("previous_campaign_completed", 1):
            return None
        key = (hero["id"], campaign_id)
        if key in self.runs:
            return 0
        self.runs[key] = self.next_run
        self.next_run += 1
        return self.runs[key]


def _runs(hub) -> CampaignRuns:
    if not hasattr(hub, "campaign_runs"):
        hub.campaign_runs = CampaignRuns()
    return hub.campaign_runs


def _hero_campaigns(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["campaign_unknown_hero"]
    return True, _runs(hub).rows(_campaigns(hub), hero), []


def _start_campaign(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["campaign_unknown_hero"]
    started = _runs(hub).start(_campaigns(hub), hero, data.get("campaignId"))
    if started is None:
        return False, None, ["campaign_locked"]
    return True, {"started": started}, []


def _open_tournament(hub, link, data):
    return False, None, ["tournament_none_open"]


LOBBY_CALLS = {
    "profile:getHeroList": _hero_list,
    "stats:getOnlineList": _online_list,
    "gift:getDailyBonusForHero": _daily_bonus,
    "play.dailyCampaign:getCampaign": _daily_campaign,
    "play.tournament:hasOpenTournament": _open_tournament,
    "gamble:syncTime": _gamble_sync,
    "campaign:getHeroCampaigns": _hero_campaigns,
    "campaign:startCampaign": _start_campaign,
}
