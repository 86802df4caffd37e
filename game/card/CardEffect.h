#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class DisplayObject;

// A card effect that plays over a card face. The effect classes live with the battle table and
// register a maker by class name at start-up; the game logic only builds them from a card's
// effect string through make().
class CardEffect {
 public:
  struct Config {
    std::shared_ptr<DisplayObject> target;  // the face the effect plays over
    double scale = 0;                       // the face's scale against a full face; 0: from the target
    Json options = Json::object();          // the string options, as texts
  };
  using Maker = std::function<std::shared_ptr<CardEffect>(const std::string& className, Config config)>;
  // The class of a card without an effect string or whose string names no registered class.
  static constexpr const char* kFallbackClass = "CardRipple";
  // The options an effect string may set; nothing else in it reaches an effect.
  static bool isStringOption(const std::string& key) { return key == "color"; }

  CardEffect(std::string className, Config config)
      : className_(std::move(className)), config_(std::move(config)) {}
  virtual ~CardEffect() = default;

  static void registerClass(const std::string& className, Maker maker);
  static void unregisterAllForTesting();
  // Builds the effect that "Class;key=value;..." names, configured with the caller's target and
  // scale and the string's allowed options; an empty or unknown class gives the fallback class.
  static std::shared_ptr<CardEffect> make(const std::string& effect, Config config);

  const std::string& className() const { return className_; }
  const Config& config() const { return config_; }
  virtual void render() {}
  virtual void dispose() {}

 private:
  std::string className_;
  Config config_;
};

}  // namespace qv
