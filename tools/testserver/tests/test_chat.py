"""The chat relay between clients on real loopback sockets: groups, private lines and receipts,
contacts and their states, blocks and mail invitations; and a control push that carries given data."""

import json
import unittest
from urllib.parse import quote

from tests.protoclient import Client
from tests.signed_in import SignedInTest
from tests.test_http import http_get


class ChatRelayTest(SignedInTest):
    @staticmethod
    def chat_pushes(client: Client, command: str) -> list:
        return [body.get("data") for _header, body in client.delivered
                if isinstance(body, dict) and body.get("type") == "chat"
                and body.get("command") == command]

    @staticmethod
    def say(client: Client, command: str, data: dict):
        client.say({"type": "chat", "command": command, "data": data})

    async def settle(self, client: Client, command: str, count: int) -> list:
        await client.wait(lambda: len(self.chat_pushes(client, command)) >= count)
        return self.chat_pushes(client, command)

    async def test_group_lines_reach_the_other_members_only(self):
        alice, bob = await self.sign_in("alice"), await self.sign_in("bob")
        for client in (alice, bob):
            self.say(client, "joinGroup", {"name": "@lobby"})
        self.say(bob, "joinGroup", {"name": "@tournament"})
        await alice.wait(lambda: len(self.hub.chat.groups.get("@lobby", ())) == 2)
        self.say(alice, "send", {"to": "@tournament", "message": "anyone?"})
        self.say(alice, "send", {"to": "@lobby", "message": "hello all"})
        lines = await self.settle(bob, "receive", 2)
        self.assertEqual(lines, [
            {"userId": 101, "from": "alice", "message": "anyone?", "group": "@tournament"},
            {"userId": 101, "from": "alice", "message": "hello all", "group": "@lobby"}])
        self.say(bob, "leaveGroup", {"name": "@lobby"})
        await bob.wait(lambda: self.hub.chat.groups["@lobby"] == {101})
        self.say(alice, "send", {"to": "@lobby", "message": "gone?"})
        await alice.wait(lambda: self.hub.command_counts["chat:send"] == 3)
        self.assertEqual(len(self.chat_pushes(bob, "receive")), 2)
        self.assertEqual(self.chat_pushes(alice, "receive"), [])
        self.assertEqual(self.hub.describe()["anomalyCount"], 0)

    async def test_private_lines_carry_ids_that_the_receipt_clears(self):
        alice, bob = await self.sign_in("alice"), await self.sign_in("bob")
        self.say(alice, "send", {"to": "bob", "message": "psst"})
        self.say(alice, "send", {"to": "carol", "message": "nobody home"})
        [line] = await self.settle(bob, "receive", 1)
        self.assertEqual(line, {"id": 1, "userId": 101, "from": "alice", "message": "psst"})
        self.assertEqual(sorted(self.hub.chat.unconfirmed), [1])
        self.say(alice, "confirmReceive", {"id": 1})   # not alice's line to confirm
        self.say(bob, "confirmReceive", {"id": 1})
        await bob.wait(lambda: self.hub.chat.confirmed == [1])
        self.assertEqual(self.hub.chat.unconfirmed, {})
        self.assertEqual([entry["to"] for entry in self.hub.chat.undelivered], ["carol"])
        self.assertEqual(self.hub.describe()["anomalyCount"], 1)

    async def test_contacts_see_each_others_states_and_mail_invitations_are_kept(self):
        alice = await self.sign_in("alice")
        self.say(alice, "addContact", {"name": "bob", "mail": ""})
        self.say(alice, "addContact", {"name": "", "mail": "friend@example.org"})
        lists = await self.settle(alice, "receiveContactList", 2)
        self.assertEqual(lists[0], [{"id": 102, "name": "bob", "online": 0, "gameType": ""}])
        self.assertEqual(self.hub.chat.invitations, [{"from": "alice", "mail": "friend@example.org"}])

        bob = await self.sign_in("bob")
        [online] = await self.settle(alice, "reportLogin", 1)
        self.assertEqual(online, {"name": "bob", "online": 1, "gameType": ""})
        await bob.close()
        reports = await self.settle(alice, "reportLogin", 2)
        self.assertEqual(reports[1], {"name": "bob", "online": 0, "gameType": ""})

        self.say(alice, "removeContact", {"name": "bob"})
        lists = await self.settle(alice, "receiveContactList", 3)
        self.assertEqual(lists[-1], [])
        # A second sign-in brings the kept contacts with it.
        self.say(alice, "addContact", {"name": "bob", "mail": ""})
        await self.settle(alice, "receiveContactList", 4)
        await alice.close()
        again = await self.sign_in("alice")
        self.assertEqual(await self.settle(again, "receiveContactList", 1),
                         [[{"id": 102, "name": "bob", "online": 0, "gameType": ""}]])

    async def test_blocks_come_back_as_the_blocked_list(self):
        alice = await self.sign_in("alice")
        self.assertEqual(self.chat_pushes(alice, "receiveBlockedList"), [])
        self.say(alice, "blockUser", {"userId": 102})
        self.say(alice, "blockUser", {"userId": 103})
        self.say(alice, "unblockUser", {"userId": 103})
        self.say(alice, "blockUser", {})
        lists = await self.settle(alice, "receiveBlockedList", 3)
        self.assertEqual(lists, [{"102": True}, {"102": True, "103": True}, {"102": True}])
        await alice.wait(lambda: self.hub.describe()["anomalyCount"] == 1)
        await alice.close()
        again = await self.sign_in("alice")
        self.assertEqual(await self.settle(again, "receiveBlockedList", 1), [{"102": True}])


class ControlPushTest(SignedInTest):
    async def test_a_push_with_data_carries_it(self):
        alice = await self.sign_in("alice")
        http = self.server.ports()["http"]
        gift = quote(json.dumps({"amount": 50}))
        status, _, _ = await http_get(http, "/control/push?user=alice&action=gift:generalGoldGift&data=" + gift)
        self.assertEqual(status, 200)
        await alice.wait(lambda: any(isinstance(body, dict) and body.get("action") == "gift:generalGoldGift"
                                     for _header, body in alice.delivered))
        pushed = [body for _header, body in alice.delivered
                  if isinstance(body, dict) and body.get("action") == "gift:generalGoldGift"]
        self.assertEqual(pushed, [{"action": "gift:generalGoldGift", "data": {"amount": 50}}])
        status, _, _ = await http_get(http, "/control/push?user=alice&data=" + quote("[1]"))
        self.assertEqual(status, 400)


if __name__ == "__main__":
    unittest.main()
