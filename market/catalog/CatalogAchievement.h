#pragma once

#include <memory>

#include "market/catalog/CatalogPictureEntry.h"
#include "platform/value/Json.h"

namespace qv {

class Achievement;

// One achievement of the catalog: its picture, which reacts to no tap, beside its name and
// description; as tall as its text, at least as tall as the picture.
class CatalogAchievement : public CatalogPictureEntry {
 public:
  static constexpr const char* kSkin = "CatalogAchievement";
  static constexpr const char* kParts[] = {"heading", "description"};
  static constexpr double kImageWidth = 120;

  struct Config : CatalogEntry::Config {
    Json achievement;
  };

  static std::shared_ptr<CatalogAchievement> create(const Config& config);
  ~CatalogAchievement() override;

  const std::shared_ptr<Achievement>& achievement() const { return achievement_; }
  void doSize() override;

 protected:
  CatalogAchievement() = default;
  void configure(const Config& config);
  void teardown() override;
  std::shared_ptr<Component> makePicture() override;

 private:
  std::shared_ptr<Achievement> achievement_;
};

}  // namespace qv
