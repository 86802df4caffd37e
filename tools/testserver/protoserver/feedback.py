"""The feedback calls: the login page's promotion pictures, the form's categories, the messages sent and the survey's answers, each
recorded for the tests (state "feedback"); a saved answer lands on the player's record."""

CATEGORIES = [
    {"id": 1, "code": "bug", "name": "Bug"},
    {"id": 2, "code": "thought", "name": "Thought"},
    {"id": 3, "code": "payment", "name": "Payment"},
]


def _record(hub) -> dict:
    record = getattr(hub, "feedback_record", None)
    if record is None:
        record = hub.feedback_record = {"sent": [], "surveys": []}
    return record


def describe(hub) -> dict:
    return _record(hub)


def _user_name(link):
    session = link.session
    return session.user.get("name") if session is not None and session.user else None


def _get_categories(hub, link, data):
    return True, CATEGORIES, []


def _send(hub, link, data):
    if not isinstance(data, dict) or not str(data.get("description") or "").strip():
        return False, None, ["feedback_form_errors"]
    mail = data.get("mail")
    if mail is not None and "@" not in str(mail):
        return False, {"wrongMail": True}, ["server_message_user_validation_invalid_email"]
    _record(hub)["sent"].append({"user": _user_name(link), **{k: data[k] for k in sorted(data)}})
    return True, None, []


def _save_survey(hub, link, data):
    answer = data.get("surveyResult") if isinstance(data, dict) else None
    if answer not in ("yes", "no"):
        return False, None, ["server_message_incorrect_data"]
    _record(hub)["surveys"].append({"user": _user_name(link), "surveyResult": answer})
    session = link.session
    if session is not None and session.user is not None:
        session.user["survey_result"] = answer
    return True, None, []


PROMO_IMAGES = ["/data/welcome/welcome1.png", "https://www.quarvyn.example/season", "/data/welcome/welcome2.png"]


def _promo_images(hub, link, data):
    return True, {"images": PROMO_IMAGES}, []


REMOTE_CALLS = {
    "feedback:getPromoImages": _promo_images,
    "feedback:getCategories": _get_categories,
    "feedback:send": _send,
    "feedback:saveSurvey": _save_survey,
}
