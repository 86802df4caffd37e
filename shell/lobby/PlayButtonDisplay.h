#pragma once

#include <memory>
#include <string>

#include "platform/display/Filter.h"

namespace qv {

class DisplayObject;
class MovieClip;
class TweenGroup;

// The lobby play button as the matchmaking display: its frame (idle, searching or found, the
// widened search, the countdown), the spinner, the frame texts, and the blink of its heading that
// tells the player a quick game waits. A skin without a heading never blinks.
class PlayButtonDisplay {
 public:
  enum Frame { kIdle = 1, kSearching = 2, kExpanded = 3, kCountdown = 4 };
  static constexpr double kBlinkSeconds = 1;
  static constexpr double kBlinkColourOffset = 220;
  static constexpr double kBlinkGlowAlpha = 0.8;

  explicit PlayButtonDisplay(std::shared_ptr<MovieClip> button);
  ~PlayButtonDisplay();
  PlayButtonDisplay(const PlayButtonDisplay&) = delete;
  PlayButtonDisplay& operator=(const PlayButtonDisplay&) = delete;

  void show(Frame frame);
  void spin(bool running);
  void setMessage(const std::string& text);
  void setCountdown(int value);

  int frame() const;
  bool spinning() const { return spinning_; }
  std::string message() const;
  std::string countdown() const;

  // The heading lights up and fades forth and back (once, without UI animations) until stopped.
  void startBlink();
  void stopBlink();
  bool blinking() const { return blinking_; }
  std::shared_ptr<DisplayObject> heading() const;
  std::shared_ptr<DisplayObject> glow() const;

 private:
  std::string textOf(const char* part) const;

  std::shared_ptr<MovieClip> button_;
  std::shared_ptr<TweenGroup> blink_;
  FilterList headingFilters_;
  bool blinking_ = false;
  bool spinning_ = false;
};

}  // namespace qv
