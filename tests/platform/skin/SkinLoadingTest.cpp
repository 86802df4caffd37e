/*
 * Feeds small sets of JSON texts to the skin loader and checks what loads, what is refused and
 * with which words. loadTexts() takes a map from file name to content and returns either a library
 * or a list of errors; files() builds that map from a shared theme, one family of skins and
 * optional contracts. The refusals are compared by a part of the message, because people who edit
 * skins depend on it to find the place. The last test reads the path syntax on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/skin/SkinLibrary.h"
#include "platform/skin/SkinPath.h"

namespace qv {
namespace {

const char* kTheme = R"({
  "palette": {"gold": "#e3b04b", "ink": "#281705"},
  "fills": {"goldPlate": {"gradient": "linear", "angle": 90, "stops": [["gold", 0], ["ink", 255]]}},
  "textStyles": {"label": {"font": "Georgia", "size": 15, "bold": true, "color": "ink"}},
  "metrics": {"buttonRadius": 6}
})";

// Uses the theme by name: "buttonRadius" is a metric, "goldPlate" a fill and "label" a text style.
// Button's first frame is empty and "glow" stands on the second alone, which the contract tests
// below depend on.
const char* kGoodFamily = R"({"skins": {
  "Plate": {"type": "shape", "name": "bgr", "draw": [{"rect": [0, 0, 100, 30], "radius": "buttonRadius",
            "fill": "goldPlate", "stroke": {"width": 1, "fill": {"color": "ink", "alpha": 0.5}}}]},
  "Button": {"type": "clip", "children": [{"type": "skin", "skin": "Plate"},
                                           {"type": "text", "name": "heading", "style": "label", "text": "Ok"}],
             "frames": [{}, {"children": [{"type": "shape", "name": "glow",
                                          "draw": [{"path": "M 0 0 L 10 0 Q 5 8 0 0 Z", "fill": "gold"}]}]}]}
}})";

// Without contracts the map has no contracts.json at all, which is different from an empty file.
std::map<std::string, std::string> files(const std::string& family, const std::string& contracts = {}) {
  std::map<std::string, std::string> texts{{"theme.json", kTheme}, {"family.json", family}};
  if (!contracts.empty()) texts["contracts.json"] = contracts;
  return texts;
}

// One text of all the errors lets a test search for a message without knowing its position in the
// list.
std::string joined(const std::vector<std::string>& errors) {
  std::string text;
  for (const auto& error : errors) text += error + "\n";
  return text;
}

TEST(SkinLoadingTest, AWellFormedFamilyLoads) {
  auto result = SkinLibrary::loadTexts(files(kGoodFamily));
  ASSERT_TRUE(result.library) << joined(result.errors);
  // The names come back sorted, although the family defines Plate first.
  EXPECT_EQ(result.library->names(), (std::vector<std::string>{"Button", "Plate"}));
  EXPECT_EQ(result.library->theme().color("gold"), 0xe3b04bu);
  EXPECT_EQ(result.library->theme().textStyle("label")->font, "Georgia");
}

TEST(SkinLoadingTest, ASkinIsUnpackedWhenFirstAskedForAndThenKeptWhereItIs) {
  // Contracts checked at the load must not leave their skins unpacked, nor lose them.
  auto result = SkinLibrary::loadTexts(files(kGoodFamily, R"({"contracts": {"Button": {"frames": 2}}})"));
  ASSERT_TRUE(result.library) << joined(result.errors);
  const auto& library = *result.library;
  // The contract on Button was checked during the load, yet no definition counts as unpacked
  // afterwards.
  EXPECT_EQ(library.parsedCount(), 0u);

  const Json* plate = library.definition("Plate");
  ASSERT_TRUE(plate);
  EXPECT_EQ(*plate, Json::parse(kGoodFamily)["skins"]["Plate"]);
  // The same address, not just equal content: callers may keep the pointer while others ask for
  // skins. The second request also unpacks nothing, so the count stays at 1.
  EXPECT_EQ(library.definition("Plate"), plate);
  EXPECT_EQ(library.parsedCount(), 1u);
  EXPECT_FALSE(library.definition("Missing"));

  ASSERT_TRUE(library.instantiate("Button"));
  EXPECT_EQ(*library.definition("Button"), Json::parse(kGoodFamily)["skins"]["Button"]);
  // Building Button also needs Plate, but that was unpacked before, so the count rises by one and
  // not by two.
  EXPECT_EQ(library.parsedCount(), 2u);
  EXPECT_TRUE(
      library.require("Button", SkinContract::parse(Json::parse(R"({"frames": 2})"), SkinErrors(), ""))
          .empty());
}

// Both members point at string literals, so a case owns nothing and can be copied freely.
struct BadSkin {
  const char* family;
  const char* expected;  // a part of the error text
};

TEST(SkinLoadingTest, ProblemsFailTheLoadNamingTheSkinAndThePlace) {
  // The places in the messages follow two ways of counting: list items start at 0, as in
  // children[1] for the second child, but clip frames start at 1, as in frame1. A child's name,
  // where it has one, follows in brackets.
  const std::vector<BadSkin> cases{
      {R"({"skins": {"A": {"type": "group", "colour": 1}}})",
       "skin 'A' at colour: unknown field for a group"},
      {R"({"skins": {"A": {"type": "blob"}}})", "skin 'A' at type: unknown node type \"blob\""},
      {R"({"skins": {"A": {"type": "shape", "draw": [{"rect": [0, 0, 1, 1], "fill": "golden"}]}}})",
       "skin 'A' at draw[0].fill: unknown colour \"golden\""},
      {R"({"skins": {"A": {"type": "text", "style": "huge"}}})", "skin 'A' at style: unknown text style"},
      {R"({"skins": {"A": {"type": "skin", "skin": "Nowhere"}}})",
       "skin 'A': refers to the unknown skin 'Nowhere'"},
      {R"({"skins": {"A": {"type": "group", "children": [{"type": "skin", "skin": "B"}]},
                     "B": {"type": "skin", "skin": "A"}}})",
       "contains itself through"},
      {R"({"skins": {"A": {"type": "group", "children": [{"type": "text", "name": "t"}, {"type": "text", "name": "t"}]}}})",
       "skin 'A' at children[1](t): two children named \"t\""},
      {R"({"skins": {"A": {"type": "shape", "draw": [{"path": "M 0 0 L 5", "fill": "gold"}]}}})",
       "skin 'A' at draw[0].path: command 'L' needs 2 numbers"},
      {R"({"skins": {"A": {"type": "shape", "draw": [{"rect": [0, 0, 1, 1], "fill": {"gradient": "linear",
          "stops": [["gold", 200], ["ink", 100]]}}]}}})",
       "skin 'A' at draw[0].fill.stops[1]: ratios rise"},
      {R"({"skins": {"A": {"type": "button", "label": {"type": "text"}, "states": {"up": []}}}})",
       "skin 'A' at states.up: a labelled button state needs its background before the label"},
      {R"({"skins": {"A": {"type": "clip", "frames": [{"children": [{"type": "text", "size": "big"}]}]}}})",
       "skin 'A' at frame1.children[0].size: expected a number"},
      {R"({"skins": {"A": {"type": "group", "filters": [{"type": "blur"}]}}})",
       "skin 'A' at filters[0]: a filter is of type"},
      {R"({"skins": {"A": {"type": "group", "alpha": 2}}})", "skin 'A' at alpha: expected a number from 0"},
      {R"({"skins": {"Plate": {"type": "group"}}})",
       "skin 'Plate': defined in family.json and again in more.json"},
      {R"({"skins": [1]})", "more.json: a skin family is"},
      {R"({"skins": {)", "more.json: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    auto texts = files(kGoodFamily);
    // The bad family joins a good one, so a single problem is shown to refuse the whole library.
    // The name "more.json" sorts after "family.json", which decides the order in the message about
    // Plate being defined twice.
    texts["more.json"] = c.family;
    auto result = SkinLibrary::loadTexts(texts);
    EXPECT_FALSE(result.library);
    // Looks for a part of the text, so a case may cause further errors without failing here.
    EXPECT_NE(joined(result.errors).find(c.expected), std::string::npos) << joined(result.errors);
  }
}

TEST(SkinLoadingTest, ContractsNameTheChildrenAndFramesCodeRelyOn) {
  auto result = SkinLibrary::loadTexts(files(kGoodFamily, R"({"contracts": {
      "Button": {"kind": "clip", "frames": 2, "children": {"heading": "text", "bgr": "shape", "glow": "shape"}}}})"));
  ASSERT_TRUE(result.library) << joined(result.errors);
  const auto& library = *result.library;

  // Checks a contract against the loaded library and returns the complaints as text; an empty text
  // means that the contract is met.
  auto problems = [&](const char* contract) {
    return joined(library.require("Button", SkinContract::parse(Json::parse(contract), SkinErrors(), "")));
  };
  // Button doesn't name this child. "bgr" comes from Plate, because a reference without a name
  // keeps the one of its skin.
  EXPECT_EQ(problems(R"({"children": {"bgr": "shape"}})"), "");
  EXPECT_NE(
      problems(R"({"children": {"label": "text"}})").find("skin 'Button' at label: missing child \"label\""),
      std::string::npos);
  EXPECT_NE(problems(R"({"frames": 3})").find("has 2 frames where 3 are needed"), std::string::npos);
  EXPECT_NE(problems(R"({"children": {"heading": "button"}})").find("is a text where a button is needed"),
            std::string::npos);
  // "children" is content with a child on some frame, which is why the contract above accepted
  // "glow". "everyFrame" is stricter and names the first frame, where it is missing.
  EXPECT_NE(
      problems(R"({"everyFrame": {"glow": "shape"}})").find("frame1.glow: missing child \"glow\" on frame 1"),
      std::string::npos);
  // "heading" is shared by all frames, so it meets the stricter rule.
  EXPECT_EQ(problems(R"({"everyFrame": {"heading": "text"}})"), "");

  auto failing = SkinLibrary::loadTexts(
      files(kGoodFamily, R"({"contracts": {"Button": {"children": {"ok": "button"}}}})"));
  // The same complaint that require() returns as text stops the load when the contract is in
  // contracts.json.
  EXPECT_FALSE(failing.library);
  EXPECT_NE(joined(failing.errors).find("skin 'Button' at ok: missing child \"ok\""), std::string::npos);
}

TEST(SkinLoadingTest, ThemeProblemsAreReported) {
  // Holds four separate problems, and all four must be reported from one load, so that an editor
  // doesn't have to find them one at a time.
  auto result = SkinLibrary::loadTexts({{"theme.json", R"({"palette": {"red": "crimson"}, "fonts": {},
      "textStyles": {"x": {"size": 3, "weight": 7}}, "fills": {"f": {"gradient": "radial", "stops": [["red", 0]]}}})"}});
  std::string errors = joined(result.errors);
  EXPECT_NE(errors.find("theme.json at palette.red: a colour is written"), std::string::npos) << errors;
  EXPECT_NE(errors.find("theme.json at fonts: unknown theme section"), std::string::npos);
  EXPECT_NE(errors.find("theme.json at textStyles.x.weight: unknown field"), std::string::npos);
  EXPECT_NE(errors.find("theme.json at fills.f.stops: a gradient has at least two stops"), std::string::npos);
  // With no files there is no theme and no library.
  EXPECT_FALSE(SkinLibrary::loadTexts({}).library);
}

TEST(SkinLoadingTest, PathsReadMoveLineCurveAndClose) {
  // Numbers may be parted by commas, spaces or both, and the letters mark where a command begins.
  auto path = SkinPath::parse("M 0,0 L 10 0 Q 12 5, 10 10 Z");
  ASSERT_TRUE(path);
  ASSERT_EQ(path->commands.size(), 4u);
  EXPECT_EQ(path->commands[2].op, 'Q');
  // Q takes four numbers, the control point 12 5 and then the end point 10 10, so index 3 is the y
  // of the end.
  EXPECT_EQ(path->commands[2].values[3], 10);
  std::string error;
  // A failed parse returns nothing and puts the reason into the text passed in. That pointer may
  // be left out, as in the first call.
  EXPECT_FALSE(SkinPath::parse("L 1 1", &error));
  EXPECT_EQ(error, "a path begins with M");
  EXPECT_FALSE(SkinPath::parse("M 1 1 C 2 2", &error));
  EXPECT_EQ(error, "unknown path command 'C'");
}

}  // namespace
}  // namespace qv
