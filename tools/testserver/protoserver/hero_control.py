"""/control/hero?id=N: a hero's row as the server holds it (gold, experience, level, and its look),
for tests that check what a battle's reward added or what the hero editor saved; with gold=G the
hero is given that much gold first, and with exp=E that much experience (a level-up close)."""


def hero_route(hub):
    async def hero(query):
        try:
            hero_id = int(query.get("id", ""))
        except ValueError:
            raise ValueError("hero needs a numeric id")
        row = hub.play.book.get(hero_id)
        if row is None:
            raise ValueError("no hero %d" % hero_id)
        if "gold" in query:
            row["gold"] = int(query["gold"])
        if "exp" in query:
            row["exp"] = int(query["exp"])
        return {key: row.get(key) for key in ("id", "name", "level", "gold", "exp", "prev_level",
                                                "next_level", "stat_points", "character_id",
                                                "character_model_id", "customizations", "avatar")}
    return hero
