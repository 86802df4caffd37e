/*
 * Lifts the outcome of a call out of its JSON parameters into typed fields; a missing key and a
 * falsy value read the same.
 */
#include "core/net/RpcEvent.h"

namespace qv {

namespace {
Json truthyValue(const Json& params, const char* key) {
  if (!params.is_object()) return nullptr;
  auto it = params.find(key);
  return it != params.end() && isTruthy(*it) ? *it : Json();
}
}  // namespace

RpcEvent::RpcEvent(std::string type, Json params, bool bubbles, bool cancelable)
    : JsonParamsEvent(std::move(type), std::move(params), bubbles, cancelable) {
  // The fields read this->params because the argument was already moved into the base.
  data = truthyValue(this->params, "data");
  success = !truthyValue(this->params, "success").is_null();
  errors = truthyValue(this->params, "errors");
  flags = truthyValue(this->params, "flags");
}

}  // namespace qv
