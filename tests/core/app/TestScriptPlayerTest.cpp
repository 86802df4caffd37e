/*
 * Plays short text scripts against a stage on the virtual loop and checks the input they produce,
 * the lines they print and the code they exit with. A test builds its display objects, hands a
 * script to play, which parses it and starts a player, then steps time with runFor. Exit, print
 * and screenshot are stubs that write to the fixture, so a script's end is a value in exitCode and
 * the process runs on. Tests that play several scripts clear exitCode and printed in between.
 */
#include "core/app/TestScriptPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class TestScriptPlayerTest : public test::VirtualLoopTest {
 protected:
  StagePtr stage = Stage::create({.width = 400, .height = 300});
  std::vector<std::string> printed;
  std::vector<std::string> shots;
  // Empty while the script runs. runFor stops as soon as it is set, so it must be reset before
  // another script is played.
  std::optional<int> exitCode;
  std::unique_ptr<TestScriptPlayer> player;
  // The result the screenshot stub reports back to the player.
  bool shotsWritten = true;

  // Null unless a test sets it before play, which copies the pointer into the player's
  // configuration.
  StagePtr cover;

  // Replaces any earlier player. A script that doesn't parse fails the test with the parser's
  // message, and no new player is started.
  void play(const std::string& source) {
    std::string error;
    auto script = TestScript::parse(source, &error);
    ASSERT_TRUE(script) << error;
    player = std::make_unique<TestScriptPlayer>(TestScriptPlayer::Config{
        .script = std::move(*script),
        .stage = stage,
        .cover = cover,
        .screenshotDir = "shots",
        .screenshot =
            [this](const std::filesystem::path& file, TestScriptPlayer::ScreenshotDone done) {
              // Records the path and answers within the call; no file is written.
              shots.push_back(file.string());
              done(shotsWritten);
            },
        .exit = [this](int code) { exitCode = code; },
        .print = [this](const std::string& line) { printed.push_back(line); }});
    player->start();
  }
  // Steps in frames of 16 ms and stops early once the script has exited. The span is rounded up to
  // whole frames: 900 ms takes 57 steps, which is 912 ms.
  void runFor(std::chrono::milliseconds span) {
    for (auto t = 0ms; t < span && !exitCode; t += 16ms) loop().advance(16ms);
  }
  // Adds a filled box of 40 by 20 on top of what the stage already holds. A button at 100, 100
  // therefore has its centre at 120, 110, and a later one covers an earlier one where they
  // overlap.
  SpritePtr addButton(const std::string& name, double x, double y) {
    auto button = Sprite::create();
    button->setName(name);
    button->setPosition(x, y);
    button->graphics().beginFill(0x808080);
    button->graphics().drawRect(0, 0, 40, 20);
    stage->addChild(button);
    return button;
  }
};

TEST_F(TestScriptPlayerTest, WaitsForAnObjectThenTapsItsCentre) {
  std::vector<std::string> clicks;
  play("wait ok 2000\ntap ok\nshot after-tap\nexit 0\n");
  runFor(500ms);
  EXPECT_FALSE(exitCode);  // nothing named "ok" yet
  auto ok = addButton("ok", 100, 100);
  auto subscription = ok->on(MouseEvent::kClick, [&](MouseEvent& e) {
    clicks.push_back(std::to_string(int(e.stageX())) + "," + std::to_string(int(e.stageY())));
  });
  runFor(500ms);
  // The tap lands on the centre: 100 + 40 / 2 and 100 + 20 / 2.
  EXPECT_EQ(clicks, std::vector<std::string>{"120,110"});
  EXPECT_EQ(shots, std::vector<std::string>{"shots/after-tap.png"});
  EXPECT_EQ(exitCode, 0);
}

