"""What the server picker reads, steerable by tests: the coordinator's "/servers.json" and the
game server's "/status". /control/servers?body=TEXT serves TEXT as the list (any text, so tests
can send broken lists; status=N answers with that HTTP status; reset=1 lists this server again).
/control/status?delay_ms=N&status=up|down&players=N answers the status page late or otherwise
(reset=1 answers at once, "up" with the session count)."""

import asyncio

from .httpd import Response, json_response


class PickerPages:
    def __init__(self):
        self.reset_servers()
        self.reset_status()

    def reset_servers(self):
        self.list_body = None
        self.list_status = 200

    def reset_status(self):
        self.delay_ms = 0
        self.status = "up"
        self.players = None

    def servers(self, default: list) -> Response:
        if self.list_body is None:
            return json_response(default, self.list_status)
        return Response(self.list_status, "application/json", self.list_body.encode())

    async def status_page(self, players: int) -> Response:
        if self.delay_ms > 0:
            await asyncio.sleep(self.delay_ms / 1000)
        reply = {"status": self.status}
        shown = self.players if self.players is not None else players
        if shown != "":
            reply["players"] = shown
        return json_response(reply)

    # ---- control routes

    async def control_servers(self, query):
        if query.get("reset") in ("1", "true"):
            self.reset_servers()
        else:
            self.list_body = query.get("body")
            self.list_status = int(query.get("status", 200))
        return {"body": self.list_body, "status": self.list_status}

    async def control_status(self, query):
        if query.get("reset") in ("1", "true"):
            self.reset_status()
        else:
            self.delay_ms = max(0, int(query.get("delay_ms", 0)))
            self.status = query.get("status", "up")
            players = query.get("players")
            self.players = int(players) if players not in (None, "") else players
        return {"delay_ms": self.delay_ms, "status": self.status, "players": self.players}
