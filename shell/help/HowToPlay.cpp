/*
 * Composes the illustrated rules by adding text panels, pictures and phase rows to the stack it
 * inherits. The order of the calls in configure() is the order on screen; sizing, stacking and
 * drawing are left to StackedPanel.
 */
#include "shell/help/HowToPlay.h"

#include "shell/help/HelpPhaseRow.h"
#include "shell/help/HelpPicture.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
std::string paragraphKey(int number) {
  return "how_to_play_paragraph" + std::to_string(number);
}
}  // namespace

std::shared_ptr<HowToPlay> HowToPlay::create(const Config& config) {
  return make<HowToPlay>(config);
}

std::string HowToPlay::paragraphHeading(int number) {
  return ClipUtil::languageText(paragraphKey(number), 0);
}

std::string HowToPlay::paragraphText(int number) {
  std::string text = ClipUtil::languageText(paragraphKey(number), 1);
  // An entry without a second element shows its heading as the text, so the panel does not come
  // out blank.
  return text.empty() ? paragraphHeading(number) : text;
}

void HowToPlay::configure(const Config& config) {
  StackedPanel::configure(config);
  paragraph(1);
  picture(kTablePicture);
  for (int number = 2; number <= 7; ++number) paragraph(number);
  picture(kPhasesPicture);
  for (const char* name : {"draw", "equip", "attack", "dismiss"}) phase(name);
  // Paragraphs 8 and 9 go in without their heading, as plain text around the defence row.
  paragraph(8, false);
  phase("defence");
  paragraph(9, false);
  picture(kDecksPicture);
  for (int number = 10; number <= kParagraphs; ++number) paragraph(number);
}

void HowToPlay::paragraph(int number, bool withHeading) {
  // Without a heading the name is passed empty, while the text still comes from the same entry.
  add(TextPanel::create({.data = {{"name", withHeading ? paragraphHeading(number) : std::string()},
                                  {"description", paragraphText(number)}}}));
}

void HowToPlay::phase(const std::string& name) {
  // The name serves twice: "draw" picks the row's phase and the text key how_to_play_draw.
  add(HelpPhaseRow::create({.phase = name, .text = ClipUtil::languageText("how_to_play_" + name)}));
}

void HowToPlay::picture(const char* skin) {
  add(HelpPicture::create({.skin = skin, .maxHeight = kPictureMaxHeight}));
}

}  // namespace qv
