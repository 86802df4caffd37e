"""The campaigns as a hero plays them: each run's progress (the enemies beaten, the quests seen),
the world map of the run with the open quest's enemies, its side-quest and random enemies and
its landmarks, the quest list of the run, the new-quest count, and the completion pushes when a
won battle or a bribe ends a quest or the whole campaign."""

import copy
import json

from . import lobby


def _read(hub, name: str) -> list:
    cache = getattr(hub, "campaign_world", None)
    if cache is None:
        cache = hub.campaign_world = {}
    if name not in cache:
        path = hub.world.folder / "game" / name
        cache[name] = json.loads(path.read_text(encoding="utf-8")) if path.exists() else []
    return cache[name]


def campaigns(hub) -> list:
    return _read(hub, "campaigns.json")


def maps(hub) -> list:
    return _read(hub, "campaign_maps.json")


class Progress:
    """One hero's run of one campaign: which enemies fell and which quests the player has seen."""

    def __init__(self, campaign: dict):
        self.campaign = campaign
        self.beaten = set()
        self.seen = set()

    def quest_done(self, quest: dict) -> bool:
        enemies = quest.get("enemies", []) + quest.get("lockedEnemies", [])
        return bool(enemies) and all(e["id"] in self.beaten for e in enemies)

    def completed(self) -> bool:
        return all(self.quest_done(q) for q in self.campaign.get("quests", []))

    def current(self):
        return next((q for q in self.campaign.get("quests", []) if not self.quest_done(q)), None)

    def listed(self) -> list:
        """The quests the run shows: the open one first, then those done, latest first."""
        done = [q for q in self.campaign.get("quests", []) if self.quest_done(q)]
        current = self.current()
        return ([current] if current else []) + list(reversed(done))

    def quest_row(self, quest: dict, cards: dict) -> dict:
        row = {k: copy.deepcopy(v) for k, v in quest.items() if k not in ("enemies", "lockedEnemies")}
        row["completed"] = 1 if self.quest_done(quest) else 0
        plain = [e for e in quest.get("enemies", []) if e["id"] not in self.beaten]
        locked = [e for e in quest.get("lockedEnemies", []) if e["id"] not in self.beaten]
        # The locked enemies open once the quest's first enemies have fallen.
        if not plain:
            plain, locked = locked, []
        row["enemies"] = copy.deepcopy(plain)
        row["lockedEnemies"] = copy.deepcopy(locked)
        card = cards.get(quest.get("rewardCard"))
        row["rewardCard"] = copy.deepcopy(card) if card else None
        return row

    def open_enemies(self) -> list:
        quest = self.current()
        return self.quest_row(quest, {})["enemies"] if quest else []

    def beat(self, enemy_id) -> tuple:
        """(the quest this ended, whether the campaign ended) after an enemy fell."""
        before = self.current()
        self.beaten.add(enemy_id)
        ended = before if before and self.quest_done(before) else None
        return ended, ended is not None and self.completed()


def _progress(hub) -> dict:
    if not hasattr(hub, "campaign_progress"):
        hub.campaign_progress = {}
    return hub.campaign_progress


def progress_of(hub, hero_id, campaign_id):
    campaign = next((c for c in campaigns(hub) if c.get("id") == campaign_id), None)
    if campaign is None:
        return None
    return _progress(hub).setdefault((hero_id, campaign_id), Progress(campaign))


def _run_of(hub, run_id):
    """(hero id, campaign id) of a run id."""
    runs = lobby._runs(hub).runs
    return next((key for key, value in runs.items() if value == run_id), None)


def _hero(hub, link, data):
    user = lobby._user(link)
    return lobby._hero_of(hub, user, data) if user else None


def _cards(hub) -> dict:
    return hub.play.cards.cards


def _hero_campaigns(hub, link, data):
    hero = _hero(hub, link, data)
    if hero is None:
        return False, None, ["campaign_unknown_hero"]
    rows = lobby._runs(hub).rows(campaigns(hub), hero)
    done = {row["id"]: progress_of(hub, hero["id"], row["id"]).completed() for row in rows}
    codes = {row["code"]: row["id"] for row in rows}
    for row in rows:
        row["completed"] = 1 if done[row["id"]] else 0
        previous = codes.get(row.get("previous_campaign_code"))
        if previous is not None:
            row["previous_campaign_completed"] = 1 if done[previous] else 0
    return True, rows, []


def _start_campaign(hub, link, data):
    hero = _hero(hub, link, data)
    if hero is None:
        return False, None, ["campaign_unknown_hero"]
    ok, rows, _ = _hero_campaigns(hub, link, data)
    row = next((r for r in rows if r["id"] == data.get("campaignId")), None)
    if row is None or not row.get("previous_campaign_completed", 1):
        return False, None, ["campaign_locked"]
    return lobby._start_campaign(hub, link, data)


