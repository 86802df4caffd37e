"""HTTP on its own ports, the control channel, the world's files and the command line."""

import asyncio
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from protoserver.world import World, default_world_dir, parse_language_file, strip_comments
from tests.protoclient import running_server

HERE = Path(__file__).resolve().parent.parent


async def http_get(port: int, path: str, method: str = "GET"):
    reader, writer = await asyncio.open_connection("127.0.0.1", port)
    writer.write(("%s %s HTTP/1.1\r\nHost: test\r\n\r\n" % (method, path)).encode())
    data = await asyncio.wait_for(reader.read(), 5)
    writer.close()
    head, _, body = data.partition(b"\r\n\r\n")
    status = int(head.split(b" ")[1])
    content_type = next(line.split(b": ")[1].decode() for line in head.split(b"\r\n")
                        if line.lower().startswith(b"content-type"))
    return status, content_type, body


class HttpTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self.folder = tempfile.TemporaryDirectory()
        content = Path(self.folder.name)
        (content / "data" / "card").mkdir(parents=True)
        (content / "data" / "card" / "fireball.png").write_bytes(b"\x89PNG fake")
        (content / "secret.txt").write_text("outside /data")
        self._context = running_server(content_dirs=[str(content)], content_port=0)
        self.server = await self._context.__aenter__()
        self.ports = self.server.ports()

    async def asyncTearDown(self):
        await self._context.__aexit__(None, None, None)
        self.folder.cleanup()

    async def test_game_server_files(self):
        cases = [
            ("/status", 200, "application/json"),
            ("/data/lang/en.txt", 200, "text/plain; charset=utf-8"),
            ("/attribute-effects.json", 200, "application/json; charset=utf-8"),
            ("/attribute-effects-icons.json", 200, "application/json; charset=utf-8"),
            ("/data/card/fireball.png", 200, "image/png"),
            ("/data/card/missing.png", 404, None),
            ("/data/../../users.json", 404, None),
            ("/%2e%2e/users.json", 404, None),
            ("/servers.json", 404, None),
            ("/privacy/en?txt=1", 200, None),
            ("/terms/de?txt=1", 200, None),
        ]
        for path, status, content_type in cases:
            with self.subTest(path):
                got_status, got_type, _body = await http_get(self.ports["http"], path)
                self.assertEqual(got_status, status)
                if content_type:
                    self.assertEqual(got_type, content_type)

    async def test_status_counts_players(self):
        _, _, body = await http_get(self.ports["http"], "/status")
        self.assertEqual(json.loads(body), {"status": "up", "players": 0})

    async def test_coordinator_lists_this_server(self):
        status, _, body = await http_get(self.ports["coordinator"], "/servers.json")
        self.assertEqual(status, 200)
        servers = json.loads(body)
        self.assertEqual(servers[0]["host"], "127.0.0.1")
        self.assertEqual(servers[0]["ports"], self.ports["game"])
        self.assertEqual((await http_get(self.ports["coordinator"], "/status"))[0], 404)

    async def test_picker_pages_follow_the_control_channel(self):
        coordinator, game = self.ports["coordinator"], self.ports["http"]
        cases = [("not%20json", "200", 200, b"not json"), ("[]", "200", 200, b"[]"),
                 ("%5B%7B%22host%22%3A%22a.test%22%7D%5D", "500", 500, b'[{"host":"a.test"}]')]
        for body, status, got_status, got_body in cases:
            with self.subTest(body):
                await http_get(game, "/control/servers?body=%s&status=%s" % (body, status))
                answer = await http_get(coordinator, "/servers.json")
                self.assertEqual((answer[0], answer[2]), (got_status, got_body))
        await http_get(game, "/control/servers?reset=1")
        self.assertEqual(json.loads((await http_get(coordinator, "/servers.json"))[2])[0]["host"],
                         "127.0.0.1")
        await http_get(game, "/control/status?delay_ms=200&status=up&players=")
        started = asyncio.get_running_loop().time()
        _, _, body = await http_get(game, "/status")
        self.assertGreaterEqual(asyncio.get_running_loop().time() - started, 0.2)
        self.assertEqual(json.loads(body), {"status": "up"})
        await http_get(game, "/control/status?status=down&players=7")
        self.assertEqual(json.loads((await http_get(game, "/status"))[2]),
                         {"status": "down", "players": 7})
        await http_get(game, "/control/status?reset=1")
        self.assertEqual(json.loads((await http_get(game, "/status"))[2]),
                         {"status": "up", "players": 0})

    async def test_content_port_serves_content_only(self):
        self.assertEqual((await http_get(self.ports["content"], "/data/card/fireball.png"))[0],
                         200)
        self.assertEqual((await http_get(self.ports["content"], "/status"))[0], 404)

    async def test_head_answers_without_a_body(self):
        status, _, body = await http_get(self.ports["http"], "/status", "HEAD")
        self.assertEqual((status, body), (200, b""))

    async def test_control_channel(self):
        http = self.ports["http"]
        status, _, body = await http_get(http, "/control/fault?name=gap&count=2")
        self.assertEqual(status, 200)
        self.assertEqual(json.loads(body)["faults"]["gap"], 2)
        state = json.loads((await http_get(http, "/control/state"))[2])
        self.assertEqual(state["faults"]["gap"], 2)
        self.assertEqual(state["ports"]["game"], self.ports["game"])
        bad = [("/control/fault?name=nonsense", 400), ("/control/push", 400),
               ("/control/send?what=nothing", 400), ("/control/nowhere", 404)]
        for path, expected in bad:
            with self.subTest(path):
                status, _, body = await http_get(http, path)
                self.assertEqual(status, expected)
                self.assertIn("error", json.loads(body))
        entries = json.loads((await http_get(http, "/control/log?since=0"))[2])["entries"]
        self.assertIn("control", [entry["kind"] for entry in entries])


