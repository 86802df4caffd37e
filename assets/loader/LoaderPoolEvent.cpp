/*
 * Builds pool events from a parameter object, copying its common keys into typed fields once, at
 * construction.
 */
#include "assets/loader/LoaderPoolEvent.h"

#include <limits>

namespace qv {

namespace {
std::optional<std::string> textOf(const Params& params, const char* key) {
  // A missing key gives nothing, which keeps it distinct from a key holding an empty text.
  if (!params.has(key)) return std::nullopt;
  return params.getString(key);
}
}  // namespace

LoaderPoolEvent::LoaderPoolEvent(std::string type, Params params, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable),
      params(std::move(params)),
      data(this->params.getObject<const LoaderData>("data")),
      progress(this->params.has("progress") ? this->params.getNumber("progress")
                                            : std::numeric_limits<double>::quiet_NaN()),
      url(textOf(this->params, "url")),
      error(textOf(this->params, "error")) {}

std::unique_ptr<Event> LoaderPoolEvent::clone() const {
  // The copy's fields are derived from params again, so a change made to a field alone is not
  // carried over.
  return std::make_unique<LoaderPoolEvent>(type(), params, bubbles(), cancelable());
}

std::string LoaderPoolEvent::toString() const {
  return describe("LoaderPoolEvent", "params=" + params.toJson().dump());
}

}  // namespace qv
