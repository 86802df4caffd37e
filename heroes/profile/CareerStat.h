#pragma once

#include <memory>

#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

// One line of a hero's career statistics: what the row counts, then the games won and, in
// parentheses, the games played.
class CareerStat : public Panel {
 public:
  static constexpr const char* kSkin = "CareerStat";
  static constexpr const char* kParts[] = {"label", "wins", "games"};

  struct Config : Panel::Config {
    Json params;  // code, then <code>Wins and <code>Games
  };

  static std::shared_ptr<CareerStat> create(const Config& config);
  // The count under the key, or "0".
  static std::string count(const Json& row, const std::string& key);

  double width() const override;
  double height() const override;

 protected:
  CareerStat() = default;
  void configure(const Config& config);
};

}  // namespace qv