class WorldTest(unittest.TestCase):
    def test_comment_rule(self):
        cases = [
            ('["en",{}]', '["en",{}]'),
            ("// heading\n[1]", "[1]"),
            ('[1, // after content\n2]', "[1, 2]"),
            ("\t// indented\n\t\t[3]", "[3]"),
            ("[4]\t// up to the tab\t,5]", "[4],5]"),
            ("//\n[6]", "//\n[6]"),                  # "//" right before a line break stays
            ("[7]\n// last line", "[7]\n// last line"),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(strip_comments(text), expected)

    def test_language_files_share_their_keys(self):
        folder = Path(default_world_dir()) / "http" / "data" / "lang"
        tables = {path.stem: parse_language_file(path.read_text(encoding="utf-8"))
                  for path in folder.glob("*.txt")}
        self.assertEqual(sorted(tables), ["de", "en"])
        self.assertEqual(tables["en"][0], "en")
        self.assertEqual(set(tables["en"][1]), set(tables["de"][1]))
        World(default_world_dir())   # refuses to load a world whose files do not parse

    def test_listed_languages_have_files(self):
        world = World(default_world_dir())
        known, languages = world.rpc_data("index:getAvailableLanguages")
        self.assertTrue(known)
        for language in languages:
            self.assertIsNotNone(world.http_file("/data/lang/%s.txt" % language["code"]))

    def test_reference_data_answers(self):
        world = World(default_world_dir())
        for action in ("card:getAllFrames", "attribute:getAllAttributes", "card:getAllCombos",
                       "character:getCharacterIcons"):
            with self.subTest(action):
                known, data = world.rpc_data(action)
                self.assertTrue(known)
                self.assertIsInstance(data, dict)
        self.assertEqual(world.rpc_data("card:../../users"), (False, None))
        self.assertEqual(world.rpc_data("card:nothing"), (False, None))


class CommandLineTest(unittest.TestCase):
    def test_ready_file_and_line(self):
        with tempfile.TemporaryDirectory() as folder:
            ready = os.path.join(folder, "ready.json")
            process = subprocess.Popen(
                [sys.executable, str(HERE / "main.py"), "--game-ports", "0", "0", "--http-port",
                 "0", "--coordinator-port", "0", "--ready-file", ready, "--fault", "no-ping"],
                stdout=subprocess.PIPE, text=True)
            try:
                line = process.stdout.readline()
                self.assertTrue(line.startswith("READY "), line)
                report = json.loads(line[len("READY "):])
                self.assertEqual(json.loads(Path(ready).read_text()), report)
                self.assertEqual(len(report["game"]), 2)
                self.assertNotIn(0, report["game"])
            finally:
                process.terminate()
                self.assertEqual(process.wait(10), 0)
                process.stdout.close()

    def test_bad_fault_is_refused(self):
        result = subprocess.run([sys.executable, str(HERE / "main.py"), "--fault", "nonsense"],
                                capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown fault", result.stderr)


if __name__ == "__main__":
    unittest.main()
