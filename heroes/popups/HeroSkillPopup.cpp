/*
 * Turns a skill record into a title and one long text, and shows the text in a scroller fitted to
 * the skin's region. The record is stored by configure, read by initSize and released by teardown,
 * so initSize relies on configure having run. The text and its scroller are built once; a later
 * sizing only stretches and places them again.
 */
#include "heroes/popups/HeroSkillPopup.h"

#include <cctype>

#include "core/util/StringUtil.h"
#include "game/reference/HeroSkill.h"
#include "heroes/popups/OpenHeroBubble.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
void appendAttributes(std::string& text, const std::vector<std::shared_ptr<HeroSkillAttribute>>& attributes) {
  for (const auto& attribute : attributes)
    if (attribute) text += "\t\t" + attribute->name + ": " + std::to_string(attribute->value) + "\n";
}
}  // namespace

std::shared_ptr<HeroSkillPopup> HeroSkillPopup::open(const Config& config) {
  return openHeroBubble<HeroSkillPopup>(config);
}

std::string HeroSkillPopup::titleText(const std::string& name) {
  return StringUtil::oneLine(name);
}

std::string HeroSkillPopup::descriptionText(const HeroSkill& skill) {
  std::string text = skill.description + "\n\n";
  for (const auto& level : skill.levels) {
    if (!level) continue;
    // The values go in by position: level, hero level needed, price, training time. The language
    // text counts on this order.
    text += ClipUtil::languageText(kLevelLabel, 0,
                                   {Json(level->level), Json(level->level_requirement),
                                    Json(level->gold_price), Json(level->formatedTime())}) +
            "\n";
    // A level without attributes ends with its own line. One with attributes gets an empty line
    // after them, which sets it apart from the next level.
    if (level->attributes.empty()) continue;
    appendAttributes(text, level->attributes);
    text += "\n";
  }
  return text;
}

std::string HeroSkillPopup::title() const {
  auto field = std::dynamic_pointer_cast<TextField>(skinChild("landmarkName"));
  return field ? field->text() : std::string();
}

void HeroSkillPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  // An empty record stands in for none, so initSize can read the name and description unchecked.
  skill_ = config.skill ? config.skill : std::make_shared<HeroSkill>();
}

void HeroSkillPopup::initSize() {
  if (auto title = std::dynamic_pointer_cast<TextField>(skinChild("landmarkName")))
    ClipUtil::applyText(*title, titleText(skill_->name),
                        {.size = double(UiConfig::GENERAL_CONTROL_LABEL_SIZE())});
  setHeight(kHeight);
  auto region = skinChild("region");
  if (!scroller_) {
    TextPanel::Config textConfig;
    textConfig.descriptionColor = kTextColor;
    text_ = TextPanel::create(textConfig);
    text_->setText(descriptionText(*skill_));
    ScrollableLayout::Config scroll;
    scroll.item = text_;
    scroller_ = ScrollableLayout::create(scroll);
  }
  if (region) {
    // The region only marks where the text goes: it is hidden, and its position and width are
    // still read below.
    region->setVisible(false);
    // The text runs down to as far above the bottom as the region stands in from the left.
    scroller_->stretch(region->x(), region->y(), region->width(),
                       std::max(0.0, kHeight - region->x() - region->y()));
  }
  if (skin()) scroller_->doLayoutTo(skin());
}

void HeroSkillPopup::teardown() {
  // The scroller holds the text panel as its item, so it is disposed before the references to
  // either are dropped.
  if (scroller_) scroller_->dispose();
  scroller_.reset();
  text_.reset();
  skill_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
