"""Hero creation and the look of a hero: the active races, the characters of a race, each
character's models with their customization options, items and image layers (built from the test
world's portraits, backdrops and item pictures), and the creation and update of a hero, which
check every field they are sent and refuse an `items` map that does not name one item of each
option of the model or unlocks more options than the hero has slots."""

import copy
import json

from . import lobby

DEFAULT_CUSTOMIZATIONS = 3
NAME_LIMIT = 30
BAD_DATA = "server_message_incorrect_data"
BAD_NAME = "edit_hero_bad_name"
BAD_CHARACTER = "edit_hero_bad_character"
BAD_MODEL = "edit_hero_bad_model"
BAD_ITEMS = "edit_hero_bad_items"
TOO_MANY_CUSTOMIZATIONS = "edit_hero_too_many_customizations"
UNKNOWN_HERO = "edit_hero_unknown_hero"

# The portraits each race's models wear, two per character in turn.
PORTRAITS = {1: ["aelinor", "sylwen", "ilythra"], 2: ["bram_holt", "merrow", "edric"],
             3: ["grukk", "varga"]}
BACKDROPS = ["aelinor", "bram_holt", "grukk", "merrow", "sylwen", "varga", "edric", "ilythra"]
WEAPONS = ["bow", "sword", "axe", "dagger", "staff", "totem"]
# Option code, hidden, the pictures its items take, and where their layer stands.
OPTIONS = [
    ("face", 1, "portrait", (20, 40, 10)),
    ("backdrop", 0, "backdrop", (0, 0, 0)),
    ("weapon", 0, "item", (300, 300, 20)),
    ("charm", 0, "item", (10, 300, 21)),
    ("banner", 0, "item", (300, 10, 22)),
]
MODEL_SIZE = (400, 400)


def _reference(hub, name):
    path = hub.world.folder / "game" / "reference" / name
    return json.loads(path.read_text(encoding="utf-8")) if path.is_file() else []


def _picture(kind: str, name: str) -> str:
    suffix = "jpg" if kind == "backdrop" else "png"
    return "/data/world/avatar/%s/%s.%s" % (kind, name, suffix)


class Looks:
    """Every character's models, options, items and layers, numbered so that ids never clash:
    model id = character id * 10 + n, option id = model id * 10 + n, item id = option id * 10 + n."""

    def __init__(self, hub):
        self.races = _reference(hub, "races.json")
        self.characters = _reference(hub, "characters.json")
        self.models, self.options, self.items, self.images = {}, {}, {}, {}
        for character in self.characters:
            portraits = PORTRAITS.get(character["race_id"], ["edric"])
            first = (character["id"] - 1) % len(portraits)
            for n in (1, 2):
                portrait = portraits[(first + n - 1) % len(portraits)]
                self._model(character, n, portrait)

    def _model(self, character, n, portrait):
        model_id = character["id"] * 10 + n
        width, height = MODEL_SIZE
        self.models.setdefault(character["id"], []).append(
            {"id": model_id, "code": "%s_%s" % (character["code"], portrait),
             "name": portrait.replace("_", " ").title(), "width": width, "height": height})
        self.options[model_id] = []
        self.images[model_id] = {}
        for k, (code, hidden, kind, (x, y, z)) in enumerate(OPTIONS, start=1):
            option_id = model_id * 10 + k
            self.options[model_id].append({"id": option_id, "code": code, "name": code.title(),
                                           "hidden": hidden})
            names = [portrait] if kind == "portrait" else self._choices(kind, k, model_id)
            rows = []
            for j, name in enumerate(names, start=1):
                item_id = option_id * 10 + j
                rows.append({"id": item_id, "code": name, "name": name.replace("_", " ").title()})
                self.images[model_id][item_id] = [{"id": item_id * 10 + 1, "image": _picture(kind, name),
                                                   "x": x, "y": y, "z": z}]
            self.items[option_id] = rows

    @staticmethod
    def _choices(kind, k, model_id):
        pool = BACKDROPS if kind == "backdrop" else WEAPONS
        start = (model_id + k) % len(pool)
        return [pool[(start + j) % len(pool)] for j in range(3)]

    def character(self, character_id):
        return next((row for row in self.characters if row["id"] == character_id), None)

    def model(self, character_id, model_id):
        return next((row for row in self.models.get(character_id, []) if row["id"] == model_id), None)

    def of_race(self, race_id) -> dict:
        chosen = [row for row in self.characters if row["race_id"] == race_id]
        models = {row["id"]: self.models.get(row["id"], []) for row in chosen}
        model_ids = [model["id"] for rows in models.values() for model in rows]
        options = {m: self.options[m] for m in model_ids}
        items = {option["id"]: self.items[option["id"]] for m in model_ids for option in self.options[m]}
        images = {m: self.images[m] for m in model_ids}
        return copy.deepcopy({"characters": chosen, "models": models, "options": options,
                              "items": items, "images": images})

    def look(self, model_id, items: dict, slots: int):
        """The customizations and the layers the `items` map picks for the model, or an error.
        Every option of the model must name exactly one of its items, with 1 (unlocked) or 0."""
        if not isinstance(items, dict):
            return None, None, BAD_ITEMS
        chosen = {}
        for key, value in items.items():
            try:
                item_id = int(key)
            except (TypeError, ValueError):
                return None, None, BAD_ITEMS
            if value not in (0, 1) or isinstance(value, bool):
                return None, None, BAD_ITEMS
            chosen[item_id] = value
        customizations, layers = {}, []
        for option in self.options.get(model_id, []):
            picked = [row["id"] for row in self.items[option["id"]] if row["id"] in chosen]
            if len(picked) != 1:
                return None, None, BAD_ITEMS
            customizations[option["code"]] = {"value": picked[0], "customized": chosen[picked[0]]}
            layers.extend(copy.deepcopy(self.images[model_id][picked[0]]))
        if len(customizations) != len(chosen):
            return None, None, BAD_ITEMS
        if sum(entry["customized"] for entry in customizations.values()) > slots:
            return None, None, TOO_MANY_CUSTOMIZATIONS
        return customizations, layers, None


