/*
 * Stops one collision at three moments on two screen sizes and compares the UI layer with stored
 * pictures, also writing each one out for people to look at.
 */
#include <gtest/gtest.h>

#include "support/render/RenderToPng.h"
#include "threeD/collision/CollisionFixture.h"

namespace qv {
namespace {

// The display mid-collision, as the player sees it on a desktop screen and on a phone.
class CollisionGoldenTest : public test::CollisionFixture {};

TEST_F(CollisionGoldenTest, TheAttributeChainAComboAndTheDamageArc) {
  struct Screen {
    int width, height;
    const char* name;
  };
  struct Moment {
    int ms;
    const char* name;
  };
  const Screen screens[] = {{1280, 720, "desktop"}, {800, 480, "phone"}};
  // Three cards put the four attributes at about 3400 to 5400 ms, so 3750 shows the first. The
  // combo then runs for 4 s, with 6000 inside it, and 12900 falls in the damage step after the
  // absorb.
  const Moment moments[] = {{3750, "attributes"}, {6000, "combo"}, {12900, "damage-arc"}};
  const Json combos = Json::array({{{"effect", "ComboRed"},
                                    {"name", "Twin Flames"},
                                    {"cardUids", {"h1", "h2"}},
                                    {"attributes", {{"damage", 2}}}}});
  for (const Screen& screen : screens) {
    // Set before the run, because the display lays itself out by the stage size.
    context().setStage(screen.width, screen.height);
    auto display = run({{card("h1", {{"damage", 5}}), card("h2", {{"heal", 2}})},
                        {card("o1", {{"damage", 3}, {"absorb", 2}})}},
                       combos);
    int now = 0;
    for (const Moment& moment : moments) {
      advanceMs(moment.ms - now);
      now = moment.ms;
      const std::string name = std::string("collision-") + screen.name + "-" + moment.name;
      const test::RenderOptions options{
          .width = screen.width, .height = screen.height, .background = 0xFF2A4A2A};
      auto picture = test::renderToBitmap(*uiLayer(), options);
      test::renderToScreens(*uiLayer(), "threeD/" + name + ".png", options);
      EXPECT_TRUE(test::matchesGolden(*picture, "threeD/collision/golden", name)) << name;
    }
    // The old display must have left the UI layer before the next screen is drawn, or it would
    // show in those pictures.
    CardCollision::close();
    advanceMs(2000);
  }
}

}  // namespace
}  // namespace qv