// A question the client asks now and then: answered where it shows, passed by where it does not.
TEST_F(TestScriptPlayerTest, ATapIfShownPressesWhatShowsAndPassesByWhatDoesNot) {
  int noTaps = 0;
  auto no = addButton("noBtn", 100, 100);
  auto click = no->on(MouseEvent::kClick, [&](MouseEvent&) { ++noTaps; });
  play("tap noBtn if shown\ntap laterBtn if shown\nmark on\nexit 0\n");
  runFor(200ms);
  EXPECT_EQ(noTaps, 1);
  // Only the mark has printed: the missing laterBtn is passed by without a message.
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].rfind("script: mark on ", 0), 0u) << printed[0];
  EXPECT_EQ(exitCode, 0);

  // Shown but covered, it fails as any tap would: a player could not press it either.
  exitCode.reset();
  printed.clear();
  auto window = addButton("window", 0, 0);
  // Ten times 40 by 20 is 400 by 200 from the corner, which takes in the button's centre at 120,
  // 110.
  window->setScaleX(10);
  window->setScaleY(10);
  play("tap noBtn if shown\nexit 0\n");
  runFor(200ms);
  EXPECT_EQ(noTaps, 1);
  EXPECT_EQ(exitCode, TestScriptPlayer::kFailedExitCode);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "script: line 1: \"noBtn\" is covered by \"window\"");
}

TEST_F(TestScriptPlayerTest, ATapOnACoveredObjectFailsInsteadOfPressingIt) {
  auto ok = addButton("ok", 100, 100);
  bool clicked = false;
  auto subscription = ok->on(MouseEvent::kClick, [&](MouseEvent&) { clicked = true; });
  auto window = addButton("window", 0, 0);
  window->setScaleX(10);
  window->setScaleY(10);
  // An unnamed child inside the window; the message must still give the window's own name.
  window->addChild(Sprite::create());
  play("tap ok\nexit 0\n");
  runFor(200ms);
  EXPECT_FALSE(clicked);
  EXPECT_EQ(exitCode, TestScriptPlayer::kFailedExitCode);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "script: line 1: \"ok\" is covered by \"window\"");
}

// The launcher's stage lies over the client's: a script sees it go, and taps nothing beneath it.
TEST_F(TestScriptPlayerTest, TheCoverStageIsSeenFirstAndCoversTheStage) {
  // Set before play, since the player takes the cover stage when it is made.
  cover = Stage::create({.width = 400, .height = 300});
  auto launcher = Sprite::create();
  launcher->setName("launcher");
  launcher->graphics().beginFill(0xFFFFFF);
  launcher->graphics().drawRect(0, 0, 400, 300);
  cover->addChild(launcher);
  addButton("ok", 100, 100);
  play("tap ok\nexit 0\n");
  runFor(100ms);
  EXPECT_EQ(exitCode, TestScriptPlayer::kFailedExitCode);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "script: line 1: \"ok\" is covered by \"launcher\"");

  exitCode.reset();
  printed.clear();
  bool clicked = false;
  auto ok = addButton("ok2", 200, 100);
  auto subscription = ok->on(MouseEvent::kClick, [&](MouseEvent&) { clicked = true; });
  // The script's gone has to look at the cover stage too, as the launcher is not on the main one.
  // The tap waits behind it.
  play("gone launcher 2000\ntap ok2\nexit 0\n");
  runFor(300ms);
  EXPECT_FALSE(exitCode) << "the launcher still shows";
  cover->removeChild(launcher);
  runFor(300ms);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(exitCode, 0);
}

TEST_F(TestScriptPlayerTest, TypesIntoTheFocusedFieldAndWaitsForItsText) {
  auto field = TextField::create();
  field->setName("user");
  field->setType(TextField::Type::Input);
  field->setWidth(100);
  field->setHeight(20);
  stage->addChild(field);
  // The type command names no field, so the text goes to whatever has the focus.
  stage->setFocus(field);
  play("type alice\nexpect user alice\nexit 0\n");
  runFor(500ms);
  EXPECT_EQ(field->text(), "alice");
  EXPECT_EQ(exitCode, 0);
}

TEST_F(TestScriptPlayerTest, AWaitThatTimesOutShowsWhatWasThereAndEndsTheRun) {
  addButton("cancel", 0, 0);
  play("wait ok 1000\nexit 0\n");
  // The steps come to 912 ms, short of the 1000 ms limit; the next 300 ms carry the run past it.
  runFor(900ms);
  EXPECT_FALSE(exitCode);
  runFor(300ms);
  EXPECT_EQ(exitCode, TestScriptPlayer::kFailedExitCode);
  EXPECT_EQ(shots, std::vector<std::string>{"shots/timeout.png"});
  // One line says what was waited for and the next lists the named objects on show, so a failed
  // run can be understood from its output.
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], "script: line 1: waiting for \"ok\" timed out after 1000 ms");
  EXPECT_EQ(printed[1], "script: showing cancel");
}

