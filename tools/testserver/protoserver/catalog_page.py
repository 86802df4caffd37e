"""The catalog page's remote calls: the filter choices of the test world's cards and combos, and
every card, combo and achievement narrowed by them. A filter value is sent as text: null (or
absent) filters nothing, "null" asks for what is bound to no race or class, a decimal id for
that id; any other value is refused."""

import copy
import json
from pathlib import Path

from . import catalog

REFUSED = "server_message_incorrect_data"


def _reference(hub, name):
    path = Path(hub.world.folder) / "game" / "reference" / name
    return json.loads(path.read_text(encoding="utf-8")) if path.is_file() else []


def _wanted(data, key):
    """(ok, wanted): wanted None for no filter, 0 for the common choice, else the id."""
    value = data.get(key) if isinstance(data, dict) else None
    if value is None:
        return True, None
    if value == "null":
        return True, 0
    if isinstance(value, str) and value.isdigit():
        return True, int(value)
    return False, None


def _card_filters(hub, link, data):
    return True, {"cardClass": _reference(hub, "card_classes.json"), "race": _reference(hub, "races.json"),
                  "characterClass": _reference(hub, "classes.json")}, []


def _combo_filters(hub, link, data):
    return True, {"comboSize": _reference(hub, "combo_sizes.json"),
                  "comboType": _reference(hub, "combo_types.json")}, []


def _cards(hub, link, data):
    wanted = [_wanted(data, key) for key in ("cardClassId", "raceId", "characterClasId")]
    if not all(ok for ok, _ in wanted):
        return False, None, [REFUSED]
    (_, card_class), (_, race), (_, character_class) = wanted
    class_codes = {row["id"]: row["code"] for row in _reference(hub, "card_classes.json")}
    rows = []
    for card in sorted(hub.play.cards.cards.values(), key=lambda row: row["id"]):
        if card_class is not None and card.get("cardClass") != class_codes.get(card_class):
            continue
        if race is not None and card.get("race_id", 0) != race:
            continue
        if character_class is not None and card.get("class_id", 0) != character_class:
            continue
        rows.append(copy.deepcopy(card))
    return True, rows, []


def _combos(hub, link, data):
    size = data.get("comboSize") if isinstance(data, dict) else None
    ok, type_id = _wanted(data, "comboTypeId")
    if not ok or (size is not None and not isinstance(size, str)):
        return False, None, [REFUSED]
    rows = []
    for combo in sorted(hub.play.cards.combos.values(), key=lambda row: row["id"]):
        if size is not None and combo.get("size") != size:
            continue
        if type_id is not None and catalog.type_id(combo.get("type")) != type_id:
            continue
        rows.append(catalog.combo_row(hub, combo))
    return True, rows, []


def _achievements(hub, link, data):
    return True, _reference(hub, "achievements.json"), []


CATALOG_PAGE_CALLS = {
    "catalog:getCardFilters": _card_filters,
    "catalog:getComboFilters": _combo_filters,
    "catalog:getCardsList": _cards,
    "catalog:getCombosList": _combos,
    "catalog:getAchievementsList": _achievements,
}
