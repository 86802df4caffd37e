"""The market page's offers and what buying them does: card packs and training packs (the
reference lists), single cards of a hero's race (the hero's own cards and the others, in
credits), outfit sets per race (in credits), and the gamble with its price, chances, results and
six-hour cool-down. Purchases change the hero's gold, experience, cards and outfits and the
user's credits for the run, so the next load shows them. Calls for other services go on to the
market's own handlers."""

import copy
import json

from . import lobby, market, organizer

COOL_DOWN = 6 * 3600
GAMBLE_OUTCOMES = ("gold", "cards", "both", "nothing")
COOL_DOWN_ERROR = "market_gamble_cool_down"
NOT_ENOUGH_GOLD = "purchase_window_not_enough_gold_error"
NOT_ENOUGH_CREDITS = "purchase_window_not_enough_credits_error"
UNKNOWN = "market_unknown_service"


class MarketStore:
    def __init__(self, hub):
        self.hub = hub
        game = hub.world.folder / "game"
        self.offers = json.loads((game / "market_offers.json").read_text(encoding="utf-8"))
        self.packs = organizer._reference(hub, "card_packs.json")
        self.trainings = organizer._reference(hub, "training_packs.json")
        self.outfits = {}       # hero id -> codes of the sets bought
        self.gambled_at = {}    # hero id -> when it last gambled (the play clock's seconds)
        self.outcomes = {}      # hero id -> what its next gamble wins
        self.sales = []
        self._turn = 0

    # ---- what is offered

    def pool(self, hero: dict, heroic: bool) -> list:
        cards = self.hub.play.cards.cards.values()
        race = hero.get("race_id")
        if heroic:
            return [row for row in cards if row.get("hero") and row.get("race_id") == race]
        return [row for row in cards if not row.get("hero") and row.get("race_id") in (race, 0)
                and row.get("frame") != "common"][: self.offers["single_cards_listed"]]

    def card_rows(self, hero: dict, heroic: bool) -> list:
        service = "hero_card" if heroic else "single_card"
        price = self.offers["hero_card_price" if heroic else "single_card_price"]
        return [{"service_code": service, "price": price, "card_id": row["id"], "cardData": copy.deepcopy(row)}
                for row in self.pool(hero, heroic)]

    def sets_for(self, hero: dict) -> list:
        owned = self.outfits.get(hero["id"], set())
        listed = self.offers["premium_sets"].get(str(hero.get("race_id")), [])
        return [copy.deepcopy(row) for row in listed if row["code"] not in owned]

    def now(self) -> float:
        # The referee's clock: in the runs it follows the clients' own time, so a cool-down lasts
        # as long on a client's clock whatever the machine's load.
        return self.hub.play.clock.now()

    def cool_down(self, hero_id) -> int:
        played = self.gambled_at.get(hero_id)
        if played is None:
            return 0
        return max(0, int(COOL_DOWN - (self.now() - played)))

    # ---- prices

    def gold_price(self, data) -> int:
        service, code = data.get("service"), data.get("code")
        if service == "card_pack":
            return next((row["price"] for row in self.packs if row["code"] == code), None)
        if service == "training_pack":
            return next((row["price"] for row in self.trainings if row["code"] == code), None)
        if service == "gamble":
            return self.offers["gamble_price"]
        return None

    def credit_price(self, hero, data) -> int:
        service, code = data.get("service"), data.get("code")
        if service in ("hero_card", "single_card") and hero is not None:
            row = next((r for r in self.card_rows(hero, service == "hero_card") if r["cardData"]["code"] == code), None)
            return row["price"] if row else None
        if service == "rare_premium_set":
            sets = [row for listed in self.offers["premium_sets"].values() for row in listed]
            return next((row["price"] for row in sets if row["code"] == code), None)
        return None

    # ---- what buying gives

    def grant(self, hero: dict, ids: list) -> list:
        return organizer.store(self.hub).grant_new_cards(hero, ids)

    def next_ids(self, pool: list, count: int) -> list:
        ids = []
        for _ in range(count):
            ids.append(pool[self._turn % len(pool)]["id"])
            self._turn += 1
        return ids

    def pack_cards(self, hero: dict, code: str) -> list:
        pack = next(row for row in self.packs if row["code"] == code)
        pool = [row for row in self.hub.play.cards.cards.values()
                if not row.get("hero") and row.get("race_id") in (hero.get("race_id"), 0)]
        return self.grant(hero, self.next_ids(pool, int(pack["size"])))

    def gamble(self, hero: dict) -> dict:
        outcome = self.outcomes.get(hero["id"], "cards")
        result = {"gold": 0, "cards": []}
        if outcome in ("gold", "both"):
            result["gold"] = self.offers["gamble_gold"]
            hero["gold"] = int(hero.get("gold", 0)) + result["gold"]
        if outcome in ("cards", "both"):
            pool = [row for row in self.hub.play.cards.cards.values()
                    if not row.get("hero") and row.get("race_id") in (hero.get("race_id"), 0)]
            result["cards"] = self.grant(hero, self.next_ids(pool, self.offers["gamble_cards"]))
        self.gambled_at[hero["id"]] = self.now()
        return result


def store(hub) -> MarketStore:
    if not hasattr(hub, "market_store"):
        hub.market_store = MarketStore(hub)
    return hub.market_store


