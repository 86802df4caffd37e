"""A scripted player over the socket: it signs in, finds a game, loads, plays every phase with the
AI's policy and saves its reward, speaking the client's protocol through the test server's own
protocol client (tests/protoclient.py)."""

import asyncio
import itertools
import time

from tests.protoclient import Client

from .ai import Policy
from .seat import REPORTED, ZONES

_rpc_ids = itertools.count(1)
GUEST_DATA = {"lang": "en", "referUrl": "", "analyticId": 0, "productId": "p" * 36,
              "platformCode": "android"}


class BotError(Exception):
    pass


class Bot:
    def __init__(self, port: int, difficulty="normal", seed: int = 0, timeout: float = 60.0):
        self.client = Client(port)
        self.policy = Policy(difficulty, seed)
        self.timeout = timeout
        self.read = 0                      # delivered messages handled so far
        self.user = self.hero = None
        self.collector, self.random = [], []
        self.turn, self.calmness, self.draws = 0, 0, 0
        self.result = None
        self.turnarounds = []              # seconds from this bot's "donePhase" to the next phase
        self._done_at = None
        self._held = None                  # a phase of this bot's not played yet

    # ---- the wire

    async def call(self, action: str, data=None):
        rpc_id = next(_rpc_ids)
        self.client.say({"action": action, "data": data if data is not None else {}},
                        {"rpcId": rpc_id})
        found = []

        def replied():
            found[:] = [body for header, body in self.client.delivered
                        if header.get("rpcId") == rpc_id]
            return bool(found)
        await self.client.wait(replied, self.timeout)
        if not found[0].get("success"):
            raise BotError("%s failed: %s" % (action, found[0].get("errors")))
        return found[0].get("data")

    def say(self, command: str, data=None):
        body = {"type": "play", "command": command}
        if data is not None:
            body["data"] = data
        self.client.say(body)

    async def next_push(self) -> tuple:
        """The next "play" push: (command, data)."""
        while True:
            await self.client.wait(lambda: len(self.client.delivered) > self.read, self.timeout)
            _header, body = self.client.delivered[self.read]
            self.read += 1
            if isinstance(body, dict) and body.get("type") == "play":
                if body.get("command") == "gameFound":
                    self.hero = body["data"]["hero"]
                return body.get("command"), body.get("data")
            if isinstance(body, dict) and body.get("command") == "receiveUserData":
                self.user = body["data"]

    async def sign_in_as_guest(self):
        await self.client.connect()
        self.client.say({"type": "auth", "command": "register",
                         "data": {"guest": True, "pass": "bot-pass", **GUEST_DATA}})
        await self.client.wait(lambda: self.client.delivered, self.timeout)
        self.user = self.client.delivered[0][1]["data"]
        self.read = 1

    async def close(self):
        await self.client.close()

    # ---- a game

    async def quick_game(self):
        """Searches a ranked quick game and plays it to its end."""
        self.say("startQuickGameSearch", {"heroId": 0})
        await self._until("gameFound")
        self.say("createRankingGame")
        await self._until("startGame")
        await self.play()

    async def _until(self, wanted: str):
        while True:
            command, data = await self.next_push()
            if command == wanted:
                return data
            if command in ("gameCanceled", "quickGameStop"):
                raise BotError("the game was called off: " + command)

    async def ai_game(self, difficulty="normal"):
        """A training game against the server's AI, played to its end."""
        await self.against_server({"type": "play", "command": "findAiGame", "data": {
            "heroId": 0, "difficulty": difficulty, "characterId": 5}})

    async def against_server(self, body: dict):
        """Any game the server plays (the find command's body), played to its end."""
        self.client.say(body)
        await self._until("gameFound")
        await self._until("startGame")
        await self.play()

    async def load(self):
        for action in ("play:loadEnviorment", "play:loadOpponentRandomDeck",
                       "play:loadOpponentCollectorDeck", "play:loadSpecialCards"):
            await self.call(action)
        self.random = list(await self.call("play:loadRandomDeck"))
        self.collector = list(await self.call("play:loadCollectorDeck"))
        self.say("doneInitialLoading")

    async def play(self):
        await self.load()
        await self.play_on()

    async def play_on(self, until_turn: int = 0):
        """Answers the battle's pushes until its end, or until its own first phase of the turn
        `until_turn`, which is then played by the next call."""
        if self._held:
            data, self._held = self._held, None
            await self._move(data["phase"])
            self._done_at = time.monotonic()
        while self.result is None:
            command, data = await self.next_push()
            if command == "changeTurn":
                self.turn = data["turn"]
            elif command == "changePhase" and self.turn == until_turn and data["moveLock"]:
                self.calmness, self._held = data.get("calmness", 0), data
                return
            elif command == "changePhase":
                self.calmness = data.get("calmness", 0)
                if self._done_at is not None:
                    self.turnarounds.append(time.monotonic() - self._done_at)
                    self._done_at = None
                if data.get("moveLock", 0) > 0:
                    await self._move(data["phase"])
                    self._done_at = time.monotonic()
            elif command == "collideCards":
                self.say("readyForCollecting")
            elif command in ("winGame", "loseGame"):
                self.result = (command == "winGame", data)
                self.saved = await self.call("play:saveReward", {"reward": "receiveExp"})

    async def _move(self, phase: str):
        sync = await self.call("play:gameSync")
        mine = sync["mine"]
        limit = mine["slots"]["handSlots"] if self.turn == 1 else mine["slots"]["drawCards"]
        view = {"turn": self.turn, "phase": phase, "calmness": self.calmness,
                "drawsLeft": limit, "mine": mine, "theirs": sync, "hero": self.hero,
                "decks": {"randomDeck": True, "opponentCollectorDeck": bool(self.collector)}}
        mine["collectionSize"] = len(self.collector)
        cards = {card["uid"]: card for zone in ("hand", "play", "buff", "special")
                 for card in mine[zone]}
        zones = {zone: [card["uid"] for card in mine[zone]] for zone in ZONES}
        for action in self.policy.plan(view):
            if action[0] == "draw":
                drawn = await self._draw(action[1])
                if drawn:
                    zones["hand"].append(drawn)
            else:
                _move, uid, source, target = action
                self.say("reportMoveCard", {
                    "card": cards[uid], "fromZone": "opponent" + source.capitalize(),
                    "toZone": "opponent" + target.capitalize(),
                    "turnInfo": {"turn": self.turn, "phase": phase}})
                zones[source].remove(uid)
                zones[target].append(uid)
        reported = {key: zones[key] for key in REPORTED[phase]}
        self.say("donePhase", {"cards": reported, "combos": None})

    async def _draw(self, deck: str):
        pile = self.collector if deck == "opponentCollectorDeck" else self.random
        if deck == "randomDeck" and len(pile) < 10:
            pile.extend(await self.call("play:loadRandomDeck"))
        if not pile:
            return None
        card = pile.pop(0)
        self.say("reportDrawCard", {"card": card, "deck": deck,
                                    "turnInfo": {"turn": self.turn, "phase": "draw"}})
        return card["uid"]


async def bot_battle(port: int, difficulties=("normal", "normal"), seed: int = 0,
                     timeout: float = 60.0) -> dict:
    """One quick game between two guest bots; the first bot's view of the result."""
    bots = [Bot(port, difficulty, seed * 2 + i, timeout) for i, difficulty in
            enumerate(difficulties)]
    try:
        for bot in bots:
            await bot.sign_in_as_guest()
        await asyncio.gather(bots[0].quick_game(), bots[1].quick_game())
        won, data = bots[0].result
        turns = next(row["hero"] for row in data["table"] if row["param"] == "turns")
        return {"winner": 0 if won else 1, "turns": turns, "result": data["gameResult"],
                "turnarounds": bots[0].turnarounds + bots[1].turnarounds}
    finally:
        for bot in bots:
            await bot.close()
