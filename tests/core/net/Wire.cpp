/*
 * Reads raw wire bytes into a list that tests can inspect and builds frames as a server would send
 * them, both with the client's own reader and writer.
 */
#include "Wire.h"

#include "core/net/FrameReader.h"
#include "core/net/FrameWriter.h"

namespace qv::test {

std::vector<WireItem> readWire(std::string_view bytes) {
  std::vector<WireItem> items;
  FrameReader reader({
      .ping = [&] { items.push_back({.command = "ping"}); },
      .echo = [&] { items.push_back({.command = "echo"}); },
      .frame =
          [&](Json* body, Json& headers) {
            // The flag tells a frame without a body from one whose body is the JSON value null.
            items.push_back({.headers = headers, .body = body ? *body : Json(), .hasBody = body != nullptr});
          },
  });
  reader.append(bytes);
  return items;
}

std::string serverFrame(const Json& headers, const Json& body) {
  std::string error;
  return FrameWriter::build(body, headers, error);
}

std::vector<WireItem> framesOf(const std::vector<WireItem>& items) {
  std::vector<WireItem> frames;
  for (const auto& item : items)
    if (item.command.empty()) frames.push_back(item);
  return frames;
}

}  // namespace qv::test
