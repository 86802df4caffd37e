/*
 * Checks the help pages mostly through their measurements: where the credits columns stand, how
 * far a picture shrinks, which tabs and pieces exist and in what order. Many checks call static
 * functions with plain numbers or JSON, and the layout checks set a width and then call doSize()
 * before they read positions. The last test goes through the whole shell and reaches the page by
 * way of its section.
 */
#include <gtest/gtest.h>

#include "core/app/DeviceProfile.h"
#include "platform/display/Sprite.h"
#include "shell/ShellTestFixture.h"
#include "shell/help/CardsText.h"
#include "shell/help/CreditsText.h"
#include "shell/help/HelpPage.h"
#include "shell/help/HelpPhaseRow.h"
#include "shell/help/HelpPicture.h"
#include "shell/help/HotkeysText.h"
#include "shell/help/HowToPlay.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {
namespace {

using HelpTest = test::ShellTest;

// Builds one named group with numbered entries below it: group("a", 2) holds a0 and a1.
Json group(const std::string& name, int lines) {
  Json childs = Json::array();
  for (int i = 0; i < lines; ++i) childs.push_back({{"name", name + std::to_string(i)}});
  return {{"name", name}, {"childs", childs}};
}

TEST_F(HelpTest, CreditsStandInTwoColumnsOfRowsAsTallAsTheirTallerGroup) {
  // Groups fill the columns in turn: a left, b right, c left again in a second row. Group b has
  // six entries to a's two, so the height of b decides where c starts.
  auto credits = CreditsText::create({.credits = Json::array({group("a", 2), group("b", 6), group("c", 1)})});
  const auto& columns = *credits->block();
  ASSERT_EQ(columns.numChildren(), 3);
  auto a = columns.getChildAt(0), b = columns.getChildAt(1), c = columns.getChildAt(2);
  EXPECT_DOUBLE_EQ(a->x(), 0);
  EXPECT_DOUBLE_EQ(b->x(), CreditsText::kColumnWidth);
  EXPECT_DOUBLE_EQ(c->x(), 0);
  EXPECT_DOUBLE_EQ(a->y(), 0);
  EXPECT_DOUBLE_EQ(b->y(), 0);
  EXPECT_NEAR(c->y(), std::max(a->height(), b->height()) + CreditsText::kGap, 1.0);
  // The block is centred by half the space left over: (300 - 360) / 2 = -30, so it is 360 wide and
  // sticks out by 30 on each side. The width counts only after doSize().
  credits->setWidth(300);
  credits->doSize();
  EXPECT_DOUBLE_EQ(credits->block()->x(), -30) << "a narrow panel still centres the block";
  EXPECT_EQ(CreditsText::create({.credits = Json::array()})->lines(), 0u);
}

TEST_F(HelpTest, HostileCreditsAreLaidOutToTheDepthAndLineCaps) {
  // Wraps one leaf in the given number of groups, so nested(n) holds n + 1 names on a single path.
  auto nested = [](int depth) {
    Json node = {{"name", "leaf"}};
    for (int i = 0; i < depth; ++i) node = {{"name", "level"}, {"childs", Json::array({node})}};
    return Json::array({node});
  };
  Json wide = Json::array();
  // Each group brings its own name and 200 entries, so the fifty make 10050 lines, which has to
  // stay above kMaxLines for the case to test the cap.
  for (int i = 0; i < 50; ++i) wide.push_back(group("g", 200));
  struct Case {
    const char* name;
    Json credits;
    std::size_t lines;
  };
  // A tree at the cap shows its kMaxDepth groups and the leaf, one line more than the deeper tree,
  // which is cut. Among the junk entries the number, the text and the null give nothing, while the
  // two objects give a line each, even with a name or childs of the wrong type.
  for (const auto& c : std::vector<Case>{
           {"a tree deeper than the cap", nested(200), std::size_t(CreditsText::kMaxDepth)},
           {"a tree at the cap", nested(CreditsText::kMaxDepth), std::size_t(CreditsText::kMaxDepth) + 1},
           {"more lines than the cap", wide, CreditsText::kMaxLines},
           {"no list", Json{{"name", "x"}}, 0},
           {"junk entries", Json::array({1, "two", nullptr, {{"childs", 5}}, {{"name", 7}, {"code", false}}}),
            2},
       }) {
    auto credits = CreditsText::create({.credits = c.credits});
    EXPECT_EQ(credits->lines(), c.lines) << c.name;
  }
}

TEST_F(HelpTest, TheHotKeysTabIsOnDesktopBuildsOnly) {
  // The tabs are worked out anew on each call, so switching the flag between two calls is enough.
  context().mutableDevice().setDesktop(false);
  EXPECT_EQ(HelpPage::tabIds(), (std::vector<std::string>{"howToPlay", "cards", "hero", "tips", "credits"}));
  context().mutableDevice().setDesktop(true);
  EXPECT_EQ(HelpPage::tabIds(),
            (std::vector<std::string>{"howToPlay", "cards", "hero", "tips", "hotkeys", "credits"}));
  EXPECT_EQ(HotkeysText::lines().size(), 9u);
}

TEST_F(HelpTest, TheCardColumnAndTheAttributeOrder) {
  EXPECT_DOUBLE_EQ(CardsText::cardColumnWidth(900), 250);
  EXPECT_DOUBLE_EQ(CardsText::cardColumnWidth(600), 200);
  // Pictures are compared without regard to case, so "B.png" and "b.png" tie and the sign decides.
  // Descending order puts "x" before "+". Entry d is no object and is left out, hence three rows.
  auto rows = CardsText::attributeRows(Json{{"a", {{"image", "B.png"}, {"sign", "+"}}},
                                            {"b", {{"image", "a.png"}, {"sign", "-"}}},
                                            {"c", {{"image", "b.png"}, {"sign", "x"}}},
                                            {"d", "junk"}});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["image"], "a.png");
  EXPECT_EQ(rows[1]["sign"], "x") << "the same picture: by sign, descending";
  EXPECT_EQ(rows[2]["sign"], "+");
}

