"""A session over a real loopback socket: greeting, log-in, numbering, acknowledgements,
resends, renewal and the faults that act on numbered messages."""

import asyncio
import unittest

from protoserver import framing
from tests.protoclient import Client, running_server, read_log


def bodies(client) -> list:
    return [body for _header, body in client.delivered]


def pushes(client) -> list:
    return [body["data"]["n"] for body in bodies(client) if body.get("action") == "test:numbered"]


class SessionTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self._server_context = running_server()
        self.server = await self._server_context.__aenter__()
        self.hub = self.server.hub
        self.port = self.server.ports()["game"][0]
        self.client = Client(self.port, self.hub)

    async def asyncTearDown(self):
        await self.client.close()
        await self._server_context.__aexit__(None, None, None)

    async def signed_in(self, name="alice", password="alice-pass-1"):
        await self.client.connect()
        self.client.login(name, password)
        await self.client.wait(lambda: len(self.client.delivered) >= 1)
        return self.hub.find_session(name)

    async def test_greeting_answers_echo_and_server_info(self):
        await self.client.connect()
        info = await self.client.wait_typed("serverInfo")
        self.assertEqual(info.body, {"version": "3.4.8.382", "analyticId": 7001})
        self.assertNotIn(framing.PING, [getattr(i, "word", None) for i in self.client.received])

    async def test_remote_call_outside_a_session_is_plain(self):
        await self.client.connect()
        self.client.say({"action": "index:getAvailableLanguages", "data": None}, {"rpcId": 5})
        reply = await self.client.wait_frame(lambda f: f.header.get("rpcId") == 5)
        self.assertNotIn("id", reply.header)
        self.assertTrue(reply.body["success"])
        self.assertEqual([language["code"] for language in reply.body["data"]], ["en", "de"])

    async def test_unknown_and_dotted_actions_fail_and_are_noted(self):
        await self.client.connect()
        self.client.say({"action": "card.getAllFrames", "data": None}, {"rpcId": 1})
        reply = await self.client.wait_frame(lambda f: f.header.get("rpcId") == 1)
        self.assertFalse(reply.body["success"])
        self.assertEqual(reply.body["errors"], ["server_message_unknown_action"])
        self.assertIn("a remote call action without a colon",
                      [entry["what"] for entry in self.hub.anomalies])

    async def test_log_in_numbers_messages_from_one_and_acknowledges(self):
        session = await self.signed_in()
        header, body = self.client.delivered[0]
        self.assertEqual(header["id"], 1)
        self.assertEqual((body["type"], body["command"]), ("auth", "receiveUserData"))
        self.assertEqual(body["data"]["name"], "alice")
        self.assertNotIn("pass", body["data"])
        for n in range(3):
            self.client.say({"action": "test:echo", "data": {"n": n}}, {"rpcId": 10 + n})
        await self.client.wait(lambda: len(self.client.delivered) == 4)
        self.assertEqual([h["id"] for h, _ in self.client.delivered], [1, 2, 3, 4])
        self.assertEqual([h["rpcId"] for h, _ in self.client.delivered[1:]], [10, 11, 12])
        await self.client.wait(lambda: not self.client.stored)
        await self.client.wait(lambda: not session.stored)

    async def test_held_back_client_messages_are_asked_for_again(self):
        session = await self.signed_in()
        first = framing.encode_frame({"rpcId": 1, "id": 1}, {"action": "test:echo", "data": 1})
        third = framing.encode_frame({"rpcId": 3, "id": 3}, {"action": "test:echo", "data": 3})
        self.client.write(third + first)
        resend = await self.client.wait_typed("resend")
        self.assertEqual((resend.header["from"], resend.header["to"]), (2, 2))
        self.assertEqual(session.held.keys(), {3})
        self.client.write(framing.encode_frame({"rpcId": 2, "id": 2},
                                               {"action": "test:echo", "data": 2}))
        await self.client.wait(lambda: len(self.client.delivered) == 4)
        self.assertEqual([b["data"] for b in bodies(self.client)[1:]], [1, 2, 3])
        acks = [f.header["id"] for f in self.client.frames("ack")]
        self.assertEqual(acks, [3, 1, 2])

    async def test_duplicate_client_message_is_acknowledged_not_run_twice(self):
        await self.signed_in()
        frame = framing.encode_frame({"rpcId": 1, "id": 1}, {"action": "test:echo", "data": 1})
        self.client.write(frame + frame)
        await self.client.wait(lambda: len(self.client.frames("ack")) == 2)
        self.assertEqual(self.hub.rpc_counts["test:echo"], 1)

    async def test_client_resend_request_writes_the_range_again(self):
        session = await self.signed_in()
        self.client.ack = False
        await self.server.control.push({"count": "3"})
        await self.client.wait(lambda: len(self.client.frames()) >= 6)
        self.client.write(framing.encode_frame({"type": "resend", "from": 3, "to": 4}))
        await self.client.wait(lambda: len([f for f in self.client.frames(None)
                                            if f.header.get("id") in (3, 4)]) == 4)
        self.assertEqual(sorted(session.stored), [2, 3, 4])

    async def test_renewal_after_a_drop_replays_what_was_not_acknowledged(self):
        session = await self.signed_in()
        self.client.ack = False
        await self.server.control.push({"count": "2"})
        await self.client.wait(lambda: len(self.client.frames()) >= 5)
        await self.client.close()
        await self.client.wait(lambda: session.link is None)
        self.client.ack = True
        await self.server.control.push({"count": "1", "first": "3"})   # stored while away
        await self.client.connect()
        await self.client.wait(lambda: len(self.client.frames("signIn")) == 2)
        self.assertEqual(self.client.frames("signIn")[1].body["sessionId"], session.id)
        await self.client.wait(lambda: pushes(self.client) == [1, 2, 3])
        self.assertIs(session.link, self.hub.links[session.link.conn_id])

    async def test_renewal_moves_the_session_off_the_old_connection(self):
        session = await self.signed_in()
        second = Client(self.port, self.hub)
        second.session_id = self.client.session_id
        await second.connect()
        await second.wait_typed("signIn")
        await self.client.wait(self.client.closed.is_set)
        self.assertIs(session.link.conn_id, max(self.hub.links))
        await second.close()

    async def test_unknown_session_is_signed_out(self):
        self.client.session_id = "0" * 32
        await self.client.connect()
        sign_out = await self.client.wait_typed("signOut")
        self.assertEqual(sign_out.body, {"reason": "unknown_session"})

    async def test_renew_mode_new_opens_another_session(self):
        old = await self.signed_in()
        self.hub.faults.set("renew", "new")
        await self.client.close()
        await self.client.connect()
        await self.client.wait(lambda: len(self.client.frames("signIn")) == 2)
        self.assertNotEqual(self.client.session_id, old.id)
        self.assertNotIn(old.id, self.hub.sessions)
        await self.client.wait(lambda: bodies(self.client)[-1:] and
                               bodies(self.client)[-1].get("command") == "receiveUserData")

    async def test_counted_faults_on_numbered_messages(self):
        # The user record is message 1; the three pushes are 2, 3 and 4.
        cases = [
            ("gap", [3, 4, 2]),            # 2 is written only when the client asks for it
            ("reorder", [3, 2, 4]),
            ("duplicate", [2, 2, 3, 4]),
        ]
        for fault, wire_ids in cases:
            with self.subTest(fault):
                client = Client(self.port, self.hub)
                await client.connect()
                client.login("bob", "bob-pass-2")
                await client.wait(lambda: len(client.delivered) == 1)
                self.hub.faults.set(fault, count=1)
                await self.server.control.push({"count": "3", "user": "bob"})
                if fault == "gap":
                    await client.wait(lambda: 4 in client.held)
                    client.write(framing.encode_frame({"type": "resend", "from": 2, "to": 2}))
                await client.wait(lambda: pushes(client) == [1, 2, 3])
                ids = [f.header["id"] for f in client.frames() if "type" not in f.header]
                self.assertEqual(ids[1:], wire_ids)
                await client.close()

    async def test_an_unanswered_call_is_counted_and_only_its_next_calls_wait(self):
        await self.client.connect()
        self.hub.faults.parse("unanswered=test:echo,1")
        for rpc_id in (1, 2):
            self.client.say({"action": "test:echo", "data": rpc_id}, {"rpcId": rpc_id})
        reply = await self.client.wait_frame(lambda f: f.header.get("rpcId") is not None)
        self.assertEqual(reply.header["rpcId"], 2, "the first call got no answer")
        self.assertEqual(self.hub.rpc_counts["test:echo"], 2)
        self.hub.faults.set("unanswered", "test:echo")
        self.client.say({"action": "test:echo", "data": 3}, {"rpcId": 3})
        self.client.say({"action": "test:fail", "data": 4}, {"rpcId": 4})
        reply = await self.client.wait_frame(lambda f: f.header.get("rpcId") in (3, 4))
        self.assertEqual(reply.header["rpcId"], 4, "other actions are answered")
        self.assertEqual(self.hub.faults.unanswered, {"test:echo": None})

    async def test_a_late_answer_comes_after_a_later_call_with_what_was_held_then(self):
        await self.signed_in()
        self.hub.faults.set("late-answer", "test:echo,300")
        self.client.say({"action": "test:echo", "data": 1}, {"rpcId": 1})
        self.client.say({"action": "test:echo", "data": 2}, {"rpcId": 2})
        first = await self.client.wait_frame(lambda f: f.header.get("rpcId") is not None)
        self.assertEqual(first.header["rpcId"], 2, "only the next call is held back")
        late = await self.client.wait_frame(lambda f: f.header.get("rpcId") == 1)
        self.assertEqual(late.body["data"], 1)
        self.assertEqual(self.hub.faults.late, {})

    async def test_drop_mid_frame_keeps_the_message_for_the_renewal(self):
        await self.signed_in()
        self.hub.faults.set("drop-mid-frame", count=1)
        await self.server.control.push({"count": "1"})
        await self.client.wait(self.client.closed.is_set)
        self.assertEqual(pushes(self.client), [])
        await self.client.connect()
        await self.client.wait(lambda: pushes(self.client) == [1])

    async def test_logout_signs_out_and_forgets_the_session(self):
        await self.signed_in()
        self.client.say({"type": "auth", "command": "logout"})
        await self.client.wait_typed("signOut")
        self.assertEqual(self.hub.sessions, {})
        self.assertEqual(self.client.session_id, "")


