#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class HeroSkill;

// One skill in the hero info popup: its name, its level on the icon and one line per attribute
// ("Damage: 3"). A row made from raw skill data keeps a record of its own.
class HeroInfoPopupSkill : public Panel {
 public:
  static constexpr const char* kSkin = "HeroInfoPopupSkill";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"skillName", "skillIcon.level", "skillAttributes"};
  struct Config : Panel::Config {
    std::shared_ptr<HeroSkill> skill;  // shared with the caller
    Json skillData;                    // a skill row, used without a record
  };

  static std::shared_ptr<HeroInfoPopupSkill> create(const Config& config);
  // "Name: value" per attribute, each followed by a line break.
  static std::string attributeLines(const HeroSkill& skill);

  const std::shared_ptr<HeroSkill>& skill() const { return skill_; }
  std::string text(const std::string& path) const;
  void doSize() override;

 protected:
  HeroInfoPopupSkill() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<HeroSkill> skill_;
};

}  // namespace qv