def looks(hub) -> Looks:
    if not hasattr(hub, "hero_looks"):
        hub.hero_looks = Looks(hub)
    return hub.hero_looks


def _signed_in(handler):
    def call(hub, link, data):
        user = lobby._user(link)
        if user is None:
            return False, None, ["server_message_not_logged_in"]
        if not isinstance(data, dict):
            data = {}
        return handler(hub, user, data)
    return call


def _whole(value):
    return value if isinstance(value, int) and not isinstance(value, bool) else None


def _name(data):
    name = data.get("name")
    if not isinstance(name, str) or not name.strip() or len(name) > NAME_LIMIT:
        return None
    return name.strip()


@_signed_in
def _active_races(hub, user, data):
    return True, copy.deepcopy(looks(hub).races), []


@_signed_in
def _characters(hub, user, data):
    race_id = _whole(data.get("raceId", data.get("race_id")))
    return True, [copy.deepcopy(row) for row in looks(hub).characters if row["race_id"] == race_id], []


def _own_hero(hub, user, hero_id):
    hero_id = _whole(hero_id)
    return next((row for row in hub.play.book.of_user(user) if row["id"] == hero_id), None)


@_signed_in
def _customizations_of_race(hub, user, data):
    hero_id = data.get("heroId")
    if hero_id is not None and _own_hero(hub, user, hero_id) is None:
        return False, None, [UNKNOWN_HERO]
    race_id = _whole(data.get("race_id"))
    if not any(row["id"] == race_id for row in looks(hub).races):
        return False, None, [BAD_DATA]
    return True, looks(hub).of_race(race_id), []


@_signed_in
def _hero_customizations(hub, user, data):
    hero = _own_hero(hub, user, data.get("hero_id"))
    if hero is None:
        return False, None, [UNKNOWN_HERO]
    return True, copy.deepcopy(hero.get("customizations", {})), []


def _avatar(hero, model, layers, flip):
    avatar = copy.deepcopy(hero.get("avatar", {}))
    avatar.update(id=model["id"], code=model["code"], width=model["width"], height=model["height"],
                  flip=flip, images=layers)
    return avatar


def _flip(data):
    flip = data.get("flip")
    return flip if flip in (0, 1) and not isinstance(flip, bool) else None


@_signed_in
def _create(hub, user, data):
    world = looks(hub)
    name, flip = _name(data), _flip(data)
    character = world.character(_whole(data.get("character_id")))
    if name is None:
        return False, None, [BAD_NAME]
    if character is None:
        return False, None, [BAD_CHARACTER]
    model = world.model(character["id"], _whole(data.get("character_model_id")))
    if model is None:
        return False, None, [BAD_MODEL]
    if flip is None:
        return False, None, [BAD_DATA]
    customizations, layers, error = world.look(model["id"], data.get("items"), DEFAULT_CUSTOMIZATIONS)
    if error:
        return False, None, [error]
    hero = hub.play.book.create(user, character["id"], name)
    hero.update(max_customizations_count=DEFAULT_CUSTOMIZATIONS, customizations=customizations,
                character_model_id=model["id"], avatar=_avatar(hero, model, layers, flip))
    hub.created_heroes = getattr(hub, "created_heroes", []) + [hero["id"]]
    return True, {"id": hero["id"]}, []


@_signed_in
def _update(hub, user, data):
    world = looks(hub)
    hero = _own_hero(hub, user, data.get("hero_id"))
    if hero is None:
        return False, None, [UNKNOWN_HERO]
    name, flip = _name(data), _flip(data)
    if name is None:
        return False, None, [BAD_NAME]
    model = world.model(hero.get("character_id"), _whole(data.get("character_model_id")))
    if model is None:
        return False, None, [BAD_MODEL]
    if flip is None:
        return False, None, [BAD_DATA]
    slots = int(hero.get("max_customizations_count", DEFAULT_CUSTOMIZATIONS) or 0)
    customizations, layers, error = world.look(model["id"], data.get("items"), slots)
    if error:
        return False, None, [error]
    hero.update(name=name, customizations=customizations, character_model_id=model["id"],
                avatar=_avatar(hero, model, layers, flip))
    return True, {"id": hero["id"]}, []


def bought_customization(hero: dict):
    """A customization slot bought for gold."""
    hero["max_customizations_count"] = int(hero.get("max_customizations_count", 0) or 0) + 1


HERO_CREATION_CALLS = {
    "race:getActiveRaces": _active_races,
    "character:getCharacters": _characters,
    "character:getCharacterCustomizations": _customizations_of_race,
    "hero:getHeroCustomizations": _hero_customizations,
    "hero:createHero": _create,
    "hero:updateHero": _update,
}
