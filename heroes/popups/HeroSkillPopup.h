#pragma once

#include <memory>
#include <string>

#include "ui/popups/SmallPopup.h"

namespace qv {

class HeroSkill;
class ScrollableLayout;
class TextPanel;

// One hero skill in a bubble: its name over a scrolling text of its description and, per level,
// the hero level it needs, its price, its training time and its attributes. One popup of the
// "heroSkill" group at a time; the hero profile's skill rows open it.
class HeroSkillPopup : public SmallPopup {
 public:
  static constexpr const char* kSkin = "HeroSkillBubble";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"landmarkName", "region"};
  static constexpr const char* kGroup = "heroSkill";
  static constexpr const char* kLevelLabel = "hero_profile_hero_skill_description_level_label";
  static constexpr double kHeight = 300;
  static constexpr std::uint32_t kTextColor = 0xFFFFFF;
  struct Config : SmallPopup::Config {
    std::shared_ptr<HeroSkill> skill;
  };

  static std::shared_ptr<HeroSkillPopup> open(const Config& config);
  // The name on one line, each run of white space one blank.
  static std::string titleText(const std::string& name);
  // The description, a blank line, then a line per level with its attributes tab-indented below.
  static std::string descriptionText(const HeroSkill& skill);

  std::string title() const;
  const std::shared_ptr<TextPanel>& textPanel() const { return text_; }

 protected:
  HeroSkillPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;
  void teardown() override;

 private:
  std::shared_ptr<HeroSkill> skill_;
  std::shared_ptr<TextPanel> text_;
  std::shared_ptr<ScrollableLayout> scroller_;
};

}  // namespace qv