def _hero(hub, link, data):
    user = lobby._user(link)
    return user, (lobby._hero_of(hub, user, data) if user else None)


def _card_packs(hub, link, data):
    return True, copy.deepcopy(store(hub).packs), []


def _training_packs(hub, link, data):
    return True, copy.deepcopy(store(hub).trainings), []


def _cards(heroic):
    def call(hub, link, data):
        user, hero = _hero(hub, link, data)
        if user is None:
            return False, None, ["server_message_not_logged_in"]
        # Without a hero there is nothing a hero could buy yet.
        return True, store(hub).card_rows(hero, heroic) if hero else [], []
    return call


def _premium_sets(hub, link, data):
    user, hero = _hero(hub, link, data)
    if hero is None:
        return False, None, ["market_unknown_hero"]
    return True, store(hub).sets_for(hero), []


def _gamble_information(hub, link, data):
    user, hero = _hero(hub, link, data)
    if hero is None:
        return False, None, ["market_unknown_hero"]
    return True, {"rewards": copy.deepcopy(store(hub).offers["gamble_rewards"])}, []


def _price(hub, link, data):
    user, hero = _hero(hub, link, data)
    shop = store(hub)
    price = shop.gold_price(data) if isinstance(data, dict) else None
    if price is None and isinstance(data, dict):
        price = shop.credit_price(hero, data)
    if price is None:
        return market._price(hub, link, data)
    return True, {"price": price}, []


def _in_gold(hub, link, data):
    shop = store(hub)
    price = shop.gold_price(data) if isinstance(data, dict) else None
    if price is None:
        return market._in_gold(hub, link, data)
    user, hero = _hero(hub, link, data)
    if hero is None:
        return False, None, [UNKNOWN]
    service = data.get("service")
    if service == "gamble" and shop.cool_down(hero["id"]) > 0:
        return False, None, [COOL_DOWN_ERROR]
    if int(hero.get("gold", 0)) < price:
        return False, None, [NOT_ENOUGH_GOLD]
    hero["gold"] = int(hero.get("gold", 0)) - price
    if service == "card_pack":
        result = shop.pack_cards(hero, data.get("code"))
    elif service == "training_pack":
        pack = next(row for row in shop.trainings if row["code"] == data.get("code"))
        hero["exp"] = int(hero.get("exp", 0)) + int(pack["exp"])
        result = {"hero": copy.deepcopy(hero), "exp": pack["exp"]}
    else:
        result = shop.gamble(hero)
        result["hero"] = copy.deepcopy(hero)
    shop.sales.append({"service": service, "code": data.get("code"), "heroId": hero["id"], "gold": price})
    return True, [copy.deepcopy(hero), result], []


def _in_credits(hub, link, data):
    shop = store(hub)
    user, hero = _hero(hub, link, data)
    price = shop.credit_price(hero, data) if isinstance(data, dict) else None
    if price is None:
        return market._in_credits(hub, link, data)
    if hero is None:
        return False, None, [UNKNOWN]
    if user.get("credits", 0) < price:
        return False, None, [NOT_ENOUGH_CREDITS]
    user["credits"] = user.get("credits", 0) - price
    service, code = data.get("service"), data.get("code")
    if service == "rare_premium_set":
        shop.outfits.setdefault(hero["id"], set()).add(code)
        hero.setdefault("premium_sets", []).append(code)
        result = {"premiumSet": code}
    else:
        card = next(r for r in shop.pool(hero, service == "hero_card") if r["code"] == code)
        result = shop.grant(hero, [card["id"]])
    shop.sales.append({"service": service, "code": code, "heroId": hero["id"], "credits": price})
    return True, [hub.world.user_record(user), result], []


def gamble_route(hub):
    """/control/gamble?hero=N&outcome=gold|cards|both|nothing[&coolDown=S]: what the hero's next
    gamble wins, and optionally a cool-down of S seconds from now (0 clears it)."""
    async def route(query):
        try:
            hero_id = int(query.get("hero", ""))
        except ValueError:
            raise ValueError("gamble needs a numeric hero")
        shop = store(hub)
        outcome = query.get("outcome")
        if outcome is not None:
            if outcome not in GAMBLE_OUTCOMES:
                raise ValueError("outcome is one of " + ", ".join(GAMBLE_OUTCOMES))
            shop.outcomes[hero_id] = outcome
        if "coolDown" in query:
            seconds = int(query["coolDown"])
            if seconds <= 0:
                shop.gambled_at.pop(hero_id, None)
            else:
                shop.gambled_at[hero_id] = shop.now() - (COOL_DOWN - seconds)
        return {"hero": hero_id, "outcome": shop.outcomes.get(hero_id, "cards"), "coolDown": shop.cool_down(hero_id),
                "sales": copy.deepcopy(shop.sales)}
    return route


def cool_down(hub, hero_id) -> int:
    return store(hub).cool_down(hero_id) if hasattr(hub, "market_store") else 0


MARKET_STORE_CALLS = {
    "market:getCardPacks": _card_packs,
    "market:getTrainingPacks": _training_packs,
    "market.card:getCards": _cards(True),
    "market.card:getCardsForSale": _cards(False),
    "market:getCustomizationPremiumSets": _premium_sets,
    "market:getHeroGambleInformation": _gamble_information,
    "market:getPrice": _price,
    "market:purchaseInGold": _in_gold,
    "market:purchaseInCredits": _in_credits,
}
