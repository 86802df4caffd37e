"""The world of fixtures: users, static remote-call answers and the files served over HTTP.

Layout of a world folder:
  users.json            the accounts (list of objects; see README.md)
  rpc/<path>/<method>.json
                        the data of a successful reply to the remote call "<path>:<method>"
  http/...              files served as they are on the HTTP port ("/data/lang/en.txt" is
                        http/data/lang/en.txt)
"""

import json
import os
import re
from pathlib import Path
from typing import Optional

_COMMENT = re.compile(r"\t*//[^\r\n][^\r\n\t]*[\r\n\t]+")

# Fields of the user record pushed after sign-in; everything else in users.json stays on the server.
USER_RECORD_FIELDS = (
    "id", "name", "mail", "first_name", "last_name", "credits", "rank", "guest",
    "tutorial_completed", "survey_result", "allow_iap", "music_volume", "sound_volume",
    "mute_notfications", "mute_all", "mail_valid", "popup_notify_ranking", "isFriend",
    "mail_notify_news", "mail_notify_chat", "mail_notify_challenge", "mail_notify_gifts",
)


def strip_comments(text: str) -> str:
    return _COMMENT.sub("", text)


def parse_language_file(text: str):
    """[code, table] of a language file, or raises ValueError."""
    parsed = json.loads(strip_comments(text))
    if not (isinstance(parsed, list) and len(parsed) == 2 and isinstance(parsed[0], str)
            and isinstance(parsed[1], dict)):
        raise ValueError("a language file is [code, table]")
    return parsed


def safe_join(root: Path, url_path: str) -> Optional[Path]:
    """The file under root that a URL path names, or None when it would leave root."""
    parts = [part for part in url_path.split("/") if part]
    if any(part in (".", "..") or "\\" in part or "\0" in part for part in parts):
        return None
    candidate = root.joinpath(*parts) if parts else root
    try:
        resolved = candidate.resolve()
        root_resolved = root.resolve()
    except OSError:
        return None
    if resolved != root_resolved and root_resolved not in resolved.parents:
        return None
    return resolved if resolved.is_file() else None


class World:
    def __init__(self, folder: str):
        self.folder = Path(folder)
        self.http_root = self.folder / "http"
        self.users = json.loads((self.folder / "users.json").read_text(encoding="utf-8"))
        self._next_user_id = max([user["id"] for user in self.users] + [1000]) + 1
        self._check_language_files()

    def _check_language_files(self):
        lang_dir = self.http_root / "data" / "lang"
        for path in sorted(lang_dir.glob("*.txt")) if lang_dir.is_dir() else []:
            try:
                parse_language_file(path.read_text(encoding="utf-8"))
            except ValueError as error:
                raise ValueError("%s does not parse: %s" % (path, error)) from error

    def find_user(self, name: str) -> Optional[dict]:
        return next((user for user in self.users if user["name"] == name), None)

    def find_user_by_token(self, token: str) -> Optional[dict]:
        return next((user for user in self.users if token and user.get("accessToken") == token),
                    None)

    def find_user_by_mail(self, mail: str) -> Optional[dict]:
        return next((user for user in self.users if mail and user.get("mail") == mail), None)

    def add_user(self, name: str, password: str, **fields) -> dict:
        """A registration; kept in memory for this run only."""
        user = {"id": self._next_user_id, "name": name, "pass": password, "mail": "",
                "first_name": "", "last_name": "", "credits": 0, "rank": "novice", "guest": 0,
                "tutorial_completed": 0, "survey_result": None, "allow_iap": 1,
                "music_volume": 5, "sound_volume": 5, "mute_notfications": 0, "mute_all": 0,
                "mail_valid": 0, "popup_notify_ranking": 1, "isFriend": 0, "countryCode": "GB"}
        user.update(fields)
        self._next_user_id += 1
        self.users.append(user)
        return user

    @staticmethod
    def user_record(user: dict) -> dict:
        return {key: user[key] for key in USER_RECORD_FIELDS if key in user}

    def rpc_data(self, action: str):
        """(True, data) for a remote call answered from rpc/, else (False, None)."""
        path, _, method = action.partition(":")
        if not path or not method or not re.fullmatch(r"[A-Za-z0-9_.]+", path + method):
            return False, None
        file = safe_join(self.folder / "rpc", "%s/%s.json" % (path, method))
        if file is None:
            return False, None
        return True, json.loads(file.read_text(encoding="utf-8"))

    def http_file(self, url_path: str) -> Optional[Path]:
        return safe_join(self.http_root, url_path)


def default_world_dir() -> str:
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "world")
