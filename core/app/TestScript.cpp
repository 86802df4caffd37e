/*
 * Turns the text of a test script into a list of steps, or into an error text and no script at
 * all. load reads a file up to a size limit and hands it to parse, which cuts it into lines, drops
 * comments and blank lines and gives the rest to readStep. That branches on the first word and
 * fills the fields of the step which this verb uses; it returns a text when the line is wrong and
 * nothing when it is right. The first bad line ends the parse, so a script is never returned half
 * read.
 */
#include "core/app/TestScript.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace qv {

namespace {

constexpr std::size_t kMaxScriptBytes = 256 * 1024;
// A day in milliseconds, 86,400,000, which still fits an int.
constexpr int kMaxMs = 24 * 60 * 60 * 1000;

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // A carriage return is dropped at the end only, so files with CRLF line ends read like the
  // others.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The first word and the rest of the line.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
  text = trim(text);
  auto space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), trim(text.substr(space + 1))};
}

// The whole of text has to be the number: "12px", an empty text and a value too large for T all
// give nothing. For a time-out this also refuses extra words, as the rest of the line is passed
// in.
template <class T>
std::optional<T> number(std::string_view text, T min, T max) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

// An optional time-out closing a step; the default without one.
std::optional<std::string> readTimeout(std::string_view text, TestScript::Step& step) {
  step.ms = TestScript::kDefaultWaitMs;
  if (text.empty()) return std::nullopt;
  auto ms = number<int>(text, 1, kMaxMs);
  if (!ms) return "takes a time-out in milliseconds";
  step.ms = *ms;
  return std::nullopt;
}

// The views point into the caller's line; what a step keeps is copied into its strings. A returned
// text is the error without its line number, which parse puts in front.
std::optional<std::string> readStep(std::string_view line, TestScript::Step& step) {
  using Action = TestScript::Action;
  // Plain variables, not a structured binding: the lambda below captures rest.
  const auto words = firstWord(line);
  const std::string_view verb = words.first, rest = words.second;
  auto nameAndTimeout = [&](Action action) -> std::optional<std::string> {
    step.action = action;
    auto [name, timeout] = firstWord(rest);
    if (name.empty()) return "needs a name";
    step.text = name;
    return readTimeout(timeout, step);
  };
  if (verb == "wait") return nameAndTimeout(Action::Wait);
  if (verb == "do") return nameAndTimeout(Action::Do);
  if (verb == "swipe") {
    step.action = Action::Swipe;
    auto [first, moves] = firstWord(rest);
    // A first word that is no number from 0 to 100000 is taken as a name. "swipe list 0 -300"
    // therefore starts at the object "list", and toX and toY hold the distance 0 and -300 instead
    // of an end point.
    if (!first.empty() && !number<double>(first, 0, 1e5)) {
      // From the centre of the frontmost showing object of that name, by a distance.
      step.text = first;
      auto [dx, after] = firstWord(moves);
      auto [dy, extra] = firstWord(after);
      auto byX = number<double>(dx, -1e5, 1e5), byY = number<double>(dy, -1e5, 1e5);
      if (!byX || !byY || !extra.empty()) return "takes a name and a distance on each axis";
      step.toX = *byX;
      step.toY = *byY;
      return std::nullopt;
    }
    // The words fill these in order, so "swipe 10 20 30 40" starts at 10,20 and ends at 30,40. Too
    // few words show up as an empty one that is no number, too many as a remainder after the loop.
    double* into[] = {&step.x, &step.y, &step.toX, &step.toY};
    std::string_view left = rest;
    for (double* coordinate : into) {
      auto [word, after] = firstWord(left);
      auto value = number<double>(word, 0, 1e5);
      if (!value) return "takes four coordinates";
      *coordinate = *value;
      left = after;
    }
    if (!left.empty()) return "takes four coordinates";
    return std::nullopt;
  }
  if (verb == "gone") return nameAndTimeout(Action::Gone);
  if (verb == "scroll") {
    step.action = Action::Scroll;
    auto [list, after] = firstWord(rest);
    auto [item, timeout] = firstWord(after);
    if (list.empty() || item.empty()) return "needs a list and an item";
    step.text = list;
    step.expected = item;
    return readTimeout(timeout, step);
  }
  if (verb == "expect") {
    step.action = Action::Expect;
    auto [name, expected] = firstWord(rest);
    if (name.empty() || expected.empty()) return "needs a name and the text";
    step.text = name;
    step.ms = TestScript::kDefaultWaitMs;
    // An own time-out closes the line: "... within MS".
    constexpr std::string_view kWithin = " within ";
    // The last " within " counts, so the text itself may hold an earlier one. "Done within 500"
    // waits 500 ms for "Done"; a last " within " without a valid time after it is an error and not
    // part of the text.
    if (auto at = expected.rfind(kWithin); at != std::string_view::npos && at > 0) {
      auto ms = number<int>(expected.substr(at + kWithin.size()), 1, kMaxMs);
      if (!ms) return "takes a time-out in milliseconds after within";
      step.ms = *ms;
      expected = trim(expected.substr(0, at));
    }
    step.expected = expected;
    return std::nullopt;
  }
  if (verb == "tap") {
    step.action = Action::Tap;
    auto [first, second] = firstWord(rest);
    if (first.empty()) return "needs a name or a point";
    // One word alone is a name even when it is a number: "tap 5" looks for an object named "5".
    if (second.empty() || second == "if shown") {
      step.text = first;
      step.ifShown = !second.empty();
      return std::nullopt;
    }
    auto x = number<double>(first, 0, 1e5);
    auto y = number<double>(second, 0, 1e5);
    if (!x || !y) return "takes a name or two coordinates";
    step.x = *x;
    step.y = *y;
    return std::nullopt;
  }
  if (verb == "type") {
    step.action = Action::Type;
    if (rest.empty()) return "needs the text";
    step.text = rest;
    return std::nullopt;
  }
  if (verb == "key") {
    step.action = Action::Key;
    if (rest != "back" && rest != "enter" && rest != "tab" && rest != "escape")
      return "takes back, enter, tab or escape";
    step.text = rest;
    return std::nullopt;
  }
  if (verb == "pause") {
    step.action = Action::Pause;
    auto ms = number<int>(rest, 0, kMaxMs);
    if (!ms) return "takes a time in milliseconds";
    step.ms = *ms;
    return std::nullopt;
  }
  if (verb == "shot" || verb == "mark") {
    step.action = verb == "shot" ? Action::Shot : Action::Mark;
    if (rest.empty()) return "needs a name";
    // A file name in the screenshot folder, never a path out of it.
    for (char c : rest)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
        return "takes letters, digits, - and _";
    step.text = rest;
    return std::nullopt;
  }
  if (verb == "names") {
    step.action = Action::Names;
    return std::nullopt;
  }
  if (verb == "opened") {
    step.action = Action::Opened;
    return std::nullopt;
  }
  if (verb == "exit") {
    step.action = Action::Exit;
    if (!rest.empty()) {
      auto code = number<int>(rest, 0, 255);
      if (!code) return "takes an exit code from 0 to 255";
      // The exit code travels in ms; without one it stays at the step's default of 0.
      step.ms = *code;
    }
    return std::nullopt;
  }
  return "unknown step \"" + std::string(verb) + "\"";
}

}  // namespace

