#!/usr/bin/env python3
"""Starts the protocol test server; see README.md for the command line."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from protoserver.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
