"""The referee: matchmaking, the battle rules, the AI and rewards (see README.md, "Battles")."""
