/*
 * Runs the steps of a parsed script one after another on the main loop, sending input to the stage
 * and watching what it shows. start defers to nextStep, which hands the step at index_ to runStep;
 * each kind of step calls nextStep again once it is done, after a frame, a timer or a callback.
 * frame_ carries the waiting of the current step and gesture_ the press and release of a tap or
 * swipe, so a gesture can run while a script action is under way. A failure goes to fail, which
 * does not go on to another step but ends the run through config_.exit.
 */
#include "core/app/TestScriptPlayer.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "core/app/ListItemView.h"
#include "core/app/OpenedScreens.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/RenderCacheCensus.h"
#include "platform/render/SurfaceCache.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {

// The parser lets only four words through, so what is left at the end is "escape".
int keyCodeOf(const std::string& key) {
  if (key == "back") return KeyCode::kBack;
  if (key == "enter") return KeyCode::kEnter;
  if (key == "tab") return KeyCode::kTab;
  return KeyCode::kEscape;
}

// A "/proc/self/status" figure in KiB, such as "VmRSS:" (resident now) or "VmHWM:" (the most yet),
// or another such file's ("Private_Dirty:" of smaps_rollup); 0 where the system does not tell.
long statusKiB(const std::string& field, const char* file = "/proc/self/status") {
  std::ifstream status(file);
  std::string line;
  // The field has to open the line. strtol skips the blanks after it and stops at the unit, so
  // "VmRSS:   1234 kB" gives 1234.
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
  return 0;
}

// The pointer usually lands on a child, such as the label inside a button, so a hit on anything
// the object contains counts as a hit on the object.
bool hitsWithin(const DisplayObjectPtr& object, const std::shared_ptr<InteractiveObject>& target) {
  if (!target) return false;
  if (target == object) return true;
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
  return container && container->contains(*target);
}

std::string describe(const std::shared_ptr<InteractiveObject>& target) {
  if (!target) return "nothing";
  std::string path;
  // Each parent is put in front, so the path reads from the outside in and leaves out the stage;
  // an object without a name stands as "?", as in "menu/?/ok".
  for (DisplayObjectPtr at = target; at && !std::dynamic_pointer_cast<Stage>(at); at = at->parent())
    path = (at->name().empty() ? "?" : at->name()) + (path.empty() ? "" : "/" + path);
  // An unnamed cover is told by its class, size and place.
  std::string what;
  if (target->name().empty()) {
    const auto& object = *target;
    int status = 0;
    // The demangled name is allocated with malloc and has to be released with free, hence the
    // deleter. If demangling fails, the raw type name is printed.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    char place[96];
    std::snprintf(place, sizeof place, " %.0fx%.0f at %.0f,%.0f alpha %.2f", target->width(),
                  target->height(), target->x(), target->y(), target->alpha());
    what = " (" + std::string(status == 0 && name ? name.get() : typeid(object).name()) + place + ")";
  }
  return "\"" + path + "\"" + what;
}

}  // namespace

TestScriptPlayer::TestScriptPlayer(Config config)
    : config_(std::move(config)), startMs_(Loop::main().nowMs()) {}

TestScriptPlayer::~TestScriptPlayer() {
  // Watches taken from the token turn false here, so a deferred start, a pause, a screenshot or an
  // action that answers later does not touch the destroyed player.
  lifetime_.end();
}

void TestScriptPlayer::start() {
  Loop::main().defer([this, alive = lifetime_.watch()] {
    if (alive) nextStep();
  });
}

// Stops the frame callback of the step just finished, which would otherwise fire again. Past the
// last step nothing more happens: config_.exit is not called unless the script has an exit step.
void TestScriptPlayer::nextStep() {
  frame_.cancel();
  if (index_ >= config_.script.steps.size()) return;
  // poll and scroll keep this reference over many frames. It stays valid because the list of steps
  // is not changed once the player is built.
  const TestScript::Step& step = config_.script.steps[index_++];
  runStep(step);
}

