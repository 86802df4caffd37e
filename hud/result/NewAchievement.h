#pragma once

#include <memory>

#include "hud/result/NoticeWindow.h"
#include "platform/value/Json.h"

namespace qv {

class Achievement;
class Bitmap;

// The notice of an achievement earned: its name, its picture and its description. Without its
// picture (it failed to load) the skin's plain medal stands in.
class NewAchievement : public NoticeWindow {
 public:
  struct Config : ModalWindow::Config {
    Json params;                               // server data, made into a new record
    std::shared_ptr<Achievement> achievement;  // a ready record; wins over params
  };

  static constexpr const char* kSkin = "NewAchievement";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"ok",      "region",      "newAchievementLabel",
                                           "heading", "imageHolder", "fallbackImage"};
  static constexpr double kImageBand = 100;

  static std::shared_ptr<NewAchievement> create(const Config& config);
  static std::shared_ptr<NewAchievement> open(const Json& params);

  const std::shared_ptr<Achievement>& achievement() const { return achievement_; }
  const std::shared_ptr<Bitmap>& image() const { return image_; }

 protected:
  NewAchievement() = default;
  void configure(const Config& config);
  void onOk() override;
  void teardown() override;

 private:
  void placeImage();

  std::shared_ptr<Achievement> achievement_;
  std::shared_ptr<Bitmap> image_;
};

}  // namespace qv
