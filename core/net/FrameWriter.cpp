#include "core/net/FrameWriter.h"

namespace qv {

std::string FrameWriter::build(const Json& body, const Json& headers, std::string& error) {
  try {
    std::string bodyText = body.is_null() ? std::string() : body.dump();
    Json header = {{"contentLength", bodyText.size()}};
    if (headers.is_object())
      for (const auto& [key, value] : headers.items()) header[key] = value;
    std::string headerText = header.dump();
    if (headerText.find(']') != std::string::npos) {
      error = "a header value holds \"]\": " + headerText;
      return {};
    }
    std::string frame;
    frame.reserve(headerText.size() + bodyText.size() + 24);
    frame += "[\"";
    frame += kProtocolTag;
    frame += "\",";
    frame += headerText;
    frame += ']';
    frame += bodyText;
    return frame;
  } catch (const std::exception& failure) {
    error = failure.what();
    return {};
  }
}

}  // namespace qv
