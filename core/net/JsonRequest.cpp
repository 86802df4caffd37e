/*
 * Supplies the JSON decoding step that the base class runs on an arrived answer, turning text that
 * does not parse into null so that success is still raised.
 */
#include "core/net/JsonRequest.h"

#include "core/net/UiHooks.h"
#include "platform/value/DepthLimitedJson.h"

namespace qv {

std::shared_ptr<JsonRequest> JsonRequest::execute(Config config) {
  config.autoDestroy = true;
  auto request = create(std::move(config));
  request->request();
  return request;
}

Json JsonRequest::decodeData(const std::string& text) {
  std::string error;
  if (auto parsed = DepthLimitedJson::parse(text, &error)) return std::move(*parsed);
  if (!suppressParseErrors_) UiHooks::warn(error);
  return nullptr;
}

}  // namespace qv
