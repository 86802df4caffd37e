/*
 * Hands the received body to DepthLimitedJson on each call, caching nothing.
 */
#include "platform/net/HttpResponse.h"

#include "platform/value/DepthLimitedJson.h"

namespace qv {

std::optional<Json> HttpResponse::json(std::string* parseError) const {
  return DepthLimitedJson::parse(body, parseError);
}

}  // namespace qv
