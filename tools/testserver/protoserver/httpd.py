"""A small HTTP/1.1 server over asyncio: GET, HEAD and POST, one request per connection."""

import asyncio
import json
import mimetypes
import urllib.parse
from dataclasses import dataclass, field
from pathlib import Path
from typing import Awaitable, Callable

MAX_HEAD = 16 * 1024
MAX_BODY = 1024 * 1024

REASONS = {200: "OK", 400: "Bad Request", 404: "Not Found", 405: "Method Not Allowed",
           413: "Payload Too Large", 500: "Internal Server Error"}


@dataclass
class Request:
    method: str
    path: str
    query: dict = field(default_factory=dict)


@dataclass
class Response:
    status: int = 200
    content_type: str = "text/plain; charset=utf-8"
    body: bytes = b""


def json_response(value, status: int = 200) -> Response:
    return Response(status, "application/json", json.dumps(value, ensure_ascii=False).encode())


def not_found() -> Response:
    return Response(404, body=b"not found\n")


def file_response(path: Path) -> Response:
    kind = mimetypes.guess_type(path.name)[0] or "application/octet-stream"
    if kind.startswith("text/") or kind == "application/json":
        kind += "; charset=utf-8"
    return Response(200, kind, path.read_bytes())


Handler = Callable[[Request], Awaitable[Response]]


def make_client_handler(handler: Handler):
    async def serve(reader: asyncio.StreamReader, writer: asyncio.StreamWriter):
        try:
            request = await _read_request(reader)
            if isinstance(request, Response):
                response = request
            else:
                try:
                    response = await handler(request)
                except Exception as error:  # a failing route answers 500 and the server goes on
                    response = Response(500, body=("%s\n" % error).encode())
            head_only = not isinstance(request, Response) and request.method == "HEAD"
            writer.write(_encode(response, head_only))
            await writer.drain()
        except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError):
            pass
        finally:
            writer.close()
    return serve


async def _read_request(reader: asyncio.StreamReader):
    head = await reader.readuntil(b"\r\n\r\n")
    if len(head) > MAX_HEAD:
        return Response(400, body=b"request head too long\n")
    lines = head.decode("latin-1").split("\r\n")
    parts = lines[0].split(" ")
    if len(parts) != 3:
        return Response(400, body=b"bad request line\n")
    method, target, _version = parts
    headers = {}
    for line in lines[1:]:
        if ":" in line:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
    if method not in ("GET", "HEAD", "POST"):
        return Response(405, body=b"method not allowed\n")
    url = urllib.parse.urlsplit(target)
    query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
    length = int(headers.get("content-length", "0") or 0)
    if length > MAX_BODY:
        return Response(413, body=b"body too large\n")
    if length:
        body = await reader.readexactly(length)
        if headers.get("content-type", "").startswith("application/x-www-form-urlencoded"):
            query.update(urllib.parse.parse_qsl(body.decode("utf-8"), keep_blank_values=True))
        elif headers.get("content-type", "").startswith("application/json"):
            try:
                parsed = json.loads(body.decode("utf-8") or "{}")
            except ValueError:
                return Response(400, body=b"body is not JSON\n")
            if isinstance(parsed, dict):
                query.update({key: str(value) for key, value in parsed.items()})
    return Request(method, urllib.parse.unquote(url.path), query)


def _encode(response: Response, head_only: bool) -> bytes:
    head = ("HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %d\r\nConnection: close\r\n"
            "Cache-Control: no-store\r\n\r\n" % (response.status, REASONS.get(response.status, ""),
                                                 response.content_type, len(response.body)))
    return head.encode("latin-1") + (b"" if head_only else response.body)


async def serve(host: str, port: int, handler: Handler) -> asyncio.AbstractServer:
    return await asyncio.start_server(make_client_handler(handler), host, port, limit=MAX_HEAD,
                                      reuse_address=True)
