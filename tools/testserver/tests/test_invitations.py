"""Invitations over real sockets: a friend invited, a malformed address, a player's own address."""

from tests.signed_in import SignedInTest


class InvitationsTest(SignedInTest):
    async def test_invite_user_answers_each_kind_of_address(self):
        alice = await self.sign_in("alice")
        # (mail, data of the reply)
        for rpc_id, (mail, data) in enumerate([
                ("friend@example.org", {}),
                ("friend@", {"mail_invalid": 1}),
                ("bob@example.test", {"user": {"id": 102, "name": "bob"}})], start=200):
            with self.subTest(mail=mail):
                alice.say({"action": "feedback:inviteUser", "data": {"mail": mail}}, {"rpcId": rpc_id})
                reply = await alice.wait_frame(lambda f, i=rpc_id: f.header.get("rpcId") == i)
                self.assertTrue(reply.body["success"])
                self.assertEqual(reply.body["data"], data)
        self.assertEqual(self.hub.invitations, [{"from": "alice", "mail": "friend@example.org"}])
