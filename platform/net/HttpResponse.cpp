#include "platform/net/HttpResponse.h"

#include "platform/net/BoundedJson.h"

namespace qv {

std::optional<Json> HttpResponse::json(std::string* parseError) const {
  return BoundedJson::parse(body, parseError);
}

}  // namespace qv
