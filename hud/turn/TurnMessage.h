#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"
#include "ui/window/Window.h"

namespace qv {

class MovieClip;

// The turn banner, one window for the whole run: the turn's heading and who moves, with the rage or
// calmness line. Frame 3 with calmness, else frame 2 with rage, else frame 1. Each showing keeps it
// up 2 x 3000 ms from then; a tap hides it at once. After each fade-out it re-centres itself, so only
// the first showing of a battle stands where the battle manager placed it.
class TurnMessage : public Window {
 public:
  static constexpr const char* kSkin = "TurnMessage";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading", "message"};
  // The moods' frames and their own parts.
  static constexpr int kRageFrame = 2;
  static constexpr int kCalmnessFrame = 3;
  static constexpr const char* kRageParts[] = {"heading", "message", "rage"};
  static constexpr const char* kCalmnessParts[] = {"heading", "message", "calmness"};
  static constexpr double kPeriodMs = 3000;
  static constexpr int kPeriods = 2;

  static const std::shared_ptr<TurnMessage>& instance();
  // Drops the banner; the next use makes it anew on the current UI layer.
  static void rebuild();

  void setMessage(const std::string& header, const std::string& text, int rage = 0, int calmness = 0);
  void render() override;
  void hide() override;
  // Runs the call once the banner is off the screen: at once when it is not shown, else when
  // its fade-out ends.
  void whenHidden(std::function<void()> call);
  bool shown() const { return shown_; }

  int look() const;
  const std::string& headerText() const { return header_; }
  const std::string& messageText() const { return text_; }
  std::string moodText() const;

 protected:
  TurnMessage() = default;
  void configure(const Config& config);
  void onWindowHideComplete() override;
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> clip() const;

  TimerHandle hideTimer_;
  Subscription clicks_;
  std::string header_;
  std::string text_;
  bool shown_ = false;
  std::vector<std::function<void()>> whenHidden_;
};

}  // namespace qv
