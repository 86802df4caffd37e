/*
 * Checks the fixed pieces around the cards: the board, the black cover, the zones with their
 * flying numbers, and the placeholders for empty slots. Several of them share static state, namely
 * the board's free container, the ghosts' material with its pulse, and the card plane, so the
 * tests look at what is left after one user goes as well as at the piece itself. Most effects are
 * measured by advancing time, and switching the 3D effects off must reach a settled state without
 * them.
 */
#include <gtest/gtest.h>

#include "core/pool/ObjectPool.h"
#include "platform/gfx3d/Billboard.h"
#include "platform/gfx3d/Material.h"
#include "threeD/TableTest.h"
#include "threeD/objects/FlyNumber3D.h"
#include "threeD/table/furniture/Board.h"
#include "threeD/table/furniture/CardGhost3D.h"
#include "threeD/table/furniture/CardGhostBlocked3D.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/furniture/FadeCover.h"
#include "threeD/table/objects/Card3D.h"

namespace qv {
namespace {

class FurnitureTest : public test::TableTest {
 protected:
  // The flying numbers on the layer.
  std::vector<std::shared_ptr<FlyNumber3D>> numbers() {
    std::vector<std::shared_ptr<FlyNumber3D>> found;
    for (const auto& item : layer().items())
      if (auto number = std::dynamic_pointer_cast<FlyNumber3D>(item)) found.push_back(number);
    return found;
  }
};

TEST_F(FurnitureTest, TheBoardSpansTheTableUpToHeight500AndIsFoundByName) {
  auto board = Board::create();
  layer().add(board);
  frame();
  EXPECT_EQ(RenderLayer::getItem("board"), board);
  auto bounds = board->abstractObject3d()->sceneBounds();
  EXPECT_NEAR(bounds.min.y, 0, 1e-3);
  // The top lies at 500, so cards resting at 505 are just clear of it.
  EXPECT_NEAR(bounds.max.y, 500, 1e-3);
  EXPECT_NEAR(board->width(), 15000, 0.01);
  EXPECT_NEAR(board->depth(), 10000, 0.01);
  EXPECT_EQ(Board::freeContainer(), board->abstractObject3d());
  board->destroy();
  // The container is static, so it has to go with the board, or later cards would be attached to a
  // destroyed node.
  EXPECT_FALSE(Board::freeContainer());
}

TEST_F(FurnitureTest, TheCoverEndsAsTheLastFadeAskedAndWithoutEffectsAtOnce) {
  struct Case {
    const char* what;
    bool effects;
    std::vector<bool> fades;  // each after 200 ms
    bool visibleAtEnd;
    double alphaAtEnd;
  };
  // In the third row the fade-in is asked for after only 200 ms of the fade-out, and the last
  // request must win. The fourth row's alpha is not compared, as without effects the visibility
  // alone counts.
  const Case cases[] = {
      {"created black", true, {}, true, 1},
      {"a fade-in", true, {false}, false, 0},
      {"in while out still runs", true, {true, false}, false, 0},
      {"out without effects", false, {false, true}, true, 1},
  };
  for (const auto& c : cases) {
    AppManager::settings().allow3DEffects = c.effects;
    auto cover = FadeCover::create();
    for (bool out : c.fades) {
      cover->fade(out);
      advanceMs(200);
    }
    advanceMs(600);
    EXPECT_EQ(cover->visible(), c.visibleAtEnd) << c.what;
    if (c.effects) {
      EXPECT_NEAR(cover->material()->alpha(), c.alphaAtEnd, 1e-6) << c.what;
    }
    EXPECT_EQ(cover->abstractObject3d()->drawBias(), 1'000'000);
    cover->destroy();
  }
}

TEST_F(FurnitureTest, AZoneAnnouncesAChangeOfItsSlotsWithASignedNumber) {
  CardZone3D::Config config;
  config.code = "play";
  config.maxLength = 4;
  config.y = 505;
  auto zone = CardZone3D::create(config);
  layer().add(zone);
  frame();
  // The limit is already 4, so nothing has changed and no number may appear.
  zone->applyMaxLength(4);
  EXPECT_TRUE(numbers().empty());
  zone->applyMaxLength(3);
  ASSERT_EQ(numbers().size(), 1u);
  EXPECT_EQ(numbers()[0]->y(), zone->y() + 1000);  // it rises from above the first slot
  zone->applyMaxLength(5);
  // No time has passed since the first number, so both are still on the layer.
  EXPECT_EQ(numbers().size(), 2u);
  advanceMs(5100);
  EXPECT_TRUE(numbers().empty());  // risen and gone
}

TEST_F(FurnitureTest, GhostsPulseOnlyWhileInUseAndPlaceholdersLeaveTheSharedPlane) {
  ObjectPool<CardGhost3D> ghosts([](const Params& config) { return CardGhost3D::create(config); });
  auto a = ghosts.getItem();
  auto b = ghosts.getItem();
  EXPECT_TRUE(CardGhost3D::pulsing());
  advanceMs(1200);
  EXPECT_NEAR(CardGhost3D::ghostMaterial()->alpha(), 1, 1e-6);
  ghosts.freeItem(a);
  // The pulse belongs to the ghosts together: it runs until the last one in use is given back.
  EXPECT_TRUE(CardGhost3D::pulsing());
  ghosts.freeItem(b);
  EXPECT_FALSE(CardGhost3D::pulsing());

  AppManager::settings().allow3DEffects = false;
  // Read before the next ghost is taken, so the check shows that nothing moves the alpha from
  // where it was.
  const double alpha = CardGhost3D::ghostMaterial()->alpha();
  ghosts.getItem();
  EXPECT_FALSE(CardGhost3D::pulsing());
  advanceMs(600);
  EXPECT_EQ(CardGhost3D::ghostMaterial()->alpha(), alpha);
  // One ghost is still out here, and destroying the pool has to take it off the count too.
  ghosts.destroy();
  EXPECT_EQ(CardGhost3D::inUse(), 0);

  auto card = Card3D::create();
  // The placeholder borrows the cards' plane, so destroying it must not dispose the geometry the
  // live card is using.
  CardGhostBlocked3D::create()->destroy();
  EXPECT_FALSE(Card3D::cardGeometry()->disposed());
  EXPECT_EQ(card->object3d()->geometry(), Card3D::cardGeometry());
  card->destroy();
}

// The ghosts share one material: a pulse stopped half way must not leave every later ghost, of this
// table or the next one without effects, drawn at the faded alpha it stopped at.
TEST_F(FurnitureTest, AGhostPulseStoppedHalfWayLeavesTheSharedMaterialOpaque) {
  ObjectPool<CardGhost3D> ghosts([](const Params& config) { return CardGhost3D::create(config); });
  auto ghost = ghosts.getItem();
  // Looks for the faded part in steps of 100 ms instead of assuming when it comes. The limit of 24
  // steps, 2400 ms, keeps a pulse that never fades from looping forever, and the assertion below
  // then reports it.
  for (int step = 0; step < 24 && CardGhost3D::ghostMaterial()->alpha() >= 0.9; ++step) advanceMs(100);
  ASSERT_LT(CardGhost3D::ghostMaterial()->alpha(), 0.9) << "within the pulse's faded part";
  ghosts.freeItem(ghost);
  EXPECT_FALSE(CardGhost3D::pulsing());
  EXPECT_EQ(CardGhost3D::ghostMaterial()->alpha(), 1);

  AppManager::settings().allow3DEffects = false;
  ghosts.getItem();
  advanceMs(600);
  EXPECT_EQ(CardGhost3D::ghostMaterial()->alpha(), 1);
  ghosts.destroy();
}

}  // namespace
}  // namespace qv
