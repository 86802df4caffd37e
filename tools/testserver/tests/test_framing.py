import json
import unittest

from protoserver import framing
from protoserver.framing import Frame, FrameReader, Junk, ProtocolError, SystemCommand


def feed_in_chunks(data: bytes, cuts) -> list:
    reader, items, start = FrameReader(), [], 0
    for cut in list(cuts) + [len(data)]:
        items += reader.feed(data[start:cut])
        start = cut
    return items


def kinds(items) -> list:
    out = []
    for item in items:
        if isinstance(item, SystemCommand):
            out.append("-%s-" % item.word)
        elif isinstance(item, Frame):
            out.append(item.body if item.body_bytes else "frame")
        elif isinstance(item, Junk):
            out.append("junk:" + item.data.decode("utf-8", "replace"))
        else:
            out.append("error")
    return out


class WriterTest(unittest.TestCase):
    def test_frame_layout(self):
        data = framing.encode_frame({"rpcId": 4}, {"text": "süß"})
        body = json.dumps({"text": "süß"}, ensure_ascii=False, separators=(",", ":")).encode()
        self.assertEqual(data, b'["quavryn-json-1.1",{"contentLength":%d,"rpcId":4}]' % len(body)
                         + body)

    def test_header_only_frame_has_length_zero_and_no_body(self):
        self.assertEqual(framing.encode_frame({"type": "ack", "id": 7}),
                         b'["quavryn-json-1.1",{"contentLength":0,"type":"ack","id":7}]')

    def test_caller_cannot_override_the_length(self):
        _, header = framing.build_frame({"contentLength": 99}, [1])
        self.assertEqual(header["contentLength"], 3)

    def test_closing_bracket_in_a_header_is_refused(self):
        with self.assertRaises(ValueError):
            framing.encode_frame({"type": "a]b"})


class ReaderTest(unittest.TestCase):
    FRAME = framing.encode_frame({"id": 3}, {"greeting": "Grüße, 勇者 🂡"})

    def test_every_split_point_of_a_multibyte_frame(self):
        for cut in range(1, len(self.FRAME)):
            with self.subTest(cut=cut):
                items = feed_in_chunks(self.FRAME, [cut])
                self.assertEqual(kinds(items), [{"greeting": "Grüße, 勇者 🂡"}])

    def test_one_byte_at_a_time(self):
        stream = framing.PING + self.FRAME + framing.ECHO + self.FRAME
        items = feed_in_chunks(stream, range(1, len(stream)))
        self.assertEqual(kinds(items), ["-ping-", {"greeting": "Grüße, 勇者 🂡"}, "-echo-",
                                        {"greeting": "Grüße, 勇者 🂡"}])

    def test_table_of_streams(self):
        ack = framing.encode_frame({"type": "ack", "id": 1})
        cases = [
            ("frame, ping, frame in one chunk", self.FRAME + b"-ping-" + ack,
             [{"greeting": "Grüße, 勇者 🂡"}, "-ping-", "frame"]),
            ("other words are commands too", b"-pong-" + ack, ["-pong-", "frame"]),
            ("-json- is no command", b"-json-" + ack, ["junk:-json", "junk:-", "frame"]),
            ("letters before a frame", b"abcdefghijklmnopqrstuvwxy" + ack,
             ["junk:abcdefghijklmnopqrstuvwxy", "frame"]),
            ("junk stops at a hyphen", b"xyz-echo-" + ack, ["junk:xyz", "-echo-", "frame"]),
            ("a header inside a body is body", framing.encode_frame({}, "-ping-[\"quavryn"),
             ["-ping-[\"quavryn"]),
            ("a newer tag version reads the same",
             b'["quavryn-json-2.0",{"contentLength":2}]{}', [{}]),
        ]
        for name, stream, expected in cases:
            with self.subTest(name):
                self.assertEqual(kinds(feed_in_chunks(stream, [])), expected)

    def test_header_split_before_and_after_twenty_bytes(self):
        ack = framing.encode_frame({"type": "ack", "id": 9})
        for cut in (5, 20, 21, 40, len(ack) - 1):
            with self.subTest(cut=cut):
                items = feed_in_chunks(ack, [cut])
                self.assertEqual(len(items), 1)
                self.assertEqual(items[0].header, {"contentLength": 0, "type": "ack", "id": 9})

    def test_body_that_is_not_json_still_arrives(self):
        items = FrameReader().feed(b'["quavryn-json-1.1",{"contentLength":5,"id":2}]{"a":' +
                                   framing.PING)
        frame = items[0]
        self.assertEqual(frame.header["id"], 2)
        self.assertIsNotNone(frame.body_error)
        self.assertFalse(frame.has_body)
        self.assertEqual(kinds(items[1:]), ["-ping-"])

    def test_protocol_errors_stop_the_reader(self):
        cases = {
            "negative length": b'["quavryn-json-1.1",{"contentLength":-1}]',
            "fraction": b'["quavryn-json-1.1",{"contentLength":1.5}]',
            "text length": b'["quavryn-json-1.1",{"contentLength":"4"}]',
            "above the cap": b'["quavryn-json-1.1",{"contentLength":%d}]'
                             % (framing.MAX_CONTENT_LENGTH + 1),
            "unreadable header": b'["quavryn-json-1.1",{"contentLength":}]',
            "wrong tag": b'["other-json-1.1",{"contentLength":0}]',
            "header never closes": b'["quavryn-json-1.1",{"type":"' + b"x" * 5000,
        }
        for name, stream in cases.items():
            with self.subTest(name):
                reader = FrameReader()
                items = reader.feed(stream)
                self.assertEqual([type(item) for item in items], [ProtocolError])
                self.assertTrue(reader.failed)
                self.assertEqual(reader.feed(framing.PING), [])

    def test_a_whole_number_written_as_float_is_accepted(self):
        items = FrameReader().feed(b'["quavryn-json-1.1",{"contentLength":2.0}][]')
        self.assertEqual(kinds(items), [[]])

    def test_partial_command_waits(self):
        reader = FrameReader()
        self.assertEqual(reader.feed(b"-pi"), [])
        self.assertEqual(kinds(reader.feed(b"ng-")), ["-ping-"])


if __name__ == "__main__":
    unittest.main()
