/*
 * Checks the tiles of the market: the frames and prices they show, the sizes they take and the
 * pixels they draw. Tiles are made from row data through their create() functions. Those that
 * depend on the room around them are then put in a panel by holderOf() and sized against it, while
 * the others are measured as created. Pictures come from the fixture's image store, so they are
 * put there before the tile that names them is made.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "market/store/CustomizeHeroMarketButton.h"
#include "market/store/GamblePromoCard.h"
#include "market/store/MarketCard.h"
#include "market/store/MarketCardPack.h"
#include "market/store/MarketPremiumSet.h"
#include "market/store/MarketTrainingPack.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

class MarketTilesTest : public test::MarketTest {
 protected:
  // A box of the given size the tile sizes itself against, as a grid does.
  std::shared_ptr<Panel> holderOf(const std::shared_ptr<Component>& tile, double width, double height) {
    Panel::Config config;
    config.width = width;
    config.height = height;
    auto holder = Panel::create(config);
    // The tile goes into the panel before doSize(), because it measures itself against the box
    // that holds it.
    holder->setItem(tile);
    tile->doSize();
    // Callers keep the returned panel in a local, so the box outlives the measurements made on the
    // tile.
    return holder;
  }
};

TEST_F(MarketTilesTest, APackShowsItsPriceSizeAndQualityAndHandsItselfOver) {
  struct Case {
    int size, quality, packFrame, backFrame;
  };
  // Size picks the frame of the pack and quality the frame of its back, so size 7 with quality 3
  // shows frames 7 and 3. Zero for both falls back to frame 1, as movie clip frames count from 1.
  for (const Case& c : {Case{5, 2, 5, 2}, Case{7, 3, 7, 3}, Case{0, 0, 1, 1}}) {
    SCOPED_TRACE(c.size);
    MarketTile* pressed = nullptr;
    MarketCardPack::Config config;
    config.cardPack = {
        {"id", 2}, {"code", "pack_rare"}, {"price", 300}, {"size", c.size}, {"quality", c.quality}};
    config.press = [&](MarketTile& tile) { pressed = &tile; };
    auto tile = MarketCardPack::create(config);
    EXPECT_EQ(tile->priceShown(), "300");
    auto pack = SkinParts::find<MovieClip>(tile->skin(), "pack");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->currentFrame(), c.packFrame);
    EXPECT_EQ(SkinParts::find<MovieClip>(tile->skin(), "pack.back")->currentFrame(), c.backFrame);
    click(tile->interactionClip());
    EXPECT_EQ(pressed, tile.get());
    EXPECT_EQ(std::static_pointer_cast<MarketCardPack>(tile)->cardPack->code, "pack_rare");
  }
  MarketTrainingPack::Config training;
  training.trainingPack = {{"id", 1}, {"code", "training_small"}, {"price", 50}, {"exp", 100}, {"size", 3}};
  auto tome = MarketTrainingPack::create(training);
  EXPECT_EQ(tome->priceShown(), "50");
  EXPECT_EQ(SkinParts::find<MovieClip>(tome->skin(), "pack")->currentFrame(), 3);
  EXPECT_EQ(tome->trainingPack->exp, 100);
}

TEST_F(MarketTilesTest, TheInvitationTilesTakeTheirSizes) {
  // Each pair is height first, then the expected width. Only the height is configured, and the
  // width follows in the same proportion: 88 / 120 and 110 / 150 are both 11 / 15.
  for (auto [height, width] : {std::pair{120.0, 88.0}, std::pair{150.0, 110.0}}) {
    MarketTile::Config config;
    config.height = height;
    auto promo = GamblePromoCard::create(config);
    EXPECT_DOUBLE_EQ(promo->width(), width);
    EXPECT_DOUBLE_EQ(promo->height(), height);
    EXPECT_LE(promo->label()->y() + promo->label()->height(), height - GamblePromoCard::kLabelMargin + 0.01);
  }
  // The tile is a square that grows with the room up to 304: a width of 500 gives 304, and a width
  // of 250 gives 250. The panel's height of 400 is larger than either side, so it does not limit
  // them.
  for (auto [room, side] : {std::pair{500.0, 304.0}, std::pair{250.0, 250.0}}) {
    auto customize = CustomizeHeroMarketButton::create({});
    auto holder = holderOf(customize, room, 400);
    EXPECT_DOUBLE_EQ(customize->width(), side);
    EXPECT_DOUBLE_EQ(customize->height(), side);
    ASSERT_TRUE(customize->button());
    EXPECT_NEAR(customize->button()->x() + customize->button()->width() / 2, side / 2, 0.01) << "centred";
  }
}

TEST_F(MarketTilesTest, ACardIsDrawnSharpAndAnOutfitPictureFitsItsGrid) {
  // At a stage scale of 2 the 110 x 150 card needs a bitmap of 220 x 300 to be sharp.
  context().setStage(800, 480, 2);
  MarketCard::Config config;
  config.row = cardRow(701);
  auto card = MarketCard::create(config);
  auto holder = holderOf(card, 600, 400);
  card->doLayoutTo(uiLayer());
  EXPECT_DOUBLE_EQ(card->height(), 150);
  EXPECT_NEAR(card->width(), 110, 0.01);
  EXPECT_EQ(card->service_code, "hero_card");
  EXPECT_EQ(card->price, 30);
  EXPECT_EQ(card->card_id, 701);
  ASSERT_TRUE(card->face());
  auto bitmap = std::dynamic_pointer_cast<Bitmap>(card->face()->getChildAt(0));
  ASSERT_TRUE(bitmap && bitmap->bitmapData());
  EXPECT_EQ(bitmap->bitmapData()->width(), 220) << "device pixels";
  EXPECT_EQ(bitmap->bitmapData()->height(), 300);
  // The bitmap has twice the pixels, yet the face still measures 110 units, so the extra detail
  // does not enlarge the card.
  EXPECT_NEAR(card->face()->width(), 110, 0.5);

  images_->put("/set/small.png", BitmapData::create(100, 80));
  images_->put("/set/large.png", BitmapData::create(600, 600));
  for (auto [path, large] : {std::pair{"/set/small.png", false}, std::pair{"/set/large.png", true}}) {
    SCOPED_TRACE(path);
    MarketPremiumSet::Config set;
    set.premiumSet = {{"id", 11}, {"code", "elf_elder"}, {"image", path}, {"price", 90}};
    auto tile = MarketPremiumSet::create(set);
    auto box = holderOf(tile, 300, 300);
    ASSERT_TRUE(tile->picture());
    // A larger picture fills the height the price leaves; a smaller one keeps its own size.
    const double width = large ? 300 - tile->price()->height() - MarketPremiumSet::kPriceGap : 100;
    // The 600 x 600 picture is square, so its fitted width equals the height left over: 300 less
    // the price and the gap. The 100 x 80 one is not enlarged and stays 100 wide.
    EXPECT_NEAR(tile->picture()->width(), width, 0.01);
    // A price wider than the picture widens the tile, so the larger of the two widths counts.
    EXPECT_NEAR(tile->width(), std::max(width, tile->price()->width()), 0.01);
    EXPECT_NEAR(tile->height(),
                tile->picture()->height() + MarketPremiumSet::kPriceGap + tile->price()->height(), 0.01);
    EXPECT_EQ(tile->price()->currentFrame(), MarketPremiumSet::kCreditsFrame);
    EXPECT_EQ(tile->priceShown(), "90 credits");
  }
}

}  // namespace
}  // namespace qv
