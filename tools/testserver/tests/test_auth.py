"""Log-in, registration, transfer and the faults that act on connections."""

import asyncio
import unittest

from protoserver import framing
from protoserver.play.clock import VirtualClock
from tests.protoclient import LOGIN_DATA, Client, running_server


class AuthTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        self._context = running_server()
        self.server = await self._context.__aenter__()
        self.hub = self.server.hub
        self.client = Client(self.server.ports()["game"][0], self.hub)
        await self.client.connect()

    async def asyncTearDown(self):
        await self.client.close()
        await self._context.__aexit__(None, None, None)

    async def answer(self):
        return await self.client.wait_frame(lambda f: f.header.get("type") in ("signIn", "deny"))

    async def test_log_in_outcomes(self):
        cases = [
            ("alice", "alice-pass-1", "", "signIn", None),
            ("alice", "wrong", "", "deny", "server_message_wrong_pass"),
            ("nobody", "x", "", "deny", "server_message_wrong_user_name"),
            ("", "", "", "deny", "server_message_incorrect_data"),
            ("", "", "bob-token-2", "signIn", None),
            ("", "", "no-such-token", "deny", "server_message_incorrect_data"),
        ]
        for name, password, token, kind, code in cases:
            with self.subTest(name=name, token=token):
                self.client.received.clear()
                self.client.say({"type": "auth", "command": "login", "data": {
                    **LOGIN_DATA, "name": name, "pass": password, "accessToken": token}})
                answer = await self.answer()
                self.assertEqual(answer.header["type"], kind)
                if code:
                    self.assertEqual(answer.body["code"], code)
                    self.assertTrue(answer.body["message"])
        self.assertEqual(self.hub.anomalies, [])

    async def test_account_on_another_server_is_denied_then_transferred(self):
        self.client.login("carol", "carol-pass-3")
        denial = await self.answer()
        self.assertEqual(denial.body["code"], "server_message_account_on_other_server")
        self.assertEqual(denial.body["user"]["server_host"], "play2.example.test")
        self.client.received.clear()
        data = {key: value for key, value in LOGIN_DATA.items() if key != "accessToken"}
        self.client.say({"type": "auth", "command": "transferAccountAndLogin",
                         "data": {**data, "name": "carol", "pass": "carol-pass-3"}})
        self.assertEqual((await self.answer()).header["type"], "signIn")

    async def test_deny_fault_refuses_the_next_log_in_only(self):
        self.hub.faults.set("deny-login", "server_message_incorrect_data", count=1)
        self.client.login("alice", "alice-pass-1")
        self.assertEqual((await self.answer()).body["code"], "server_message_incorrect_data")
        self.client.received.clear()
        self.client.login("alice", "alice-pass-1")
        self.assertEqual((await self.answer()).header["type"], "signIn")

    async def test_guest_registration_returns_the_credentials(self):
        self.client.say({"type": "auth", "command": "register", "data": {
            "guest": True, "pass": "abcdefghij_1234", "lang": "en", "referUrl": "",
            "analyticId": 0, "productId": "p", "platformCode": "android"}})
        sign_in = await self.answer()
        self.assertGreater(sign_in.body["newRegistrationUserId"], 0)
        self.assertEqual(sign_in.body["guestPass"], "abcdefghij_1234")
        await self.client.wait(lambda: self.client.delivered)
        _header, push = self.client.delivered[0]
        self.assertEqual(push["data"]["name"], sign_in.body["guestName"])
        self.assertEqual(push["data"]["guest"], 1)

    async def test_auth_error_fault_answers_once_with_the_push_or_nothing(self):
        for failure in ("handleDbError", "handleServerError", "registrationFail"):
            with self.subTest(failure):
                self.client.received.clear()
                self.hub.faults.set("auth-error", failure)
                self.client.login("alice", "alice-pass-1")
                push = await self.client.wait_frame(lambda f: (f.body or {}).get("command") == failure)
                self.assertTrue(push.body["data"]["code"])
        self.hub.faults.set("auth-error", "none")
        self.client.login("alice", "alice-pass-1")
        self.client.received.clear()
        self.client.login("alice", "alice-pass-1")
        self.assertEqual((await self.answer()).header["type"], "signIn")
        self.assertEqual(len(self.client.frames("signIn")), 1, "the first log-in went unanswered")

    async def test_a_guest_takes_a_name_and_is_reminded_to_register(self):
        self.client.say({"type": "auth", "command": "register", "data": {
            "guest": True, "pass": "abcdefghij_1234", "lang": "en", "referUrl": "",
            "analyticId": 0, "productId": "p", "platformCode": "android"}})
        guest = (await self.answer()).body["guestName"]
        await self.server.control.push({"user": guest, "command": "remindToRegister"})
        await self.client.wait(lambda: any(body.get("command") == "remindToRegister"
                                           for _header, body in self.client.delivered))
        cases = [({"mail": "alice@example.test", "userName": "ghost"}, ["registration_error_mail_taken"]),
                 ({"mail": "g@example.test", "userName": "alice"}, ["registration_error_user_name_taken"]),
                 ({"mail": "g@example.test", "userName": "ghost"}, [])]
        for number, (data, errors) in enumerate(cases, start=1):
            with self.subTest(data=data):
                self.client.say({"action": "profile:updateUser", "data": {**data, "fast": 1}},
                                {"rpcId": number})
                reply = await self.client.wait_frame(lambda f: f.header.get("rpcId") == number)
                self.assertEqual(reply.body["errors"], errors)
                self.assertEqual(reply.body["success"], not errors)
        self.assertEqual(reply.body["data"]["name"], "ghost")
        self.assertEqual(reply.body["data"]["guest"], 0)

    async def test_registration_failure_is_pushed(self):
        fields = {"firstName": "A", "lastName": "B", "mail": "new@example.test",
                  "userName": "alice", "pass": "p1", "confirmPass": "p1", "lang": "en",
                  "referUrl": "", "analyticId": 0, "productId": "p", "platformCode": "android"}
        self.client.say({"type": "auth", "command": "register", "data": fields})
        failure = await self.client.wait_frame(
            lambda f: (f.body or {}).get("command") == "registrationFail")
        self.assertEqual(failure.body["data"]["code"], "registration_error_user_name_taken")
        self.client.say({"type": "auth", "command": "register",
                         "data": {**fields, "userName": "dora"}})
        sign_in = await self.answer()
        self.assertGreater(sign_in.body["newRegistrationUserId"], 0)
        self.assertNotIn("guestName", sign_in.body)

    async def test_missing_login_keys_are_noted(self):
        self.client.say({"type": "auth", "command": "login",
                         "data": {"name": "alice", "pass": "alice-pass-1"}})
        await self.answer()
        self.assertEqual(self.hub.anomalies[0]["missing"],
                         ["accessToken", "analyticId", "lang", "platformCode", "productId"])


