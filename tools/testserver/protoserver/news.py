"""The home page's news: the feed the game server relays at /news/facebook, in one of the
variants a test chooses through the control channel (/control/news?variant=...)."""

from pathlib import Path

from . import httpd

FEED_PATH = "/news/facebook"
# The variant files under world/news/; "missing" answers 404.
VARIANTS = {"valid": "feed-valid.xml", "broken": "feed-broken.html", "empty": "feed-empty.xml"}


def variant(hub) -> str:
    return getattr(hub, "news_variant", "valid")


def choose(hub, query) -> dict:
    name = query.get("variant", "valid")
    if name not in VARIANTS and name != "missing":
        raise ValueError("variant is one of " + ", ".join(sorted(VARIANTS) + ["missing"]))
    hub.news_variant = name
    return {"variant": name}


def feed_response(hub, world_folder: Path) -> httpd.Response:
    name = VARIANTS.get(variant(hub))
    if name is None:
        return httpd.not_found()
    kind = "application/rss+xml; charset=utf-8" if name.endswith(".xml") else "text/html; charset=utf-8"
    return httpd.Response(200, kind, (world_folder / "news" / name).read_bytes())
