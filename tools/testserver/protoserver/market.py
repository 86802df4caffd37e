"""The market's remote calls and the payment page: credit packets and currencies, the conversion
of credits into a hero's gold, vouchers, the services sold in gold and in credits, and a payment
page served over HTTP whose opening registers the payment and pushes its confirmation."""

import copy
import html
import json
import math
import secrets

from . import hero_creation, organizer

PAYMENT_PATH = "/payment/"
MAX_CONFIRM_AFTER = 3600
# The services sold in gold that bring new cards, and how many; the cards wait to be placed.
CARD_SERVICES = {"card_pack": 5}


def _market(hub) -> dict:
    data = getattr(hub, "market_world", None)
    if data is None:
        path = hub.world.folder / "game" / "market.json"
        data = hub.market_world = json.loads(path.read_text(encoding="utf-8"))
        hub.market_vouchers = copy.deepcopy(data.get("vouchers", {}))
        hub.market_payments = {}
    return data


def _user(link):
    return link.session.user if link.session else None


def _hero_of(hub, user, data):
    hero_id = data.get("heroId") if isinstance(data, dict) else None
    if not isinstance(hero_id, int) or isinstance(hero_id, bool):
        return None
    return next((row for row in hub.play.book.of_user(user) if row["id"] == hero_id), None)


def _push(hub, user, command, data):
    session = hub.find_session(user.get("name"))
    if session is not None:
        hub.say(session, {}, {"action": "market:" + command, "data": data})


def _service_price(hub, data, table):
    if not isinstance(data, dict):
        return None
    prices = _market(hub)[table]
    for key in (data.get("translationCode"), data.get("service"), data.get("code")):
        if isinstance(key, str) and key in prices:
            return prices[key]
    return None


def _packets(hub, link, data):
    if _user(link) is None:
        return False, None, ["server_message_not_logged_in"]
    market = _market(hub)
    return True, {key: copy.deepcopy(market[key]) for key in ("packets", "starter_pack", "big_sms")}, []


def _currencies(hub, link, data):
    return True, copy.deepcopy(_market(hub)["currencies"]), []


def _rate(hub, link, data):
    return True, {"rate": _market(hub)["conversion_rate"]}, []


def _price(hub, link, data):
    for table in ("gold_prices", "credit_prices"):
        price = _service_price(hub, data, table)
        if price is not None:
            return True, {"price": price}, []
    return False, None, ["market_unknown_service"]