TEST_F(TestScriptPlayerTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // The stub still answers, but with false, so the script must stop at its first line and not
  // reach exit 0.
  shotsWritten = false;
  play("shot first\nexit 0\n");
  runFor(200ms);
  EXPECT_EQ(exitCode, TestScriptPlayer::kFailedExitCode);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "script: line 1: the screenshot first could not be written");
}

TEST_F(TestScriptPlayerTest, MarksTellTheRunTimeAndGoneWaitsForTheEnd) {
  loop().advance(3600s);  // the loop's clock counts from long before the run
  auto logo = addButton("launcher", 0, 0);
  play("gone launcher 5000\nmark shown\nexit 0\n");
  // Runs 63 frames, 1008 ms, with the launcher still there, so gone may not let the mark through
  // yet.
  runFor(1000ms);
  EXPECT_TRUE(printed.empty());
  logo->removeFromParent();
  runFor(100ms);
  ASSERT_EQ(printed.size(), 1u);
  // The time counts from the start of the run: a little over 1000 ms, hence the leading "10". The
  // loop's own clock would give more than 3600000.
  EXPECT_EQ(printed[0].rfind("script: mark shown run 10", 0), 0u) << printed[0];
  EXPECT_NE(printed[0].find(" KiB main-cpu "), std::string::npos);
  EXPECT_NE(printed[0].find(" ms frames "), std::string::npos) << printed[0];
  // The inner find gives the place to search from. If " peak " is missing it returns npos, the
  // outer search then finds nothing, and the check fails as it should.
  EXPECT_NE(printed[0].find(" KiB", printed[0].find(" peak ")), std::string::npos) << printed[0];
  EXPECT_NE(printed[0].find(" KiB file ", printed[0].find(" anon ")), std::string::npos) << printed[0];
  EXPECT_EQ(exitCode, 0);
}

TEST_F(TestScriptPlayerTest, ASwipePressesMovesAndReleasesAcrossFrames) {
  auto pad = addButton("pad", 0, 0);
  // Enlarges the pad's area to the whole stage, so its centre becomes 200, 150.
  pad->graphics().drawRect(0, 0, 400, 300);
  std::vector<std::string> seen;
  auto record = [&](const char* what) {
    return [&seen, what](MouseEvent& e) {
      seen.push_back(std::string(what) + " " + std::to_string(int(e.stageX())) + "," +
                     std::to_string(int(e.stageY())));
    };
  };
  auto down = pad->on(MouseEvent::kMouseDown, record("down"));
  auto up = pad->on(MouseEvent::kMouseUp, record("up"));
  play("swipe 10 20 130 80\nswipe pad -100 10\nexit 0\n");
  runFor(500ms);
  // Four numbers are a start and an end on the stage. A name with two numbers starts at the
  // object's centre and moves by them: 200 - 100 and 150 + 10 give 100, 160.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 10,20", "up 130,80", "down 200,150", "up 100,160"}));
  EXPECT_EQ(exitCode, 0);
}

