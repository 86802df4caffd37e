/*
 * Builds the reference data and the painted pictures that card code looks up through AppManager,
 * so that a test only has to supply a card row. The constructor resets AppManager, registers a new
 * repository and a new image library, fills both and finally empties the static face caches. The
 * destructor empties the caches again and resets AppManager, so nothing passes on to the next
 * test. The image paths in the data are the same strings under which the pictures are put into the
 * library, and the two must be changed together.
 */
#pragma once

#include <memory>
#include <string>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/GameTestTexts.h"
#include "game/card/CardFaceCache.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"

namespace qv::test {

// Cards on a fresh toolkit: the attribute and frame reference sets, an image library holding
// painted icons, two frames and a card picture, the attribute names, and empty face caches.
class CardFixture : public UiTest {
 protected:
  // The texts are set up in the initializer list and so are in place before the body runs. Each
  // attribute code leads to a list whose first entry is its name.
  CardFixture()
      : texts_(Json{{"attributes",
                     {{"attack", {"Attack"}},
                      {"damage", {"Damage"}},
                      {"heal", {"Heal"}},
                      {"absorb", {"Absorb"}},
                      {"poison", {"Poison"}}}}}) {
    // Has to come before the managers are filled, as a later reset would throw away what was
    // registered.
    AppManager::resetForTesting();
    auto& managers = AppManager::managers();
    data_ = DataRepository::create();
    images_ = ImageLibrary::create();
    managers.set<DataRepository>(data_);
    managers.set<ImageLibrary>(images_);
    // The order sets the place in the icon row and the sign goes in front of the number, so heal 3
    // reads "+3" and poison 1 reads "-1".
    const struct {
      const char *code, *sign, *icon;
      int order;
      std::uint32_t color;
    } attributes[] = {
        {"attack", "", "/icon/attack.png", 1, 0xd04020},  {"damage", "", "/icon/damage.png", 2, 0xe08020},
        {"absorb", "", "/icon/absorb.png", 3, 0x3060d0},  {"heal", "+", "/icon/heal.png", 4, 0x30a040},
        {"poison", "-", "/icon/poison.png", 5, 0x8040a0}, {"duration", "", "/icon/time.png", 6, 0xc0c0c0},
        {"cost_ep", "", "/icon/ep.png", 7, 0x40a0e0}};
    for (const auto& a : attributes) {
      data_->setDataItem("card_attribute", a.code,
                         {{"code", a.code}, {"image", a.icon}, {"sign", a.sign}, {"order", a.order}});
      images_->put(a.icon, disc(40, a.color));
    }
    data_->setDataItem("card_frames", "common", "/frame/wood.png");
    data_->setDataItem("card_frames", "frost", "/frame/frost.png");
    images_->put("/frame/wood.png", frame(0x7a4a22, 0xd9a441));
    images_->put("/frame/frost.png", frame(0x2d5c9c, 0xcfe6ff));
    images_->put("/art/fireball.jpg", art());
    // A face kept from an earlier test under the same code would otherwise be returned in place of
    // one drawn from these pictures.
    clearCaches();
  }
  ~CardFixture() override {
    clearCaches();
    AppManager::resetForTesting();
  }
  // Clips, bitmaps and textures are three separate static caches, and clearing one leaves the
  // others filled.
  static void clearCaches() {
    CardFaceCache::clearCardCache();
    CardFaceCache::clearBitmapDataCache();
    CardFaceCache::clearTextureCache();
  }

  // Returns a new row on each call, so a test may change its copy freely. Frame and image name
  // entries the constructor has put in place, and a card with another code still finds them.
  static Json fireballRow() {
    return {{"id", 201},
            {"code", "fireball"},
            {"name", "Fireball"},
            {"description", "Hurls a ball of flame."},
            {"image", "/art/fireball.jpg"},
            {"frame", "common"},
            {"attributes", {{"damage", 5}, {"poison", 2}, {"cost_ep", 3}, {"duration", 2}}},
            {"cardClass", "spell"},
            {"cardClassName", "Spell"},
            {"heroRace", "human"},
            {"heroRaceName", "Human"}};
  }

  // The radius stops 2 pixels short of the edge to keep the rim whole: a side of 40 gives a radius
  // of 18 around the point 20, 20.
  static BitmapDataPtr disc(int side, std::uint32_t rgb) {
    auto shape = Shape::create();
    shape->graphics().beginFill(rgb);
    shape->graphics().drawCircle(side / 2.0, side / 2.0, side / 2.0 - 2);
    shape->graphics().endFill();
    auto picture = BitmapData::create(side, side, true, 0);
    picture->draw(*shape);
    return picture;
  }
  // A 330 x 450 frame: a border, a title plate, an open art window and a dark text panel.
  static BitmapDataPtr frame(std::uint32_t wood, std::uint32_t trim) {
    auto shape = Shape::create();
    auto& g = shape->graphics();
    g.beginFill(wood);
    g.drawRoundRect(4, 4, 322, 442, 24, 24);
    // Drawn within the same fill as the rounded border, so the overlap becomes a hole through
    // which the art shows.
    g.drawRect(15, 50, 300, 220);
    g.endFill();
    g.beginFill(0x2a221b);
    g.drawRoundRect(20, 12, 290, 34, 10, 10);
    g.drawRoundRect(18, 280, 294, 152, 12, 12);
    g.endFill();
    // The trim line comes after the fills so that it lies on top of them along the window's edge.
    g.lineStyle(2, trim);
    g.drawRect(15, 50, 300, 220);
    auto picture = BitmapData::create(330, 450, true, 0);
    picture->draw(*shape);
    return picture;
  }
  // A 300 x 220 picture: a warm sky and a bright ball.
  static BitmapDataPtr art() {
    auto shape = Shape::create();
    auto& g = shape->graphics();
    g.beginGradientFill(GradientType::Linear, {0x40182a, 0xe07a30}, {1, 1}, {0, 255},
                        Matrix::gradientBox(300, 220, 90));
    g.drawRect(0, 0, 300, 220);
    g.endFill();
    g.beginGradientFill(GradientType::Radial, {0xfff2b0, 0xff6a10}, {1, 1}, {0, 255},
                        Matrix::gradientBox(120, 120, 0, 90, 50));
    g.drawCircle(150, 110, 60);
    g.endFill();
    // Opaque, as a JPEG has no alpha channel. The icons and frames are made transparent instead.
    auto picture = BitmapData::create(300, 220, false, 0xFF000000);
    picture->draw(*shape);
    return picture;
  }

  // Open to derived tests, which add their own attributes and pictures after the constructor has
  // run.
  std::shared_ptr<DataRepository> data_;
  std::shared_ptr<ImageLibrary> images_;

 private:
  ScopedTexts texts_;
};

}  // namespace qv::test
