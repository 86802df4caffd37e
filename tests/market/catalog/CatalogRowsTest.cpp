/*
 * Checks the geometry and texts of two drawn entries, the attribute row and the combo equation,
 * without a page or a server reply. Each test creates an entry from a config, lays it out on the
 * UI layer so that positions and sizes are real, reads its parts and disposes of it. The expected
 * texts come from the fixture's table and its "heal" item, the expected combos from comboRow.
 */
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "heroes/cards/CardButton.h"
#include "hud/info/CardParamPanel.h"
#include "market/catalog/CatalogCombo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/effects/SmallPreloader.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

using test::CatalogTest;

TEST_F(CatalogTest, AnAttributeRowShowsItsIconSignNameValueAndDescription) {
  struct Case {
    const char* code;
    double value;
    const char* sign;
    const char* header;
    const char* description;
    bool icon;
  };
  // The world's icons are larger than the row's square for them.
  images_->put("/icon/damage.png", BitmapData::create(96, 80, true, 0xFFE08020));
  const Case cases[] = {
      {"damage", 5, "", "Damage (5):", "Hurts the other hero.", true},  // no sign, still an icon
      {"heal", 2.7, "+", "Mend (2):", "Restores hit points.", true},    // the server's texts; cut
      {"duration", 0, "", "Duration (0):", "", true},                   // neither: no description
      {"mystery", 1, "", "mystery (1):", "", false},                    // unknown: its code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto row = CardParamPanel::create({.code = c.code, .value = c.value});
    // The width is set before the layout, since the heights and positions checked below come out
    // of that layout.
    row->setWidth(400);
    row->doLayoutTo(uiLayer());
    EXPECT_EQ(row->text("iconValue"), c.sign);
    // The value is truncated, not rounded: 2.7 reads "(2)", where rounding would give 3.
    EXPECT_EQ(row->text("paramHeader"), c.header);
    EXPECT_EQ(row->text("paramDescription"), c.description);
    EXPECT_EQ(row->icon() != nullptr, c.icon);
    auto header = SkinParts::find<TextField>(row->graphic(), "paramHeader");
    auto about = SkinParts::find<TextField>(row->graphic(), "paramDescription");
    EXPECT_DOUBLE_EQ(about->y(), header->y() + header->height()) << "the description under the header";
    if (auto icon = row->icon()) {
      // Measured in the coordinates of the row's graphic, so the right edge of the icon as drawn
      // can be compared with the x of the header.
      const Rect box = icon->getBounds(*row->graphic());
      EXPECT_LE(box.x + box.width, header->x()) << "the icon stays left of the texts";
    }
    // Leaves one pixel of slack between the row's height and the bottom of the description.
    EXPECT_GE(row->height(), about->y() + about->height() - 1);
    row->dispose();
  }
}

TEST_F(CatalogTest, AComboIsDrawnAsAnEquationBesideOrUnderItsText) {
  struct Case {
    int cards;
    std::vector<std::string> signs;
    bool textOnTop;
  };
  // Three cards are the case where the text moves above the equation; two and one leave room for
  // it at the side within the width of 500.
  for (const auto& c : {Case{3, {"+", "+", "="}, true}, Case{2, {"+", "="}, false}, Case{1, {"="}, false}}) {
    SCOPED_TRACE(c.cards);
    CatalogCombo::Config config;
    // Marks the first and the last card as in the stash, so the tip has two to choose from. For a
    // single card both positions are the same one.
    config.combo = comboRow(c.cards, {1, c.cards});
    config.headingColor = 0;
    config.descriptionColor = 0;
    config.width = 500;
    auto entry = CatalogCombo::create(config);
    entry->doLayoutTo(uiLayer());
    entry->doLayout();  // a second layout draws one row, not two
    ASSERT_EQ(entry->buttons().size(), std::size_t(c.cards)) << "every picture is held: drawn at once";
    EXPECT_FALSE(entry->preloader()->rendered()) << "no spinner";
    std::vector<std::string> signs;
    for (std::size_t i = 0; i < entry->signs().size(); ++i) {
      signs.push_back(entry->signs()[i]->text());
      // Each card and its sign take 77 pixels, the sign 60 in. Three cards stand at 0, 77 and 154,
      // their signs at 60, 137 and 214, and the attribute icons follow at 231.
      EXPECT_DOUBLE_EQ(entry->signs()[i]->x(), 77.0 * double(i) + 60);
      EXPECT_DOUBLE_EQ(entry->buttons()[i]->x(), 77.0 * double(i));
      EXPECT_DOUBLE_EQ(entry->buttons()[i]->height(), 80);
    }
    EXPECT_EQ(signs, c.signs);
    // One button and one sign for each card; a second layout that added to the row instead of
    // rebuilding it would double this.
    EXPECT_EQ(entry->cardRow()->numChildren(), 2 * c.cards);
    EXPECT_DOUBLE_EQ(entry->attributesHolder()->x(), 77.0 * c.cards);
    EXPECT_EQ(entry->attributesHolder()->numChildren(), 1) << "the icons as one bitmap";
    // The 3 is the combo's level, not its number of cards, so it is the same in all three cases.
    EXPECT_EQ(entry->field("heading")->text(), "Inferno (3)");
    EXPECT_EQ(entry->field("heading")->textColor(), 0u) << "0 is a colour: black";
    auto description = entry->field("description");
    const double textBottom = description->y() + description->height();
    if (c.textOnTop) {
      EXPECT_DOUBLE_EQ(entry->field("heading")->x(), 0);
      EXPECT_DOUBLE_EQ(entry->cardRow()->y(), textBottom);
      // The equation is 100 high; with the text on top, the height of the text is added to it.
      EXPECT_DOUBLE_EQ(entry->height(), 100 + textBottom);
    } else {
      const auto holder = entry->attributesHolder();
      EXPECT_DOUBLE_EQ(entry->field("heading")->x(), holder->x() + holder->width()) << "right of the icons";
      EXPECT_DOUBLE_EQ(entry->cardRow()->y(), 0);
      EXPECT_DOUBLE_EQ(entry->height(), 100);
    }
    ASSERT_TRUE(entry->stashTipTarget());
    EXPECT_EQ(entry->stashTipTarget(), entry->buttons().back()) << "the tip points at the last stash card";
    entry->dispose();
  }
}

TEST_F(CatalogTest, AComboWaitsForEveryCardPictureBehindASpinner) {
  Json row = comboRow(2);
  // No picture is held under this path, while the first card keeps the one it shares with the
  // other rows.
  row["full_cards"][1]["image"] = "/art/not-yet.jpg";
  CatalogCombo::Config config;
  config.combo = row;
  auto entry = CatalogCombo::create(config);
  entry->doLayoutTo(uiLayer());
  EXPECT_TRUE(entry->buttons().empty()) << "one picture missing keeps the whole equation back";
  EXPECT_TRUE(entry->preloader()->rendered());
  EXPECT_DOUBLE_EQ(entry->preloader()->x(), CatalogCombo::kImageWidth / 2);
  EXPECT_EQ(entry->field("heading")->text(), "Inferno (3)") << "the texts show meanwhile";
  entry->dispose();
}

}  // namespace
}  // namespace qv
