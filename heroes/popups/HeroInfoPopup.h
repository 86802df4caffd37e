#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/section/PageNames.h"
#include "platform/event/Subscription.h"
#include "ui/popups/SmallPopup.h"

namespace qv {

class Hero;
class HeroInfoPopupSkill;
class ScrollableLayout;

// A hero at a glance in a bubble: name, character, level, stats, card slots and skills. With
// currentValues (the battle bar's avatars) each value is the battle's, followed by the base value
// in parentheses where the two differ. One popup of the "heroInfo" group at a time. The skills
// are a scrolling list under the stats, on the stage's whole height; on a compact phone screen the
// popup keeps its height and a toggle switches between the stats (first) and the skills. A hero
// without skills shows a note instead, and with allowTrain a button to the hero's skills page.
class HeroInfoPopup : public SmallPopup {
 public:
  static constexpr const char* kSkin = "HeroInfoBubble";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"trainSkills", "region",          "heroName",
                                           "heroClass",   "level.heroLevel", "skillsLabel"};
  // What the compact layout's toggle swaps: the stat and slot values and their labels, and the
  // icons of a skin that draws them (this one does not).
  static constexpr const char* kStatParts[] = {"might",
                                               "resistance",
                                               "regeneration",
                                               "hp",
                                               "ep",
                                               "hand",
                                               "playSlots",
                                               "buff",
                                               "dismiss",
                                               "draw",
                                               "hpLabel",
                                               "epLabel",
                                               "mightLabel",
                                               "resistanceLabel",
                                               "regenerationLabel",
                                               "handLabel",
                                               "playLabel",
                                               "buffLabel",
                                               "dismissLabel",
                                               "drawLabel"};
  static constexpr const char* kStatIcons[] = {"hpIcon",   "epIcon",   "statIcon", "drawIcon",
                                               "handIcon", "playIcon", "buffIcon", "dismissIcon"};
  static constexpr const char* kGroup = "heroInfo";
  static constexpr double kHeight = 250;
  static constexpr double kScreenMargin = 25;
  static constexpr double kInset = 10;
  static constexpr const char* kProfilePage = PageNames::kHeroProfile;
  struct Config : SmallPopup::Config {
    std::shared_ptr<Hero> hero;
    bool currentValues = false;
    bool allowTrain = false;
  };

  static std::shared_ptr<HeroInfoPopup> open(const Config& config);
  // "3 (5)" when the battle's value differs from the base, else "3".
  static std::string valueText(int current, int base);

  std::string fieldText(const std::string& name) const;
  // The compact layout: a phone of medium range or low resolution.
  static bool compactScreen();
  bool showingStats() const { return showingStats_; }
  bool compact() const { return compact_; }
  const std::vector<std::shared_ptr<HeroInfoPopupSkill>>& skillRows() const { return skillRows_; }
  const std::shared_ptr<ScrollableLayout>& skillList() const { return skillList_; }

 protected:
  HeroInfoPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;
  void teardown() override;
  // Shows the stats (true) or the skills (false) of the compact layout.
  void toggleSkills(bool showStats);

 private:
  void set(const std::string& name, const std::string& text) const;
  void fillStats();
  void layOutSkills();
  void showNoSkills();
  void trainPressed();

  std::shared_ptr<Hero> hero_;
  bool currentValues_ = false;
  bool allowTrain_ = false;
  bool showingStats_ = true;
  bool compact_ = false;
  std::vector<std::shared_ptr<HeroInfoPopupSkill>> skillRows_;
  std::shared_ptr<ScrollableLayout> skillList_;
  Subscription trainClick_;
};

}  // namespace qv