def map_of(hub, progress: Progress) -> dict:
    chosen = next((m for m in maps(hub) if m["id"] == progress.campaign.get("campaign_map_id")), None)
    if chosen is None:
        return {}
    row = {k: copy.deepcopy(v) for k, v in chosen.items() if k != "questEnemies"}
    places = {p["enemyId"]: p for p in chosen.get("questEnemies", [])}
    row["questEnemies"] = [{**enemy, "x": places.get(enemy["id"], {}).get("x", 0),
                            "y": places.get(enemy["id"], {}).get("y", 0)}
                           for enemy in progress.open_enemies()]
    current = progress.current()
    codes = {q.get("landmark"): 0 for q in progress.campaign.get("quests", [])
             if progress.quest_done(q) and q.get("landmark")}
    if current and current.get("landmark"):
        codes[current["landmark"]] = 1
    row["questLandmarkCodes"] = codes
    return row


def _campaign_map(hub, link, data):
    hero = _hero(hub, link, data)
    progress = progress_of(hub, hero["id"], data.get("campaignId")) if hero else None
    if progress is None:
        return False, None, ["campaign_unknown"]
    return True, map_of(hub, progress), []


def _hero_quests(hub, link, data):
    user = lobby._user(link)
    run = _run_of(hub, data.get("campaignInstanceId")) if user else None
    own = {h["id"] for h in hub.play.book.of_user(user)} if user else set()
    if run is None or run[0] not in own:
        return False, None, ["campaign_unknown_run"]
    progress = progress_of(hub, *run)
    cards = _cards(hub)
    return True, [progress.quest_row(q, cards) for q in progress.listed()], []


def _new_quests(hub, link, data):
    hero = _hero(hub, link, data)
    progress = progress_of(hub, hero["id"], data.get("campaignId")) if hero else None
    if progress is None:
        return False, None, ["campaign_unknown"]
    unseen = [q for q in progress.listed() if q["id"] not in progress.seen]
    return True, {"questCount": len(unseen)}, []


def _remove_new_flags(hub, link, data):
    hero = _hero(hub, link, data)
    progress = progress_of(hub, hero["id"], data.get("campaignId")) if hero else None
    if progress is None:
        return False, None, ["campaign_unknown"]
    progress.seen.update(q["id"] for q in progress.listed())
    return True, None, []


def _completion_pushes(hub, hero_id, progress: Progress, ended, finished) -> list:
    pushes = []
    if ended:
        pushes.append(("completeQuest", {"quests": [progress.quest_row(ended, _cards(hub))]}))
    if finished:
        row = {k: copy.deepcopy(v) for k, v in progress.campaign.items() if k != "quests"}
        row.update(completed=1, campaign_instance_id=lobby._runs(hub).runs.get(
            (hero_id, progress.campaign["id"]), 0))
        pushes.append(("completeCampaign", row))
    return pushes


def enemy_fell(hub, hero_id, enemy_id) -> list:
    """The pushes a fallen quest enemy brings: the quest it ended and the campaign it ended."""
    found = hub.play.cards.campaign_enemy(enemy_id)
    if found is None or found[2] is None:
        return []
    progress = progress_of(hub, hero_id, found[2]["id"])
    ended, finished = progress.beat(enemy_id)
    return _completion_pushes(hub, hero_id, progress, ended, finished)


def bribed(hub, user: dict, hero: dict, code) -> None:
    """A bribe in gold counts as the enemy beaten in the hero's run that holds it open."""
    for campaign in campaigns(hub):
        progress = progress_of(hub, hero["id"], campaign["id"])
        enemy = next((e for e in progress.open_enemies() if e.get("code") == code), None)
        if enemy is not None:
            for command, data in enemy_fell(hub, hero["id"], enemy["id"]):
                hub.play.push(user["id"], command, data)
            return


def describe(hub) -> dict:
    return {f"{hero}:{campaign}": {"beaten": sorted(p.beaten), "completed": p.completed()}
            for (hero, campaign), p in _progress(hub).items()}


CAMPAIGN_CALLS = {
    "campaign:getHeroCampaigns": _hero_campaigns,
    "campaign:startCampaign": _start_campaign,
    "campaign:getCampaignMap": _campaign_map,
    "campaign:getHeroQuests": _hero_quests,
    "campaign:getNewQuestsCount": _new_quests,
    "campaign:removeQuestsNewFlags": _remove_new_flags,
}
