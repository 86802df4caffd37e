/*
 * Shows the hot keys as a header over two text columns, the keys on the left and what they do on
 * the right. lines() holds the table, configure() turns it into one multi-line text per column,
 * doSize() places the columns under the header, and render() attaches the three fields to the
 * panel's drawing. The columns match up by line count alone, so whatever adds a line to one must
 * add it to the other.
 */
#include "shell/help/HotkeysText.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr double kKeysWidth = 150;

std::shared_ptr<TextField> field(bool heading, std::uint32_t color) {
  auto text = TextField::create();
  // The header and the columns differ in font, size, weight and leading; both columns take the
  // same format, which keeps their lines level.
  text->setDefaultTextFormat({.font = heading ? "Georgia" : "Verdana",
                              .size = static_cast<double>(heading ? UiConfig::GENERAL_TEXT_HEADER_SIZE()
                                                                  : UiConfig::GENERAL_TEXT_SIZE()),
                              .color = color,
                              .bold = heading,
                              .leading = heading ? 0.0 : 6.0});
  text->setMultiline(true);
  text->setAutoSize(TextField::AutoSize::Left);
  text->setSelectable(false);
  text->setEmbedFonts(UiContext::current().languageEmbedsFonts());
  return text;
}
}  // namespace

const std::vector<HotkeysText::Line>& HotkeysText::lines() {
  // An empty pair is a blank line that sets groups of keys apart.
  static const std::vector<Line> kLines = {
      {"1 ... 9, 0", "hotkeys_play_hand"},
      {"Ctrl + 1 ... 0", "hotkeys_zoom_hand"},
      {"H", "hotkeys_play_special_card"},
      {"", ""},
      {"R", "hotkeys_draw_random_deck"},
      {"T", "hotkeys_draw_collector_deck"},
      {"", ""},
      {"Enter", "hotkeys_proceed"},
      {"Esc, Space", "hotkeys_close_zoomed_card"},
  };
  return kLines;
}

std::shared_ptr<HotkeysText> HotkeysText::create(const Config& config) {
  return make<HotkeysText>(config);
}

void HotkeysText::configure(const Config& config) {
  Panel::configure(config);
  header_ = field(true, 0xEBA331);
  header_->setText(ClipUtil::languageText("hotkeys_header"));
  keys_ = field(false, 0xEBA331);
  labels_ = field(false, UiConfig::CONTROL_TEXT_LIGHT);
  std::string keys, labels;
  for (const Line& line : lines()) {
    // Both columns get a line break for each entry, blank ones included, so that entry n stands on
    // the same line in both.
    keys += std::string(line.keys) + "\n";
    // An empty label key skips the language lookup and leaves just the line break.
    labels += (*line.labelKey ? ClipUtil::languageText(line.labelKey) : std::string()) + "\n";
  }
  keys_->setText(keys);
  labels_->setText(labels);
}

std::string HotkeysText::labels() const {
  // Empty before configure() and after teardown(), when there is no field to read.
  return labels_ ? labels_->text() : std::string();
}

void HotkeysText::doSize() {
  // The width is set before the height is read, because the columns start 14 below the header's
  // bottom.
  header_->setWidth(width());
  const double top = header_->height() + 14;
  keys_->setY(top);
  keys_->setWidth(kKeysWidth);
  labels_->setX(kKeysWidth + 10);
  labels_->setY(top);
  // At a panel width of 400 the labels start at 160 and get 240; at 160 or less they get zero,
  // never a negative width.
  labels_->setWidth(std::max(0.0, width() - kKeysWidth - 10));
  // The taller column decides the height, which is set before the base class sizes itself.
  setHeight(top + std::max(keys_->height(), labels_->height()));
  Panel::doSize();
}

void HotkeysText::render() {
  graphic()->addChild(header_);
  graphic()->addChild(keys_);
  graphic()->addChild(labels_);
  Panel::render();
}

void HotkeysText::teardown() {
  header_.reset();
  keys_.reset();
  labels_.reset();
  Panel::teardown();
}

}  // namespace qv