TEST_F(HelpTest, APictureKeepsItsSizeWhileItFitsAndShrinksWithItsProportion) {
  // The scale is the smallest of 1, box width / width and box height / height, and a box height of
  // 0 sets no limit. For 560x330 in 280x110 that is the smaller of 280 / 560 = 0.5 and 110 / 330 =
  // 1/3.
  struct Case {
    double width, height, boxWidth, boxHeight, scale;
  } cases[] = {
      {200, 100, 560, 320, 1},                             // smaller: its own size
      {560, 330, 280, 0, 0.5},                             // wider: the width binds
      {560, 330, 900, 165, 0.5},                           // taller: the height binds
      {560, 330, 280, 110, 1 / 3.0}, {0, 0, 300, 300, 1},  // a missing picture is not scaled
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HelpPicture::fitScale(c.width, c.height, c.boxWidth, c.boxHeight), c.scale, 1e-9)
        << c.width << "x" << c.height << " in " << c.boxWidth << "x" << c.boxHeight;

  auto picture = HelpPicture::create({.skin = HowToPlay::kTablePicture});
  // Only the width is given; doSize() works out the scale and the height from it.
  picture->setWidth(280);
  picture->doSize();
  EXPECT_GT(picture->height(), 0);
  EXPECT_LT(picture->pictureScale(), 1) << "the table's picture is wider than 280";
}

TEST_F(HelpTest, HowToPlayShowsItsThreePicturesAndAnIconOnEveryPhaseRow) {
  auto text = HowToPlay::create();
  int pictures = 0, phases = 0;
  // Pieces of all kinds share one list and are told apart by their type.
  for (const auto& piece : text->pieces()) {
    if (std::dynamic_pointer_cast<HelpPicture>(piece)) ++pictures;
    if (auto row = std::dynamic_pointer_cast<HelpPhaseRow>(piece)) {
      ++phases;
      EXPECT_NE(row->icon(), nullptr);
    }
  }
  EXPECT_EQ(pictures, 3);
  EXPECT_EQ(phases, 5);
  // Twelve pieces are neither picture nor phase row, which makes twenty in all. Adding a paragraph
  // to the help changes this number.
  EXPECT_EQ(text->pieces().size(), 12u + 3u + 5u);
  EXPECT_NE(std::dynamic_pointer_cast<HelpPicture>(text->pieces()[1]), nullptr)
      << "the table after paragraph 1";
}

TEST_F(HelpTest, TheHelpPageOpensOnHowToPlay) {
  // The page is asked for through the section's parameters, so this also covers the lookup of the
  // page by name.
  open("GamePage", Params{{"openPage", "HelpPage"}});
  EXPECT_EQ(pageName(), "HelpPage");
  auto page = std::dynamic_pointer_cast<HelpPage>(section()->page());
  ASSERT_NE(page, nullptr);
  auto window = std::dynamic_pointer_cast<TabbedWindow>(page->window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->selectedTab(), "howToPlay");
  // The tab is read after settle(), once the switch has run its course.
  window->selectTab("credits");
  settle();
  EXPECT_EQ(window->selectedTab(), "credits");
}

}  // namespace
}  // namespace qv