void TestScriptPlayer::runStep(const TestScript::Step& step) {
  using Action = TestScript::Action;
  // Gives the client a frame to react to the input before the next step looks at it. The
  // subscription is cancelled before then runs, because then may put a new one into frame_.
  auto afterFrame = [this](std::function<void()> then) {
    frame_ = Loop::main().onFrame([this, then = std::move(then)] {
      frame_.cancel();
      then();
    });
  };
  auto next = [this] { nextStep(); };
  switch (step.action) {
    case Action::Wait:
    case Action::Gone:
    case Action::Expect:
      deadlineMs_ = Loop::main().nowMs() + step.ms;
      poll(step);
      return;
    case Action::Tap: {
      double x = step.x, y = step.y;
      // Only this moment counts: a name that is not showing yet is skipped without waiting.
      if (step.ifShown && !DisplayQuery::frontmostShowing(*config_.stage, step.text).object)
        return afterFrame(next);
      if (!step.text.empty() && !centreOf(step, x, y)) return;
      tap(x, y, next);
      return;
    }
    case Action::Swipe: {
      if (step.text.empty()) {
        swipe(step.x, step.y, step.toX, step.toY, next);
        return;
      }
      double x = 0, y = 0;
      // On false the run has already failed, so the step must end here without going on.
      if (!centreOf(step, x, y)) return;
      // For a named start toX and toY are distances: from a centre at 200,300, "swipe list 0 -100"
      // releases at 200,200.
      swipe(x, y, x + step.toX, y + step.toY, next);
      return;
    }
    case Action::Scroll:
      deadlineMs_ = Loop::main().nowMs() + step.ms;
      // Nothing may be left over from an earlier scroll step, or its last position could count as
      // a notch that moved nothing.
      scrolledItem_ = {};
      unmovedNotches_ = 0;
      scroll(step);
      return;
    case Action::Do:
      runAction(step);
      return;
    case Action::Type:
      config_.stage->textInput(step.text);
      return afterFrame(next);
    case Action::Key: {
      int code = keyCodeOf(step.text);
      config_.stage->keyDown(code);
      config_.stage->keyUp(code);
      return afterFrame(next);
    }
    case Action::Pause:
      // No handle is kept for this timer, so the watch is what stops it from reaching a destroyed
      // player.
      Loop::main().setTimeout(step.ms, [this, alive = lifetime_.watch()] {
        if (alive) nextStep();
      });
      return;
    case Action::Shot:
      // The shot is of the next presented frame; the script goes on once it is written.
      // A shot that cannot be written fails the run: whoever reads the screenshots would find none.
      config_.screenshot(config_.screenshotDir / (step.text + ".png"),
                         [this, alive = lifetime_.watch(), line = step.line, name = step.text](bool written) {
                           if (!alive) return;
                           if (!written)
                             return fail("line " + std::to_string(line) + ": the screenshot " + name +
                                         " could not be written");
                           nextStep();
                         });
      return;
    case Action::Mark:
      mark(step.text);
      return afterFrame(next);
    case Action::Names:
      print(showingLine());
      return afterFrame(next);
    case Action::Opened:
      print(OpenedScreens::report());
      return afterFrame(next);
    case Action::Exit:
      config_.exit(step.ms);
      return;
  }
}

// Used by the waiting steps only. Taps and swipes look their object up on the stage alone, since
// they cannot go through the cover.
DisplayQuery::Found TestScriptPlayer::frontmost(std::string_view name) const {
  if (config_.cover)
    if (auto found = DisplayQuery::frontmostShowing(*config_.cover, name); found.object) return found;
  return DisplayQuery::frontmostShowing(*config_.stage, name);
}

bool TestScriptPlayer::reached(const TestScript::Step& step) const {
  auto found = frontmost(step.text).object;
  switch (step.action) {
    case TestScript::Action::Gone:
      return !found;
    case TestScript::Action::Expect: {
      auto field = std::dynamic_pointer_cast<TextField>(found);
      // Part of the field's text is enough. An object of that name that is no text field does not
      // count, so the step waits on until it times out.
      return field && field->text().find(step.expected) != std::string::npos;
    }
    default:
      return found != nullptr;
  }
}

// The condition is first looked at on the next frame and before the deadline, so one that comes
// true on a late frame still passes.
void TestScriptPlayer::poll(const TestScript::Step& step) {
  frame_ = Loop::main().onFrame([this, &step] {
    if (reached(step)) return nextStep();
    if (Loop::main().nowMs() < deadlineMs_) return;
    // Without this the callback would fail the run again on each frame until the screenshot is
    // done.
    frame_.cancel();
    std::string what = step.action == TestScript::Action::Gone ? "the end of \"" + step.text + "\""
                       : step.action == TestScript::Action::Expect
                           ? "\"" + step.expected + "\" in \"" + step.text + "\""
                           : "\"" + step.text + "\"";
    fail("line " + std::to_string(step.line) + ": waiting for " + what + " timed out after " +
         std::to_string(step.ms) + " ms");
  });
}

