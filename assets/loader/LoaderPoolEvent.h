#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Params.h"

namespace qv {

// What a download pool has loaded in its life, by asset path: decoded bitmaps (image pool) or
// sound objects (sound pool).
using LoaderData = std::map<std::string, Value>;

// The notices of the download pools. The common keys of the parameter object are copied into
// fields: `data` (the pool's whole data map), `progress` (percent), `url` (an asset path) and
// `error`; a key the parameters do not hold leaves its field unset (NaN, nothing, null).
class LoaderPoolEvent : public Event {
 public:
  static constexpr EventType<LoaderPoolEvent> ON_ITEM_SUCCESS{"onItemLoaderSuccess"};
  static constexpr EventType<LoaderPoolEvent> ON_ITEM_ERROR{"onItemLoaderError"};
  static constexpr EventType<LoaderPoolEvent> ON_SUCCESS{"onAllLoaderSuccess"};
  static constexpr EventType<LoaderPoolEvent> ON_PROGRESS{"onAllLoaderProgress"};

  explicit LoaderPoolEvent(std::string type, Params params = {}, bool bubbles = false,
                           bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  Params params;
  std::shared_ptr<const LoaderData> data;
  double progress;
  std::optional<std::string> url;
  std::optional<std::string> error;
};

}  // namespace qv
