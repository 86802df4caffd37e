#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A scripted test run, one step per line, run in order:
//   wait NAME [MS]      until an object named NAME is showing (default time-out 20000 ms)
//   gone NAME [MS]      until no object named NAME is showing
//   expect NAME TEXT [within MS]  until the showing text field NAME holds TEXT (waits like "wait")
//   tap NAME | tap X Y  press and release on the frontmost showing NAME, or at stage pixels
//   tap NAME if shown   the same where NAME shows at that moment; else on to the next step (for a
//                       question the client asks only now and then)
//   swipe X1 Y1 X2 Y2   press at one point, move over a few frames, release at the other
//   swipe NAME DX DY    the same from the centre of the frontmost showing NAME, by DX and DY
//   scroll LIST ITEM [MS]  wheel the showing list LIST, the pointer over its view, until its ITEM is
//                       wholly in view (fails at the list's end or after the time-out)
//   do ACTION [MS]      run a named script action (see ScriptActions.h), time-out default 20000 ms
//   type TEXT           text input to the focused field (the rest of the line)
//   key back|enter|tab|escape
//   pause MS            let that much run time pass
//   shot NAME           screenshot NAME.png in the screenshot folder
//   mark NAME           print the run time, wall time and resident memory under NAME
//   names               print the named objects showing (for writing scripts)
//   opened              print the pages and window classes opened so far
//   exit [CODE]
// "#" starts a comment.
struct TestScript {
  enum class Action {
    Wait,
    Gone,
    Expect,
    Tap,
    Swipe,
    Scroll,
    Do,
    Type,
    Key,
    Pause,
    Shot,
    Mark,
    Names,
    Opened,
    Exit
  };
  struct Step {
    Action action = Action::Exit;
    std::string text;         // name, text, key or file name
    std::string expected;     // the text an expect step waits for; the item a scroll brings into view
    double x = 0, y = 0;      // tap at a point when text is empty; where a swipe starts
    double toX = 0, toY = 0;  // where a swipe ends; by how much, from a named object
    int ms = 0;               // time-out, pause or exit code
    bool ifShown = false;     // a tap that is skipped where nothing of its name shows
    int line = 0;
  };
  static constexpr int kDefaultWaitMs = 20000;
  static constexpr std::size_t kMaxSteps = 1000;

  std::vector<Step> steps;

  // Unset with an error text naming the line when a step cannot be read.
  static std::optional<TestScript> parse(std::string_view source, std::string* error);
  static std::optional<TestScript> load(const std::string& path, std::string* error);
};

}  // namespace qv
