#pragma once

#include <memory>
#include <string>

#include "ui/boxes/AlertWindow.h"

namespace qv {

// The windows the server's announcements open during or after a battle: a level reached, an
// achievement, a quest completed. Each is a message box with OK for now, headed by its language
// text and naming what the push carried; their drawings join them with the battle HUD.
class AnnouncementWindow : public AlertWindow {
 public:
  enum class Kind { LevelUp, NewAchievement, QuestComplete };
  struct Config : AlertWindow::Config {
    Kind kind = Kind::LevelUp;
    Json params;
  };

  static std::shared_ptr<AnnouncementWindow> open(Kind kind, const Json& params);
  Kind kind() const { return kind_; }
  const Json& params() const { return params_; }

 protected:
  AnnouncementWindow() = default;
  void configure(const Config& config);

 private:
  Kind kind_ = Kind::LevelUp;
  Json params_;
};

}  // namespace qv
