#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/Callback.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObject;

// What a tip request may carry besides its code and target; the tip popup reads it.
struct TipConfig {
  std::optional<bool> closable;  // default true: closing remembers the tip as read
  std::string image;             // content path of a picture above the text
  double openDelay = 0;          // seconds; the popup waits whole seconds
  bool continueButton = false;   // a large continue button, shown only with a picture
  Callback onClose;              // whenever the bubble closes
  NamedCallbacks callbacks;      // one-shot; "closeButtonClick" when the player closes it
  std::vector<std::weak_ptr<DisplayObject>> keepClearOf;  // the bubble covers none of these, the first it can
  // Groups the bubble covers none of at once, the first that fits.
  std::vector<std::vector<std::weak_ptr<DisplayObject>>> keepAllClear;
  bool keepClearOfButtons = false;  // every other button on the stage first, where there is room

  // The keys closable, image, openDelay and continueButton of a JSON configuration.
  static TipConfig fromJson(const Json& config);
};

}  // namespace qv
