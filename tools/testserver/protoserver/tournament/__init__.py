"""The tournament the test server runs (`engine`) and what the client asks of it (`calls`)."""
