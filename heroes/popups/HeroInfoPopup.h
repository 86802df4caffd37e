#pragma once

#include <memory>
#include <string>

#include "ui/popups/SmallPopup.h"

namespace qv {

class Hero;

// A hero at a glance in a bubble: name, character, level, stats, card slots and skills. With
// currentValues (the battle bar's avatars) each value is the battle's, followed by the base value
// in parentheses where the two differ. One popup of the "heroInfo" group at a time.
class HeroInfoPopup : public SmallPopup {
 public:
  static constexpr const char* kSkin = "HeroInfoBubble";
  static constexpr const char* kGroup = "heroInfo";
  static constexpr double kHeight = 250;
  struct Config : SmallPopup::Config {
    std::shared_ptr<Hero> hero;
    bool currentValues = false;
    bool allowTrain = false;
  };

  static std::shared_ptr<HeroInfoPopup> open(const Config& config);
  // "3 (5)" when the battle's value differs from the base, else "3".
  static std::string valueText(int current, int base);
  // The battle top bar's avatars open their heroes' popups through the battle views.
  static void install();

  std::string fieldText(const std::string& name) const;

 protected:
  HeroInfoPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;
  void teardown() override;

 private:
  void set(const std::string& name, const std::string& text) const;

  std::shared_ptr<Hero> hero_;
  bool currentValues_ = false;
};

}  // namespace qv