class ConnectionFaultTest(unittest.IsolatedAsyncioTestCase):
    async def test_refused_port_and_reopening(self):
        async with running_server() as server:
            first, second = server.ports()["game"]
            await server.control.fault({"name": "refuse", "value": str(first)})
            with self.assertRaises(ConnectionRefusedError):
                await asyncio.open_connection("127.0.0.1", first)
            client = Client(second, server.hub)
            await client.connect()
            await client.close()
            await server.control.fault({"name": "refuse", "off": "1"})
            client = Client(first, server.hub)
            await client.connect()
            await client.close()

    async def test_silent_port_says_nothing(self):
        async with running_server() as server:
            silent_port, other_port = server.ports()["game"]
            await server.control.fault({"name": "silent", "value": str(silent_port),
                                        "count": "1"})
            quiet = Client(silent_port, server.hub)
            await quiet.connect(greet=False)
            quiet.write(framing.PING + framing.ECHO)
            # A round trip on the other port takes longer than the echo would have.
            talking = Client(other_port, server.hub)
            await talking.connect()
            talking.say({"action": "test:echo", "data": 1}, {"rpcId": 1})
            await talking.wait_frame(lambda f: f.header.get("rpcId") == 1)
            self.assertEqual(quiet.received, [])
            await quiet.close()
            await talking.close()
            again = Client(silent_port, server.hub)      # the fault was for one connection
            await again.connect()
            await again.close()

    async def test_split_writes_arrive_whole(self):
        async with running_server(faults=["split=1"]) as server:
            client = Client(server.ports()["game"][0], server.hub)
            await client.connect()
            client.say({"action": "test:echo", "data": "ünïcödé"}, {"rpcId": 1})
            reply = await client.wait_frame(lambda f: f.header.get("rpcId") == 1)
            self.assertEqual(reply.body["data"], "ünïcödé")
            await client.close()

    async def test_pings_follow_the_interval_and_stop_on_request(self):
        async with running_server(ping_interval=0.01) as server:
            client = Client(server.ports()["game"][0], server.hub)
            await client.connect()
            pings = lambda: [i for i in client.received if getattr(i, "word", "") == "ping"]
            await client.wait(lambda: len(pings()) >= 2)
            server.hub.faults.set("no-ping")
            seen = len(pings())
            client.say({"action": "test:echo", "data": 1}, {"rpcId": 1})
            await client.wait_frame(lambda f: f.header.get("rpcId") == 1)
            self.assertLessEqual(len(pings()), seen + 1)
            await client.close()

    async def test_pings_keep_to_the_play_clock_not_the_wall(self):
        clock = VirtualClock()
        async with running_server(ping_interval=10, play_clock=clock) as server:
            client = Client(server.ports()["game"][0], server.hub)
            await client.connect()
            pings = lambda: [i for i in client.received if getattr(i, "word", "") == "ping"]
            for rpc_id, moved in ((1, 0), (2, 9.9)):
                clock.advance(moved)
                client.say({"action": "test:echo", "data": 1}, {"rpcId": rpc_id})
                await client.wait_frame(lambda f, rpc_id=rpc_id: f.header.get("rpcId") == rpc_id)
                self.assertEqual(pings(), [], moved)
            clock.advance(0.1)
            await client.wait(lambda: len(pings()) == 1)
            await client.close()

    async def test_broken_data_the_control_channel_sends(self):
        async with running_server() as server:
            client = Client(server.ports()["game"][0], server.hub)
            await client.connect()
            for what in ("junk", "malformed-body", "negative-length"):
                await server.control.send({"what": what})
            await client.wait(lambda: any(type(i).__name__ == "ProtocolError"
                                          for i in client.received))
            names = [type(item).__name__ for item in client.received]
            self.assertIn("Junk", names)
            broken = [i for i in client.received if getattr(i, "body_error", None)]
            self.assertEqual(len(broken), 1)
            await client.close()


if __name__ == "__main__":
    unittest.main()
