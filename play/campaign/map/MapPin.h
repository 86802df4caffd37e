#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObjectContainer;
class Sprite;

// A clickable marker of the world map: a drawn skin whose origin is its spot, in map pixels. The
// kinds choose the skin, hold the record they stand for and carry its tool tip; whoever built a
// pin hears its clicks and opens the popups.
class MapPin {
 public:
  struct Config {
    int x = 0, y = 0;
    Json params;  // the server row; its own x and y come after the configuration's
    std::function<void(MapPin& pin)> click;
  };

  virtual ~MapPin();
  MapPin(const MapPin&) = delete;
  MapPin& operator=(const MapPin&) = delete;

  // A position of 0 leaves the one before it: the configuration's, then the row's.
  static int placed(int configured, const Json& row, const char* key);

  int x() const { return x_; }
  int y() const { return y_; }
  const std::shared_ptr<Sprite>& skin() const { return skin_; }
  const Json& params() const { return params_; }
  // Places the skin at the pin's spot as a button and adds it to the container.
  MapPin& renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  virtual void destroy();

 protected:
  explicit MapPin(const Config& config);
  // The skin, its name for scripts and its tool tip (a language key and its argument).
  void dress(const std::string& skinName, const std::string& name, const std::string& tipKey,
             const Json& tipArgs = nullptr);
  virtual void clicked();
  // A pin's name for scripts: its kind and its row's id.
  static std::string nameFor(const char* kind, const Json& row);

 private:
  int x_ = 0, y_ = 0;
  Json params_;
  std::shared_ptr<Sprite> skin_;
  std::function<void(MapPin& pin)> click_;
  Subscription clickSubscription_;
};

}  // namespace qv
