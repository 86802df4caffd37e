"""The protocol test server: the server side of the client's framed JSON socket, with HTTP."""
