"""The catalog's remote calls for one card: the combo filters it can be sought by and its combos,
each with its cards (those the caller's hero holds marked as in the stash) and its bonus."""

import copy
import json
from pathlib import Path

TYPE_ORDER = ("attack", "defence", "support")


def _number(value):
    return value if isinstance(value, int) and not isinstance(value, bool) else None


def _combos_of(hub, card_id):
    return [combo for combo in hub.play.cards.combos.values() if card_id in combo.get("cardIds", [])]


def type_id(name: str) -> int:
    return TYPE_ORDER.index(name) + 1 if name in TYPE_ORDER else len(TYPE_ORDER) + 1


def _stash(hub, link, data):
    """The card ids the caller's hero holds, when the hero is the caller's."""
    user = link.session.user if link.session else None
    hero_id = _number(data.get("heroId"))
    if user is None or hero_id is None:
        return set()
    if not any(row["id"] == hero_id for row in hub.play.book.of_user(user)):
        return set()
    folder = Path(hub.world.folder) / "game" / "collections.json"
    held = json.loads(folder.read_text(encoding="utf-8")) if folder.is_file() else {}
    return set(held.get(str(hero_id), []))


def _filters(hub, link, data):
    card_id = _number(data.get("cardId")) if isinstance(data, dict) else None
    if card_id is None:
        return False, None, ["server_message_incorrect_data"]
    combos = _combos_of(hub, card_id)
    sizes = sorted({combo["size"] for combo in combos})
    types = sorted({combo["type"] for combo in combos}, key=type_id)
    return True, {"comboSize": [{"code": size, "name": size} for size in sizes],
                  "comboType": [{"id": type_id(kind), "code": kind, "name": kind} for kind in types]}, []


def _combos(hub, link, data):
    card_id = _number(data.get("cardId")) if isinstance(data, dict) else None
    if card_id is None:
        return False, None, ["server_message_incorrect_data"]
    size, wanted_type = data.get("comboSize"), _number(data.get("comboTypeId"))
    stash = _stash(hub, link, data)
    rows = []
    for combo in _combos_of(hub, card_id):
        if size is not None and combo["size"] != size:
            continue
        if wanted_type is not None and type_id(combo["type"]) != wanted_type:
            continue
        rows.append(combo_row(hub, combo, stash))
    return True, rows, []


def combo_row(hub, combo, stash=frozenset()):
    """A combo as its entry reads it: its cards in order (the stash's marked) and its bonus."""
    row = copy.deepcopy(combo)
    row["full_cards"] = [dict(copy.deepcopy(hub.play.cards.cards[i]), haveInStash=int(i in stash))
                         for i in combo.get("cardIds", []) if i in hub.play.cards.cards]
    row["full_attributes"] = copy.deepcopy(combo.get("attributes", {}))
    return row


CATALOG_CALLS = {
    "catalog:getComboFiltersForCard": _filters,
    "catalog:getCombosForCard": _combos,
}
