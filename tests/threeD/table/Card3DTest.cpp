/*
 * Puts cards through their states on a test table and compares what can be seen: the material
 * shown, its colour, the draw order, the pose of the node and the duration badge. Cards come
 * either straight from Card3D::create, and the test then destroys them, or through onTable, which
 * takes them from the pool, adds them to the layer and lets the placing finish before anything is
 * measured. Recording badges stand in for the drawn ones through a factory set for the life of
 * each test. The back material and the geometry are shared between cards, so some tests also check
 * that one card's changes leave them alone.
 */
#include "threeD/table/objects/Card3D.h"

#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "core/pool/ObjectPool.h"
#include "game/card/Card.h"
#include "platform/display/BitmapData.h"
#include "platform/gfx3d/Material.h"
#include "threeD/TableTest.h"
#include "threeD/table/objects/HelperArrow3D.h"
#include "threeD/table/objects/HelperCross3D.h"
#include "threeD/table/objects/NumberBadge.h"

namespace qv {
namespace {

// A badge that only records what it was told.
class RecordingBadge : public NumberBadge {
 public:
  // The maximum is taken once from the config, while setValue overwrites value_, so a test can
  // tell the two apart after an update.
  explicit RecordingBadge(const Config& config) : value_(config.value), maximum(config.maximum) {}
  void render() override { rendered = true; }
  int value() const override { return value_; }
  void setValue(int value) override { value_ = value; }
  void place(Point at) override { placed = at; }
  void close() override { closed = true; }
  int value_;
  int maximum;
  bool rendered = false, closed = false;
  Point placed;
};

class Card3DTest : public test::TableTest {
 protected:
  Card3DTest() {
    // The factory is static and its lambda captures this fixture, so the destructor has to replace
    // it, or a later badge would be pushed into a dead vector. Each badge is kept here as well as
    // returned, which lets a test read its closed flag after the card has let go of it.
    NumberBadge::setFactory([this](const NumberBadge::Config& config) {
      badges.push_back(std::make_shared<RecordingBadge>(config));
      return badges.back();
    });
  }
  ~Card3DTest() override { NumberBadge::setFactory({}); }

  // The uid becomes the card's name, and the duration of 4 becomes the badge's maximum.
  static std::shared_ptr<Card> record(int id = 7, const std::string& uid = "u7") {
    return std::make_shared<Card>(Json{{"id", id}, {"uid", uid}, {"code", "spark"}, {"duration", 4}});
  }
  // Takes the card from the pool, so that a test may give it back with freeItem. The wait comes
  // after the add and the frame, so later readings are end positions and not a point on the way.
  std::shared_ptr<Card3D> onTable(Params config) {
    auto card = pool.getItem(config);
    layer().add(card);
    frame();
    advanceMs(350);  // settled where the layer put it
    return card;
  }
  // Compares identity, not looks: the back is one shared material object.
  bool showsBack(const Card3D& card) { return card.shownMaterial() == Card3D::cardBackMaterial(); }

