#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/app/ScriptActions.h"
#include "core/app/TestScript.h"
#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/TimerHandle.h"

#include "platform/display/DisplayQuery.h"

namespace qv {

class Stage;

// Plays a test script against the running client: one step at a time on the loop's frames,
// taps and keys through the stage as a player's input would arrive. A wait that times out, a tap
// on an object something else covers, a script action that fails, or a screenshot that cannot be
// written, writes "timeout.png", prints what was showing and ends the run with code 3.
class TestScriptPlayer : private ScriptGestures {
 public:
  using ScreenshotDone = std::function<void(bool written)>;
  struct Config {
    TestScript script;
    std::shared_ptr<Stage> stage;
    // A stage shown over the stage (the launcher's): its names are found first, and while it
    // shows anything the stage beneath cannot be tapped.
    std::shared_ptr<Stage> cover;
    std::filesystem::path screenshotDir;
    std::function<void(const std::filesystem::path& file, ScreenshotDone done)> screenshot;
    std::function<void(int code)> exit;
    // Printed lines (marks, names, failures); stdout when empty.
    std::function<void(const std::string& line)> print;
    // Marks count wall time from here: the start of the process, ideally.
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
  };
  static constexpr int kFailedExitCode = 3;

  explicit TestScriptPlayer(Config config);
  ~TestScriptPlayer();
  void start();

 private:
  void nextStep();
  // The frontmost showing object of the name, on the cover first.
  DisplayQuery::Found frontmost(std::string_view name) const;
  void runStep(const TestScript::Step& step);
  bool reached(const TestScript::Step& step) const;
  void poll(const TestScript::Step& step);
  // One wheel notch a frame over the list's view until the item is in view.
  void scroll(const TestScript::Step& step);
  void runAction(const TestScript::Step& step);
  // The centre of the frontmost showing object the step names; false (the run failed) when none
  // shows or something covers it.
  bool centreOf(const TestScript::Step& step, double& x, double& y);
  void tap(double x, double y, std::function<void()> done) override;
  void swipe(double fromX, double fromY, double toX, double toY, std::function<void()> done) override;
  void mark(const std::string& name);
  std::string showingLine() const;
  void fail(const std::string& why);
  void print(const std::string& line);

  Config config_;
  std::size_t index_ = 0;
  std::int64_t deadlineMs_ = 0;
  std::int64_t startMs_ = 0;  // loop time when the run began: marks count from here
  Subscription frame_;
  Subscription gesture_;
  TimerHandle actionTimeout_;
  int actionsRun_ = 0;
  Rect scrolledItem_;       // where the item of a scroll step stood before the last notch
  int unmovedNotches_ = 0;  // tells a late answer of a timed-out action from the running one's
  LifetimeToken lifetime_;
};

}  // namespace qv