// A list of ten rows 45 apart in a view 100 high, moved 30 a wheel notch within its ends, as the
// toolkit's scrolled lists answer the wheel.
TEST_F(TestScriptPlayerTest, AScrollWheelsTheListUntilTheItemIsInViewAndFailsWhereItCannot) {
  struct Case {
    const char* script;
    double startY;   // the rows' offset before the run
    bool coverList;  // a window over the list
    int exit;
    const char* printed;
    std::vector<int> notches;  // the wheel's deltas
  };
  // Row 5 spans 225 to 265, so the view of 100 needs an offset of -165 or lower: five notches give
  // -150, six give -180. Row 1 starts at 45 and needs -45 or higher: from -300, eight notches give
  // -60, nine give -30. Row 12 takes twelve notches to the list's end at -345, and two more that
  // move nothing before the player gives up.
  const Case cases[] = {
      {"scroll list row5\nexit 0\n", 0, false, 0, "", std::vector<int>(6, -1)},
      {"scroll list row1\nexit 0\n", -300, false, 0, "", std::vector<int>(9, 1)},
      {"scroll list row0\nexit 0\n", 0, false, 0, "", {}},
      {"scroll list row12\n", 0, false, 3,
       "script: line 1: \"row12\" cannot be scrolled into the view of \"list\"", std::vector<int>(14, -1)},
      {"scroll list row99 500\n", 0, false, 3, "script: line 1: no \"row99\" in \"list\"", {}},
      {"scroll list row5\n", 0, true, 3, "script: line 1: \"list\" is covered by \"window\"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh stage for each case, set before play reads it, so no list or window is left over
    // from the last one.
    stage = Stage::create({.width = 400, .height = 300});
    printed.clear();
    exitCode.reset();
    auto list = Sprite::create();
    list->setName("list");
    list->setPosition(50, 50);
    auto rows = Sprite::create();
    auto view = Sprite::create();
    view->graphics().beginFill(0);
    view->graphics().drawRect(0, 0, 200, 100);
    list->addChild(view);
    list->addChild(rows);
    // The mask is what limits the visible part: rows outside it are still on the stage but count
    // as out of view.
    rows->setMask(view);
    // Row 12 has to exist for its case, which is about a row that can't be reached; row 99 is the
    // one that is missing.
    const int count = c.script == std::string("scroll list row12\n") ? 13 : 10;
    for (int i = 0; i < count; ++i) {
      auto row = Sprite::create();
      row->setName("row" + std::to_string(i));
      row->setY(i * 45);
      row->graphics().beginFill(0x808080);
      row->graphics().drawRect(0, 0, 200, 40);
      rows->addChild(row);
    }
    rows->setY(c.startY);
    stage->addChild(list);
    // Past row 9 the list ends: row 12 lies beyond what the wheel may reach.
    const double lowest = -(10 * 45 - 5 - 100);
    std::vector<int> notches;
    auto wheel = list->on(MouseEvent::kMouseWheel, [&](MouseEvent& e) {
      notches.push_back(e.delta());
      // The limit is -(450 - 5 - 100) = -345. The clamp makes a notch at either end change
      // nothing, which is how the list shows that it can go no further.
      rows->setY(std::clamp(rows->y() + (e.delta() < 0 ? -30 : 30), lowest, 0.0));
    });
    if (c.coverList) {
      auto window = addButton("window", 0, 0);
      window->setScaleX(10);
      window->setScaleY(10);
    }
    play(c.script);
    runFor(1000ms);
    EXPECT_EQ(exitCode, c.exit);
    EXPECT_EQ(printed.empty() ? "" : printed[0], c.printed);
    // Compares the number and direction of the notches, so scrolling too far or the wrong way
    // first fails as well.
    EXPECT_EQ(notches, c.notches);
  }
}

// Actions are defined once for the process; each case names its own.
TEST_F(TestScriptPlayerTest, RunsNamedActionsThatGestureAndFailsThoseThatCannot) {
  int taps = 0;
  auto pad = addButton("pad", 0, 0);
  auto click = pad->on(MouseEvent::kClick, [&](MouseEvent&) { ++taps; });
  // The second tap starts in the callback that ends the first, so the two gestures don't overlap.
  // An empty string given to done means success.
  ScriptActions::define("test-tap-twice", [](ScriptGestures& gestures, ScriptActions::Done done) {
    gestures.tap(5, 5, [&gestures, done] { gestures.tap(5, 5, [done] { done(""); }); });
  });
  // Any text given to done fails the line and is printed as its reason.
  ScriptActions::define("test-refuse",
                        [](ScriptGestures&, ScriptActions::Done done) { done("no legal move"); });
  // Never calls done, so only the limit written in the script can end it.
  ScriptActions::define("test-never", [](ScriptGestures&, ScriptActions::Done) {});
  struct Case {
    const char* script;
    int exit;
    const char* printed;
  };
  // The 300 in the third script is that action's time limit in milliseconds, well inside the 1000
  // ms each case is run for.
  const Case cases[] = {
      {"do test-tap-twice\nexit 0\n", 0, ""},
      {"do test-refuse\n", 3, "script: line 1: no legal move"},
      {"do test-never 300\n", 3, "script: line 1: the action \"test-never\" did not finish in 300 ms"},
      {"do test-missing\n", 3, "script: line 1: no script action \"test-missing\""},
  };
  for (const auto& c : cases) {
    printed.clear();
    exitCode.reset();
    taps = 0;
    play(c.script);
    runFor(1000ms);
    EXPECT_EQ(exitCode, c.exit) << c.script;
    EXPECT_EQ(printed.empty() ? "" : printed[0], c.printed) << c.script;
    // Taps are checked only for the script that succeeds; the others make no gesture.
    if (c.exit == 0) {
      EXPECT_EQ(taps, 2);
    }
  }
}

}  // namespace
}  // namespace qv
