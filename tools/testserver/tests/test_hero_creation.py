"""Hero creation over real sockets: races, characters and their looks, a hero created and edited
with every field checked, a new account without heroes until it creates one, and the cards a
purchase brings waiting to be placed."""

from protoserver import hero_creation
from tests.protoclient import Client
from tests.signed_in import SignedInTest


def _items(look: dict, model_id: int, unlocked: int) -> dict:
    """One item of each option of the model: the first, unlocked for the first selectable ones."""
    items, left = {}, unlocked
    for option in look["options"][str(model_id)]:
        first = look["items"][str(option["id"])][0]["id"]
        open_it = not option["hidden"] and left > 0
        left -= 1 if open_it else 0
        items[str(first)] = 1 if open_it else 0
    return items


class HeroCreationTest(SignedInTest):
    first_rpc = 700

    async def look_of_race(self, client, race_id, hero_id=None):
        reply = await self.call(client, "character:getCharacterCustomizations",
                                {"heroId": hero_id, "race_id": race_id})
        self.assertTrue(reply["success"], reply)
        return reply["data"]

    async def test_races_characters_and_their_looks(self):
        alice = await self.sign_in("alice")
        races = (await self.call(alice, "race:getActiveRaces", {}))["data"]
        self.assertEqual([race["code"] for race in races], ["elf", "human", "orc"])
        self.assertTrue(all(race["images"] for race in races), "each race has several pictures")
        elves = (await self.call(alice, "character:getCharacters", {"raceId": 1}))["data"]
        self.assertEqual([row["code"] for row in elves], ["elf_archer", "elf_keeper"])
        look = await self.look_of_race(alice, 1)
        self.assertEqual([row["id"] for row in look["characters"]], [1, 2])
        for model in look["models"]["1"]:
            options = look["options"][str(model["id"])]
            self.assertEqual([o["hidden"] for o in options], [1, 0, 0, 0, 0])
            for option in options:
                for item in look["items"][str(option["id"])]:
                    layers = look["images"][str(model["id"])][str(item["id"])]
                    self.assertTrue(layers and layers[0]["image"].startswith("/data/world/avatar/"))

    async def test_a_hero_is_created_only_from_a_sound_request(self):
        alice = await self.sign_in("alice")
        look = await self.look_of_race(alice, 3)
        model = look["models"]["5"][1]["id"]
        good = {"name": "My Orcs", "character_id": 5, "character_model_id": model,
                "items": _items(look, model, 3), "flip": 1}
        four = _items(look, model, 4)
        other_model = look["models"]["5"][0]["id"]
        cases = [
            ({"name": " "}, hero_creation.BAD_NAME),
            ({"name": "x" * 31}, hero_creation.BAD_NAME),
            ({"character_id": 99}, hero_creation.BAD_CHARACTER),
            ({"character_model_id": 11}, hero_creation.BAD_MODEL),
            ({"items": four}, hero_creation.TOO_MANY_CUSTOMIZATIONS),
            ({"items": _items(look, other_model, 0)}, hero_creation.BAD_ITEMS),
            ({"items": dict(list(good["items"].items())[1:])}, hero_creation.BAD_ITEMS),
            ({"items": dict(good["items"], **{"1": 0})}, hero_creation.BAD_ITEMS),
            ({"items": {k: 2 for k in good["items"]}}, hero_creation.BAD_ITEMS),
            ({"items": [1, 2]}, hero_creation.BAD_ITEMS),
            ({"flip": True}, hero_creation.BAD_DATA),
        ]
        for change, error in cases:
            with self.subTest(error=error, change=list(change)):
                reply = await self.call(alice, "hero:createHero", dict(good, **change))
                self.assertFalse(reply["success"])
                self.assertEqual(reply["errors"], [error])
        reply = await self.call(alice, "hero:createHero", good)
        self.assertTrue(reply["success"], reply)
        created = reply["data"]["id"]
        heroes = (await self.call(alice, "profile:getHeroList"))["data"]
        hero = next(row for row in heroes if row["id"] == created)
        self.assertEqual((hero["name"], hero["character_id"], hero["level"]), ("My Orcs", 5, 1))
        self.assertEqual(hero["avatar"]["flip"], 1)
        self.assertEqual(len(hero["avatar"]["images"]), 5)
        kept = (await self.call(alice, "hero:getHeroCustomizations", {"hero_id": created}))["data"]
        self.assertEqual(sum(entry["customized"] for entry in kept.values()), 3)

    async def test_a_hero_look_is_updated_within_its_slots_and_a_bought_slot_adds_one(self):
        alice = await self.sign_in("alice")
        look = await self.look_of_race(alice, 1, 1001)
        model = look["models"]["1"][0]["id"]
        update = {"hero_id": 1001, "name": "Aelinor Bright", "character_model_id": model,
                  "items": _items(look, model, 4), "flip": 0}
        refused = await self.call(alice, "hero:updateHero", update)
        self.assertEqual(refused["errors"], [hero_creation.TOO_MANY_CUSTOMIZATIONS])
        bought = await self.call(alice, "market:purchaseInGold",
                                 {"heroId": 1001, "service": "hero_customization", "code": "hero_customization"})
        self.assertTrue(bought["success"], bought)
        self.assertEqual(bought["data"][1]["hero"]["max_customizations_count"], 4)
        reply = await self.call(alice, "hero:updateHero", update)
        self.assertTrue(reply["success"], reply)
        hero = next(row for row in (await self.call(alice, "profile:getHeroList"))["data"] if row["id"] == 1001)
        self.assertEqual((hero["name"], hero["avatar"]["flip"]), ("Aelinor Bright", 0))
        other = await self.call(alice, "hero:updateHero", dict(update, hero_id=1004))
        self.assertEqual(other["errors"], [hero_creation.UNKNOWN_HERO], "another account's hero")

    async def test_a_new_account_lists_no_hero_until_it_creates_one(self):
        client = Client(self.port, self.hub)
        self.clients.append(client)
        await client.connect()
        client.say({"type": "auth", "command": "register", "data": {
            "firstName": "Nia", "lastName": "Nor", "userName": "nia", "mail": "nia@example.org",
            "pass": "nia-pass-1", "confirmPass": "nia-pass-1", "lang": "en", "analyticId": "",
            "productId": "", "platformCode": ""}})
        await client.wait(lambda: client.delivered)
        self.assertEqual((await self.call(client, "profile:getHeroList"))["data"], [])
        look = await self.look_of_race(client, 2)
        model = look["models"]["3"][0]["id"]
        reply = await self.call(client, "hero:createHero", {"name": "My Humans", "character_id": 3,
                                                             "character_model_id": model,
                                                             "items": _items(look, model, 1), "flip": 0})
        self.assertTrue(reply["success"], reply)
        heroes = (await self.call(client, "profile:getHeroList"))["data"]
        self.assertEqual([row["name"] for row in heroes], ["My Humans"])

    async def test_cards_a_purchase_brings_wait_to_be_placed_in_the_deck(self):
        alice = await self.sign_in("alice")
        hero = 1001
        for service, count in (("card_pack", 5),):
            reply = await self.call(alice, "market:purchaseInGold",
                                    {"heroId": hero, "service": service, "code": "grukk"})
            self.assertTrue(reply["success"], reply)
            result = reply["data"][1]
            cards = result
            self.assertEqual(len(cards), count, service)
        deck = (await self.call(alice, "market:getHeroCards", {"heroId": hero}))["data"]
        waiting = self.hub.hero_cards.new_cards[hero]
        self.assertEqual(len(waiting), 5)
        kept = [row["uid"] for row in deck][:19] + [waiting[0]["uid"]]
        left = [row["uid"] for row in deck][19:] + [row["uid"] for row in waiting[1:]]
        reply = await self.call(alice, "market:saveCardCollection",
                                {"heroId": hero, "cards": kept, "leftCards": left})
        self.assertTrue(reply["success"], reply)
        deck = (await self.call(alice, "market:getHeroCards", {"heroId": hero}))["data"]
        self.assertIn(waiting[0]["uid"], [row["uid"] for row in deck])
