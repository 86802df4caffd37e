#include "core/net/FrameWriter.h"

namespace qv {

namespace {

// The header object: "contentLength" first, then the given fields (a given "contentLength" wins).
// Written by hand: building a Json object for a handful of numbers costs more than framing should.
std::string headerText(std::size_t contentLength, const Json& headers) {
  std::string text = "{\"contentLength\":";
  auto given = headers.is_object() ? headers.find("contentLength") : headers.end();
  text += headers.is_object() && given != headers.end() ? given->dump() : std::to_string(contentLength);
  if (headers.is_object())
    for (auto it = headers.begin(); it != headers.end(); ++it) {
      if (it.key() == "contentLength") continue;
      text += ',';
      text += Json(it.key()).dump();
      text += ':';
      text += it.value().dump();
    }
  text += '}';
  return text;
}

}  // namespace

std::string FrameWriter::build(const Json& body, const Json& headers, std::string& error) {
  try {
    std::string bodyText = body.is_null() ? std::string() : body.dump();
    std::string header = headerText(bodyText.size(), headers);
    if (header.find(']') != std::string::npos) {
      error = "a header value holds \"]\": " + header;
      return {};
    }
    std::string frame;
    frame.reserve(header.size() + bodyText.size() + 24);
    frame += "[\"";
    frame += kProtocolTag;
    frame += "\",";
    frame += header;
    frame += ']';
    frame += bodyText;
    return frame;
  } catch (const std::exception& failure) {
    error = failure.what();
    return {};
  }
}

}  // namespace qv