def _convert(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    if hero is None:
        return False, None, ["gift_unknown_hero"]
    try:
        gold = int(float(data.get("gold", 0)))
    except (TypeError, ValueError):
        gold = 0
    credits = math.ceil(gold * _market(hub)["conversion_rate"])
    if gold <= 0 or credits > user.get("credits", 0):
        return False, None, ["purchase_window_conversion_error"]
    user["credits"] = user.get("credits", 0) - credits
    hero["gold"] = int(hero.get("gold", 0)) + gold
    hub.market_conversions = getattr(hub, "market_conversions", []) + [
        {"heroId": hero["id"], "gold": gold, "credits": credits, "heroGold": hero["gold"]}]
    return True, {"hero": copy.deepcopy(hero), "user": hub.world.user_record(user)}, []


def _in_gold(hub, link, data):
    user = _user(link)
    hero = _hero_of(hub, user, data) if user else None
    price = _service_price(hub, data, "gold_prices")
    if hero is None or price is None:
        return False, None, ["market_unknown_service"]
    if int(hero.get("gold", 0)) < price:
        return False, None, ["purchase_window_not_enough_gold_error"]
    hero["gold"] = int(hero.get("gold", 0)) - price
    service = data.get("service")
    hub.market_sales = getattr(hub, "market_sales", []) + [{"service": service, "code": data.get("code"),
                                                            "gold": price}]
    if service == "hero_customization":
        hero_creation.bought_customization(hero)
    if service == "bribe_enemy":
        from . import campaign
        campaign.bribed(hub, user, hero, data.get("code"))
    result = {"hero": copy.deepcopy(hero), "gold": hero["gold"]}
    if service in CARD_SERVICES:
        cards = organizer.store(hub).grant_new_cards(hero, _new_card_ids(hub, hero, CARD_SERVICES[service]))
        # A card pack's result is the list of its cards.
        result = cards if service == "card_pack" else dict(result, cards=cards)
    return True, [copy.deepcopy(hero), result], []


def _new_card_ids(hub, hero: dict, count: int) -> list:
    """Cards the hero can play, taken in turn through the card set, so each sale brings others."""
    cards = hub.play.cards
    fitting = [i for i in cards.plain_ids if cards.playable_by(cards.cards[i], hero)] or cards.plain_ids
    start = getattr(hub, "market_card_turn", 0)
    hub.market_card_turn = start + count
    return [fitting[(start + n) % len(fitting)] for n in range(count)] if fitting else []


def _in_credits(hub, link, data):
    user = _user(link)
    price = _service_price(hub, data, "credit_prices")
    if user is None or price is None:
        return False, None, ["market_unknown_service"]
    if user.get("credits", 0) < price:
        return False, None, ["purchase_window_not_enough_credits_error"]
    user["credits"] = user.get("credits", 0) - price
    return True, [hub.world.user_record(user), {}], []


def _voucher(hub, link, data):
    user = _user(link)
    _market(hub)
    code = data.get("code") if isinstance(data, dict) else None
    voucher = hub.market_vouchers.get(code) if isinstance(code, str) else None
    if user is None or voucher is None:
        return False, None, ["purchase_window_voucher_unknown"]
    if voucher["used"]:
        return False, None, ["purchase_window_voucher_used"]
    voucher["used"] = True
    user["credits"] = user.get("credits", 0) + voucher["credits"]
    record = hub.world.user_record(user)
    _push(hub, user, "updateCreditAmount", {"user": record, "amount": voucher["credits"]})
    return True, {"user": record}, []


def _payment_params(hub, link, data):
    user = _user(link)
    market = _market(hub)
    packet_id = data.get("creditPacketId") if isinstance(data, dict) else None
    offered = market["packets"] + [market["starter_pack"]]
    packet = next((row for row in offered if row["id"] == packet_id), None)
    if user is None or packet is None:
        return False, None, ["market_unknown_packet"]
    token = secrets.token_hex(8)
    hub.market_payments[token] = {"user": user["name"], "packet": packet["id"], "credits": packet["credits"],
                                  "currencyCode": data.get("currencyCode"), "ePayBgMode": data.get("ePayBgMode"),
                                  "opened": False, "confirmed": False}
    base = getattr(hub, "http_base", "http://127.0.0.1")
    return True, {"url": base + PAYMENT_PATH + token}, []


def payment_page(hub, path: str):
    """The page at the address getPaymentParams returned: opening it registers the payment once and
    pushes its confirmation with the new balance, at once or `/control/payment`'s confirmAfter
    seconds later on the referee's clock. Returns (status, html)."""
    _market(hub)
    token = path[len(PAYMENT_PATH):]
    payment = hub.market_payments.get(token)
    if payment is None:
        return 404, "<html><body><p>No such payment.</p></body></html>"
    if not payment["opened"]:
        payment["opened"] = True
        delay = getattr(hub, "market_confirm_after", 0)
        if delay > 0:
            hub.play.clock.call_later(delay, _confirm, hub, token)
        else:
            _confirm(hub, token)
    body = ("<html><body><form method=\"get\" action=\"%s\"><p>Payment %s: %d credits registered.</p>"
            "<input type=\"submit\" value=\"Back to the game\"></form></body></html>"
            % (html.escape(PAYMENT_PATH + token), html.escape(token), payment["credits"]))
    return 200, body


def _confirm(hub, token):
    payment = hub.market_payments[token]
    payment["confirmed"] = True
    user = hub.world.find_user(payment["user"])
    user["credits"] = user.get("credits", 0) + payment["credits"]
    _push(hub, user, "paymentConfirmed", {"user": hub.world.user_record(user), "paymentId": token})


def payment_route(hub):
    """/control/payment?confirmAfter=S: payment pages opened from now on confirm S seconds later
    on the referee's clock (0: at once), so a run sees the window wait on its own time, however
    soon the browser's stand-in opened the page."""
    async def route(query):
        try:
            seconds = float(query.get("confirmAfter", ""))
        except ValueError:
            seconds = -1.0
        if not 0 <= seconds <= MAX_CONFIRM_AFTER:
            raise ValueError("confirmAfter is a number of seconds from 0 to %d" % MAX_CONFIRM_AFTER)
        hub.market_confirm_after = seconds
        return {"confirmAfter": seconds}
    return route


def describe(hub) -> dict:
    return {"payments": copy.deepcopy(getattr(hub, "market_payments", {})),
            "sales": copy.deepcopy(getattr(hub, "market_sales", [])),
            "conversions": copy.deepcopy(getattr(hub, "market_conversions", []))}


MARKET_CALLS = {
    "market:getCreditPackets": _packets,
    "market:getCurrencies": _currencies,
    "market:getConvertionRate": _rate,
    "market:getPrice": _price,
    "market:convertCredits": _convert,
    "market:purchaseInGold": _in_gold,
    "market:purchaseInCredits": _in_credits,
    "market:enterVoucher": _voucher,
    "market:getPaymentParams": _payment_params,
}