std::optional<TestScript> TestScript::parse(std::string_view source, std::string* error) {
  TestScript script;
  int lineNumber = 0;
  std::size_t start = 0;
  // The bound is inclusive so that a last line without a line break is read too. At the end of the
  // source start is set one past its size, which ends the loop; an empty source gives a script
  // without steps.
  while (start <= source.size()) {
    std::size_t end = source.find('\n', start);
    std::string_view line =
        source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? source.size() + 1 : end + 1;
    ++lineNumber;
    // The cut is made wherever a "#" stands, so the text of a type or expect step cannot hold one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (trim(line).empty()) continue;
    if (script.steps.size() == kMaxSteps) {
      if (error) *error = "more than " + std::to_string(kMaxSteps) + " steps";
      return std::nullopt;
    }
    Step step;
    // Blank and comment lines were counted as well, so this is the line an editor shows.
    step.line = lineNumber;
    if (auto problem = readStep(line, step)) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + *problem;
      return std::nullopt;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::optional<TestScript> TestScript::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  // One byte more than allowed is asked for: a file of exactly 256 KiB passes, and a larger one is
  // noticed without reading all of it. A shorter file leaves the stream in a failed state, which
  // is why gcount tells the length.
  std::string source(kMaxScriptBytes + 1, '\0');
  in.read(source.data(), static_cast<std::streamsize>(source.size()));
  source.resize(static_cast<std::size_t>(in.gcount()));
  if (source.size() > kMaxScriptBytes) {
    if (error) *error = path + " is larger than 256 KiB";
    return std::nullopt;
  }
  std::string problem;
  auto script = parse(source, &problem);
  if (!script && error) *error = path + ": " + problem;
  return script;
}

}  // namespace qv