void TestScriptPlayer::scroll(const TestScript::Step& step) {
  // Notches that move nothing: the list is at its end, or does not answer the wheel.
  constexpr int kMostUnmoved = 2;
  // Each frame looks afresh and sends at most one notch, so the list has a frame to move before
  // its item is measured again.
  frame_ = Loop::main().onFrame([this, &step] {
    const std::string where = "line " + std::to_string(step.line) + ": ";
    const auto look = ListItemView::look(*config_.stage, step.text, step.expected);
    using Place = ListItemView::Place;
    if (look.place == Place::Within) return nextStep();
    // A list or item that is not there yet may still appear, so this waits for the deadline, while
    // an item that does not move fails sooner.
    if (look.place == Place::NoList || look.place == Place::NoItem) {
      if (Loop::main().nowMs() < deadlineMs_) return;
      frame_.cancel();
      return fail(where + (look.place == Place::NoList
                               ? "no list \"" + step.text + "\" is showing"
                               : "no \"" + step.expected + "\" in \"" + step.text + "\""));
    }
    // The counter rises only while the item stands where it stood before the last notch. The first
    // notch is always sent; if the item is still in place after the second, the count reaches 2
    // and the step fails. Any movement sets it back to 0.
    if (look.item == scrolledItem_ && ++unmovedNotches_ >= kMostUnmoved) {
      frame_.cancel();
      return fail(where + "\"" + step.expected + "\" cannot be scrolled into the view of \"" + step.text +
                  "\"");
    }
    if (look.item != scrolledItem_) unmovedNotches_ = 0;
    if (Loop::main().nowMs() >= deadlineMs_) {
      frame_.cancel();
      return fail(where + "scrolling \"" + step.expected + "\" into view timed out after " +
                  std::to_string(step.ms) + " ms");
    }
    // The wheel goes where the pointer is: over the view, on nothing that covers the list.
    const double x = look.view.x + look.view.width / 2, y = look.view.y + look.view.height / 2;
    // Asks the stage what lies under that point, as centreOf does for a tap. A hit in the list or
    // in its viewer is fine; anything else, or a cover that shows something, is named in the
    // error.
    auto target = config_.stage->pointer().findTarget({x, y});
    std::string coveredBy;
    if (config_.cover && config_.cover->numChildren() > 0)
      coveredBy = "\"" + config_.cover->getChildAt(0)->name() + "\"";
    else if (!hitsWithin(look.list, target) && !(look.viewer && hitsWithin(look.viewer, target)))
      coveredBy = describe(target);
    if (!coveredBy.empty()) {
      frame_.cancel();
      return fail(where + "\"" + step.text + "\" is covered by " + coveredBy);
    }
    scrolledItem_ = look.item;
    config_.stage->pointerMove(x, y);
    // An item after the view takes a notch of -1, otherwise the notch is +1.
    config_.stage->pointerWheel(x, y, look.place == Place::After ? -1 : 1);
  });
}

// The time-out and the action's own answer race, and actionsRun_ settles it: whichever comes first
// raises the number, so the other finds that its run no longer matches and does nothing. If run 1
// times out the counter goes to 2, and a late answer that carries 1 is dropped.
void TestScriptPlayer::runAction(const TestScript::Step& step) {
  const ScriptActions::Action* action = ScriptActions::find(step.text);
  std::string where = "line " + std::to_string(step.line) + ": ";
  if (!action) return fail(where + "no script action \"" + step.text + "\"");
  int run = ++actionsRun_;
  // Armed before the action is called, because an action may answer before it returns and then has
  // to find its own timer to cancel.
  actionTimeout_ = Loop::main().after(step.ms, [this, run, where, name = step.text, ms = step.ms] {
    if (run != actionsRun_) return;
    ++actionsRun_;
    fail(where + "the action \"" + name + "\" did not finish in " + std::to_string(ms) + " ms");
  });
  (*action)(*this, [this, alive = lifetime_.watch(), run, where](const std::string& error) {
    if (!alive || run != actionsRun_) return;
    ++actionsRun_;
    actionTimeout_.cancel();
    if (!error.empty()) return fail(where + error);
    nextStep();
  });
}

// Also offered to script actions through ScriptGestures, which is why the caller passes what comes
// next. gesture_ holds one gesture, so another must not start before done has run.
void TestScriptPlayer::tap(double x, double y, std::function<void()> done) {
  config_.stage->pointerMove(x, y);
  config_.stage->pointerDown(x, y);
  // Released a frame later, as a finger would be.
  gesture_ = Loop::main().onFrame([this, x, y, done = std::move(done)] {
    gesture_.cancel();
    config_.stage->pointerUp(x, y);
    // done waits one more frame, so the client has handled the release by then.
    gesture_ = Loop::main().onFrame([this, done] {
      gesture_.cancel();
      done();
    });
  });
}

// Looks once and does not wait, so a script puts a wait step before a tap on something that
// appears later. On false, fail has been called and the caller must only return.
bool TestScriptPlayer::centreOf(const TestScript::Step& step, double& x, double& y) {
  auto found = DisplayQuery::frontmostShowing(*config_.stage, step.text);
  if (!found.object) {
    fail("line " + std::to_string(step.line) + ": nothing named \"" + step.text + "\" is showing");
    return false;
  }
  // Anything on the cover blocks the whole stage, wherever the object stands.
  if (config_.cover && config_.cover->numChildren() > 0) {
    fail("line " + std::to_string(step.line) + ": \"" + step.text + "\" is covered by \"" +
         config_.cover->getChildAt(0)->name() + "\"");
    return false;
  }
  x = found.bounds.x + found.bounds.width / 2;
  y = found.bounds.y + found.bounds.height / 2;
  // A finger cannot press what something else covers.
  auto target = config_.stage->pointer().findTarget({x, y});
  if (!hitsWithin(found.object, target)) {
    fail("line " + std::to_string(step.line) + ": \"" + step.text + "\" is covered by " + describe(target));
    return false;
  }
  return true;
}

