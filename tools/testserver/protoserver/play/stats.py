"""Spending stat points: "hero.updateHeroStatPoints" checked against the stat table."""

from typing import Optional


def spend(hero: dict, table: list, data: dict) -> Optional[str]:
    """Applies the values the client chose; the error code when they do not add up."""
    if not isinstance(data, dict):
        return "hero_stats_incorrect_data"
    changes, spent = {}, 0
    for stat in table:
        code = stat["code"]
        if code not in data:
            continue
        try:
            value = int(float(data[code]))
        except (TypeError, ValueError):
            return "hero_stats_incorrect_data"
        old, upgrade = int(hero.get(code, 0)), int(stat["upgrade"])
        if value < old or upgrade < 1 or (value - old) % upgrade:
            return "hero_stats_incorrect_data"
        spent += (value - old) // upgrade * int(stat["cost"])
        changes[code] = value - old
    points = int(hero.get("stat_points", 0))
    if spent > points or int(data.get("stat_points", -1)) != points - spent:
        return "hero_stats_not_enough_points"
    for code, step in changes.items():
        hero[code] = int(hero.get(code, 0)) + step
        total = code + "Total"
        if total in hero:
            hero[total] = int(hero[total]) + step
    hero["stat_points"] = points - spent
    return None