  ObjectPool<Card3D> pool{[](const Params& config) { return Card3D::create(config); }};
  std::vector<std::shared_ptr<RecordingBadge>> badges;
};

TEST_F(Card3DTest, TheFaceShowsOnlyForARecordWithAnIdNotConfiguredFaceDown) {
  struct Case {
    const char* what;
    int id;
    bool facedown, showsBack;
  };
  const Case cases[] = {
      {"a face-up record", 7, false, false},
      {"configured face down", 7, true, true},
      {"a record without an id", 0, false, true},
  };
  // Each row is checked as configured and again after setFacedown(false). With id 7 the second
  // check finds the face even if the card started face down; with id 0 it still finds the back,
  // because there is no face to turn up.
  for (const auto& c : cases) {
    auto card = Card3D::create({{"card", record(c.id)}, {"facedown", c.facedown}});
    EXPECT_EQ(showsBack(*card), c.showsBack) << c.what;
    EXPECT_EQ(card->name(), "u7") << c.what;
    card->setFacedown(false);
    EXPECT_EQ(showsBack(*card), c.id == 0) << c.what << ": turned face up";
    card->destroy();
  }
}

TEST_F(Card3DTest, TheHighlightWinsOverTheDimAndEachStateComesBack) {
  auto card = Card3D::create({{"card", record()}});
  const auto& face = card->cardMaterial();
  const Material::ColourTransform neutral{};
  const Material::ColourTransform dimmed{.redMultiplier = 0.6, .greenMultiplier = 0.5, .blueMultiplier = 0.5};
  const Material::ColourTransform lit{.redOffset = 70, .greenOffset = 40};
  struct Step {
    const char* what;
    // An empty optional leaves that state alone, which differs from false, which switches it off.
    std::optional<bool> dim, highlight;
    Material::ColourTransform colour;
  };
  // The steps build on each other, so their order matters. The fifth takes the dim away beneath
  // the highlight and the colour stays lit; the sixth then ends at neutral and not at dimmed,
  // which shows that the card remembers both states separately.
  const Step steps[] = {
      {"dimmed", true, {}, dimmed},          {"then highlighted", {}, true, lit},
      {"highlight off", {}, false, dimmed},  {"highlighted again", {}, true, lit},
      {"dim off while lit", false, {}, lit}, {"highlight off", {}, false, neutral},
  };
  for (const auto& s : steps) {
    if (s.dim) card->setDimmed(*s.dim);
    if (s.highlight) card->setHighlighted(*s.highlight);
    EXPECT_EQ(face->colourTransform(), s.colour) << s.what;
  }
  // The card's colouring must stay on its own face material, since tinting the shared back would
  // tint other cards too.
  EXPECT_EQ(Card3D::cardBackMaterial()->colourTransform(), neutral);
  card->destroy();
}

TEST_F(Card3DTest, ArrowsLieOnTheSideTheCardWouldMoveToAndTheCrossOnTheFarSide) {
  struct Case {
    std::string orientation;
    double x, z, turn;
  };
  // The diagonals lie at two thirds of the straight distances: 1215 * 2 / 3 = 810 and 1490.4 * 2 /
  // 3 = 993.6. South is the exception, at 1290.4 instead of 1490.4, so it cannot be had by
  // mirroring north.
  const Case cases[] = {
      {"n", 0, 1490.4, 0},    {"s", 0, -1290.4, 180},     {"w", -1215, 0, -90}, {"e", 1215, 0, 90},
      {"ne", 810, 993.6, 45}, {"sw", -810, -993.6, -135}, {"middle", 0, 0, 0},
  };
  auto card = onTable({{"card", record()}, {"y", 505}});
  for (const auto& c : cases) {
    auto helper = card->getHelper(c.orientation);
    ASSERT_TRUE(std::dynamic_pointer_cast<HelperArrow3D>(helper)) << c.orientation;
    EXPECT_NEAR(helper->x(), c.x, 0.1) << c.orientation;
    EXPECT_NEAR(helper->z(), c.z, 0.1) << c.orientation;
    EXPECT_EQ(helper->rotationY(), c.turn) << c.orientation;
    // The card rests at 505 and its marker lies 100 above it.
    EXPECT_EQ(helper->y(), 605) << c.orientation;
  }
  card->setDimmed(true);
  // A dimmed card gets a cross in place of the arrow, and its place ignores the orientation: "n"
  // and "sw" both give x 0 and z 1490.4.
  for (const char* orientation : {"n", "sw"}) {
    auto cross = card->getHelper(std::string(orientation));
    ASSERT_TRUE(std::dynamic_pointer_cast<HelperCross3D>(cross)) << orientation;
    EXPECT_NEAR(cross->x(), 0, 0.1);
    EXPECT_NEAR(cross->z(), 1490.4, 0.1) << orientation;
  }
}

TEST_F(Card3DTest, HintsFadeInAndOutAndNeedThe3DEffects) {
  auto card = onTable({{"card", record()}, {"y", 505}});
  card->showHelper(layerPtr(), "n");
  // Holds its own reference, because hideHelper clears the card's pointer at once while the marker
  // goes on fading for a while.
  auto helper = card->currentHelper();
  ASSERT_TRUE(helper);
  // Far above the bias of a card at height 505, which is 50,500, so the marker draws over it.
  EXPECT_EQ(helper->abstractObject3d()->drawBias(), 400'000);
  advanceMs(600);
  EXPECT_NEAR(helper->helperMaterial()->alpha(), 0.99, 1e-6);
  card->hideHelper();
  EXPECT_FALSE(card->currentHelper());
  advanceMs(600);
  EXPECT_NEAR(helper->helperMaterial()->alpha(), 0.01, 1e-6);
  EXPECT_FALSE(helper->layer());  // the faded marker took itself off

  AppManager::settings().allow3DEffects = false;
  card->showHelper(layerPtr(), "n");
  EXPECT_FALSE(card->currentHelper());
}

TEST_F(Card3DTest, TheHeightSetsTheDrawOrderSoHigherCardsDrawOver) {
  auto card = Card3D::create({{"card", record()}});
  card->setY(505);
  // The bias is the height times 100, so 505 gives 50,500 and a card two units higher comes 200
  // later in the order.
  EXPECT_EQ(card->abstractObject3d()->drawBias(), 50'500);
  card->setY(507);
  EXPECT_EQ(card->abstractObject3d()->drawBias(), 50'700);
  card->destroy();
}

TEST_F(Card3DTest, TheLiftRisesTiltsAndLandsButNotDuringAMove) {
  auto card = onTable({{"card", record()}, {"y", 505}});
  // Landing a card that was never lifted must change nothing and leave it counted as landed.
  card->land();  // nothing lifted
  EXPECT_TRUE(card->landed());
  card->fly();
  advanceMs(350);
  const auto& node = *card->abstractObject3d();
  // The lift adds 1000 to the resting height of 505, and landing has to return to exactly that
  // height and to scale 1.
  EXPECT_NEAR(node.position().y, 1505, 1e-3);
  EXPECT_NEAR(node.scale().x, 1.3, 1e-6);
  EXPECT_NEAR(node.rotation().x, -30, 1e-4);
  card->land();
  advanceMs(350);
  EXPECT_NEAR(node.position().y, 505, 1e-3);
  EXPECT_NEAR(node.scale().z, 1, 1e-6);

  // The new x is a goal, and align starts the move towards it. No time passes before fly, so the
  // card is still under way and the lift is refused.
  card->setX(3000);
  card->align();
  card->fly();
  EXPECT_FALSE(card->flown());
}

TEST_F(Card3DTest, ADurationArrivingDuringAMoveShowsWhenTheMoveEnds) {
  struct Case {
    int value;
    bool badge;
  };
  for (const Case c : {Case{3, true}, Case{0, false}}) {
    // Badges of the case before stay in the vector, so it is emptied to make the size count this
    // case alone.
    badges.clear();
    auto card = onTable({{"card", record()}, {"y", 505}});
    card->setX(card->x() + 2000);
    card->align();
    card->updateDurationNumber(c.value);
    // The new duration is held back while the card moves. When the move ends, 3 builds a badge,
    // while 0 builds none at all instead of one reading zero.
    EXPECT_TRUE(badges.empty());
    advanceMs(350);
    ASSERT_EQ(badges.size(), c.badge ? 1u : 0u) << c.value;
    if (c.badge) {
      EXPECT_EQ(badges[0]->value(), 3);
      // The maximum is still the record's duration of 4, not the updated value of 3.
      EXPECT_EQ(badges[0]->maximum, 4);
      EXPECT_TRUE(badges[0]->rendered);
      card->setFacedown(true);  // turning face down takes the badge away
      EXPECT_TRUE(badges[0]->closed);
      EXPECT_FALSE(card->durationNumber());
    }
    pool.freeItem(card);
  }
}

TEST_F(Card3DTest, TheNumberAnchorsOnTheNearEdgeLeftOfTheCentre) {
  auto card = onTable({{"card", record()}, {"y", 505}, {"jump", true}});
  card->align();
  auto point = card->numberPoint();
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, -450, 0.1);
  EXPECT_NEAR(point->y, 505, 0.1);
  EXPECT_NEAR(point->z, -950.4, 0.1);
  auto shown = card->getNumberPosition();
  ASSERT_TRUE(shown);
  // numberPoint is a place in the scene and getNumberPosition one on the screen, so the first is
  // projected here before the two are compared, to within half a pixel.
  auto expected = screenPoint(*point);
  EXPECT_NEAR(shown->x, expected.x, 0.5);
  EXPECT_NEAR(shown->y, expected.y, 0.5);
}

TEST_F(Card3DTest, TheRecordOutlivesTheCardGivenBackAndAReusedCardStartsClean) {
  auto held = record();  // a deck still holds it
  auto card = onTable({{"card", held}, {"facedown", true}, {"rotationY", 90}});
  card->setDimmed(true);
  card->setHighlighted(true);
  card->click([](const std::shared_ptr<BaseObject>&) {});
  pool.freeItem(card);
  EXPECT_FALSE(held->destroyed());
  EXPECT_FALSE(card->card());

  auto reused = pool.getItem({{"card", record(8, "u8")}});
  // The pool hands out the same object again, so the checks below prove a reset and not merely the
  // defaults of a new card. Each one undoes something set above, such as the rotation of 90 or the
  // dim.
  EXPECT_EQ(reused, card);
  EXPECT_FALSE(reused->facedown());
  EXPECT_FALSE(reused->dimmed());
  EXPECT_FALSE(reused->highlighted());
  EXPECT_TRUE(reused->landed());
  EXPECT_EQ(reused->rotationY(), 0);
  EXPECT_EQ(reused->name(), "u8");
  EXPECT_FALSE(showsBack(*reused));
  EXPECT_EQ(reused->cardMaterial()->colourTransform(), Material::ColourTransform{});
}

TEST_F(Card3DTest, TheBackFollowsTheImageLibraryAfterItsTexturesAreCleared) {
  auto library = ImageLibrary::create();
  AppManager::managers().set<ImageLibrary>(library);
  library->put(Card3D::kCardBackUrl, BitmapData::create(64, 64, true, 0xFF203040));
  auto first = Card3D::create({{"facedown", true}});
  // Keeping this reference alive also means a new texture cannot turn up at the same address and
  // pass for the old one.
  auto shown = Card3D::cardBackMaterial()->texture();
  ASSERT_TRUE(shown);
  first->destroy();
  // The back material is static and outlives the first card, so it may still hold this texture.
  // The next card has to fetch a fresh one from the library, or it would be drawn with a disposed
  // texture.
  shown->dispose();  // the first table's teardown
  library->clearTextureCache();

  auto second = Card3D::create({{"facedown", true}});
  ASSERT_TRUE(Card3D::cardBackMaterial()->texture());
  EXPECT_NE(Card3D::cardBackMaterial()->texture(), shown);
  EXPECT_FALSE(Card3D::cardBackMaterial()->texture()->disposed());
  EXPECT_EQ(second->shownMaterial(), Card3D::cardBackMaterial());
  second->destroy();
  EXPECT_FALSE(Card3D::cardGeometry()->disposed());  // a destroyed card leaves the shared plane
}

}  // namespace
}  // namespace qv