void TestScriptPlayer::swipe(double fromX, double fromY, double toX, double toY, std::function<void()> done) {
  constexpr int kMoves = 6;  // frames between the press and the release
  config_.stage->pointerMove(fromX, fromY);
  config_.stage->pointerDown(fromX, fromY);
  // The frame callback cannot change its own captured values, so the count of moves lives behind a
  // shared pointer.
  auto moved = std::make_shared<int>(0);
  gesture_ = Loop::main().onFrame([this, fromX, fromY, toX, toY, moved, done = std::move(done)] {
    // Runs from 1/6 to 1, so a swipe from 100 to 160 moves to 110, 120 and so on up to 160. The
    // release comes in the same frame as the last move, exactly at the end point.
    double t = static_cast<double>(++*moved) / kMoves;
    double x = fromX + (toX - fromX) * t, y = fromY + (toY - fromY) * t;
    config_.stage->pointerMove(x, y);
    if (*moved < kMoves) return;
    config_.stage->pointerUp(x, y);
    gesture_ = Loop::main().onFrame([this, done] {
      gesture_.cancel();
      done();
    });
  });
}

// Run time counts from the building of the player by the loop's clock, wall time from
// config_.wallStart by the steady clock, so the two may differ.
void TestScriptPlayer::mark(const std::string& name) {
  auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                      config_.wallStart)
                    .count();
  // Marks run on the main thread: its own CPU time, and the frames so far, give the cost per frame
  // between two marks (bench/battle-frames). Resident memory splits into what the process holds
  // (anon) and the mapped files' pages, which come and go with the page cache.
  timespec cpu{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  // Whole milliseconds: 2 s and 345,678,901 ns give 2345.
  const long long cpuMs = static_cast<long long>(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1'000'000;
  char line[320];
  std::snprintf(line, sizeof line,
                "script: mark %s run %lld ms wall %lld ms rss %ld KiB main-cpu %lld ms frames %llu "
                "peak %ld KiB anon %ld KiB file %ld KiB private-dirty %ld KiB",
                name.c_str(), static_cast<long long>(Loop::main().nowMs() - startMs_),
                static_cast<long long>(wallMs), statusKiB("VmRSS:"), cpuMs,
                static_cast<unsigned long long>(Loop::main().frameCount()), statusKiB("VmHWM:"),
                statusKiB("RssAnon:"), statusKiB("RssFile:"),
                statusKiB("Private_Dirty:", "/proc/self/smaps_rollup"));
  print(line);
  // What the rasteriser's caches hold at the mark (docs/performance.md).
  if (std::getenv("QUARVYN_CACHE_CENSUS")) {
    auto totals = SurfaceCache::totals();
    std::snprintf(line, sizeof line, "script: caches all %d %zu KiB nested %d %zu KiB", totals.pictures,
                  totals.bytes >> 10, totals.nestedPictures, totals.nestedBytes >> 10);
    print(line);
    if (config_.stage) print("stage " + RenderCacheCensus::describe(*config_.stage, 25));
    if (config_.cover) print("cover " + RenderCacheCensus::describe(*config_.cover, 10));
  }
}

// Names on the cover come first, in the order in which frontmost searches.
std::string TestScriptPlayer::showingLine() const {
  std::string line = "script: showing";
  if (config_.cover)
    for (const auto& name : DisplayQuery::showingNames(*config_.cover)) line += " " + name;
  for (const auto& name : DisplayQuery::showingNames(*config_.stage)) line += " " + name;
  return line;
}

// The names are printed before the screenshot is asked for, so they are out even if it takes long.
// Its result is ignored: a picture that cannot be written must not keep the run from ending with
// the failure code.
void TestScriptPlayer::fail(const std::string& why) {
  print("script: " + why);
  print(showingLine());
  config_.screenshot(config_.screenshotDir / "timeout.png", [this, alive = lifetime_.watch()](bool) {
    if (alive) config_.exit(kFailedExitCode);
  });
}

void TestScriptPlayer::print(const std::string& line) {
  if (config_.print) return config_.print(line);
  std::fprintf(stdout, "%s\n", line.c_str());
  // Flushed line by line, so a reader on a pipe sees progress at once and the last lines are not
  // lost if the process ends abruptly.
  std::fflush(stdout);
}

}  // namespace qv
