"""A running test server and the clients a test signs in, for the tests over real sockets."""

import unittest

from tests.protoclient import Client, running_server

USERS = {"alice": ("alice-pass-1", 101), "bob": ("bob-pass-2", 102)}


class SignedInTest(unittest.IsolatedAsyncioTestCase):
    """A running server and the clients a test signs in."""

    first_rpc = 100  # the remote-call ids a test's calls count up from

    async def asyncSetUp(self):
        self.next_rpc = self.first_rpc
        self._context = running_server(**self.server_settings())
        self.server = await self._context.__aenter__()
        self.hub = self.server.hub
        self.port = self.server.ports()["game"][0]
        self.clients = []

    def server_settings(self) -> dict:
        """The server's settings a test class changes, such as a virtual play clock."""
        return {}

    async def asyncTearDown(self):
        for client in self.clients:
            await client.close()
        await self._context.__aexit__(None, None, None)

    async def sign_in(self, name: str) -> Client:
        client = Client(self.port, self.hub)
        self.clients.append(client)
        await client.connect()
        client.login(name, USERS[name][0])
        await client.wait(lambda: client.delivered)
        return client

    async def call(self, client: Client, action: str, data=None) -> dict:
        """One remote call and its reply's body."""
        self.next_rpc += 1
        rpc_id = self.next_rpc
        client.say({"action": action, "data": data}, {"rpcId": rpc_id})
        reply = await client.wait_frame(lambda f: f.header.get("rpcId") == rpc_id)
        return reply.body
