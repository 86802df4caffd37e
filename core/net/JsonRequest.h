#pragma once

#include "core/net/Request.h"

namespace qv {

// A request whose answer is also parsed as JSON into `data`. An answer that is not JSON is still
// a success, with no data, and shows a warning box unless suppressParseErrors is set.
class JsonRequest : public Request {
 public:
  static std::shared_ptr<JsonRequest> create(Config config) { return make<JsonRequest>(std::move(config)); }
  static std::shared_ptr<JsonRequest> execute(Config config);

 protected:
  friend class Request;
  using Request::Request;
  Json decodeData(const std::string& text) override;
};

}  // namespace qv