class RandomDropTest(unittest.IsolatedAsyncioTestCase):
    """Calls and pushes through random drops arrive exactly once and in order."""

    async def test_calls_and_pushes_survive_random_drops(self):
        count = 400
        async with running_server(faults=["drop-random=0.02"]) as server:
            port = server.ports()["game"][0]
            client = Client(port, server.hub)
            await client.connect()
            client.login("alice", "alice-pass-1")
            drops = 0

            async def keep_connected():
                nonlocal drops
                while True:
                    await client.closed.wait()
                    drops += 1
                    await client.connect()

            keeper = asyncio.create_task(keep_connected())
            await client.wait(lambda: client.session_id != "" and client.connected.is_set())
            for n in range(count):
                client.say({"action": "test:echo", "data": {"n": n}}, {"rpcId": 100 + n})
            await server.control.push({"count": str(count)})
            replies = lambda: [b["data"]["n"] for h, b in client.delivered if "rpcId" in h]
            await client.wait(lambda: len(replies()) == count and len(pushes(client)) == count,
                              timeout=30)
            keeper.cancel()
            self.assertEqual(replies(), list(range(count)))
            self.assertEqual(pushes(client), list(range(1, count + 1)))
            self.assertEqual(server.hub.rpc_counts["test:echo"], count)
            self.assertGreater(drops, 0)
            session = server.hub.find_session("alice")
            await client.wait(lambda: not session.stored and not client.stored)
            self.assertEqual(server.hub.anomalies, [])
            await client.close()


class LogTest(unittest.IsolatedAsyncioTestCase):
    async def test_log_has_both_directions_and_no_secrets(self):
        async with running_server() as server:
            client = Client(server.ports()["game"][0], server.hub)
            await client.connect()
            client.login("alice", "alice-pass-1")
            await client.wait(lambda: len(client.delivered) == 1)
            session_id = client.session_id
            await client.close()
            entries = read_log(server)
        text = "\n".join(map(str, entries))
        self.assertNotIn("alice-pass-1", text)
        self.assertNotIn(session_id, text)
        frames = [e for e in entries if e["kind"] == "frame"]
        login = next(e for e in frames if e["dir"] == "in" and e.get("body", {}).get("command")
                     == "login")
        self.assertEqual(login["body"]["data"]["pass"], "***")
        self.assertEqual({e["dir"] for e in frames}, {"in", "out"})


if __name__ == "__main__":
    unittest.main()
