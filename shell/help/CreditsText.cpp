/*
 * Turns a tree of credit groups into one sprite of fixed width while the panel is configured.
 * Top-level groups fill the two columns in turn, column recurses into sub-groups, and line makes
 * each text field and counts it in lines_, the shared total that ends the layout at its limit.
 * Later sizing only centres the finished block and reports its stored height, so a new width never
 * wraps the text again.
 */
#include "shell/help/CreditsText.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr std::uint32_t kGold = 0xEBA432;

// A value that is not a string counts as missing.
std::string textOf(const Json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<CreditsText> CreditsText::create(const Config& config) {
  return make<CreditsText>(config);
}

void CreditsText::configure(const Config& config) {
  Panel::configure(config);
  block_ = Sprite::create();
  // Anything but an array leaves an empty block of height 0.
  if (!config.credits.is_array()) return;
  double rowTop = 0, rowHeight = 0;
  int position = 1;
  for (const Json& group : config.credits) {
    if (lines_ >= kMaxLines) break;
    Column built = column(group, 1);
    rowHeight = std::max(rowHeight, built.height);
    built.sprite->setY(rowTop);
    // An even position closes the row. With heights 100, 140 and 60, the first two groups share y
    // 0, the third starts at 160 and the block ends at 220.
    if (position % 2 == 0) {
      built.sprite->setX(kColumnWidth);
      rowTop += rowHeight + kGap;
      rowHeight = 0;
    }
    block_->addChild(built.sprite);
    ++position;
  }
  // A height left in rowHeight means an unpaired last group; otherwise the gap added after the
  // last full row is taken off, and the clamp keeps empty credits at 0.
  blockHeight_ = rowHeight > 0 ? rowTop + rowHeight : std::max(0.0, rowTop - kGap);
}

// The width is fixed and the text wraps, so a long line grows in height, which column reads to
// place the next one. Embedded fonts are used only for gold lines, and only if the language has
// them.
std::shared_ptr<TextField> CreditsText::line(const std::string& text, bool heading, bool gold) {
  ++lines_;
  auto field = TextField::create();
  field->setDefaultTextFormat({.font = heading ? "Georgia" : "Verdana",
                               .size = static_cast<double>(heading ? UiConfig::GENERAL_TEXT_HEADER_SIZE()
                                                                   : UiConfig::GENERAL_TEXT_SIZE()),
                               .color = gold ? kGold : UiConfig::CONTROL_TEXT_LIGHT,
                               .bold = heading,
                               .align = TextAlign::Center});
  field->setWidth(kColumnWidth);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setAutoSize(TextField::AutoSize::Center);
  field->setSelectable(false);
  field->setEmbedFonts(gold && UiContext::current().languageEmbedsFonts());
  field->setText(text);
  return field;
}

// A group's heading over its entries; sub-groups nest up to the depth cap and are skipped below it.
CreditsText::Column CreditsText::column(const Json& node, int depth) {
  // A node that is not an object still returns a sprite, of height 0, so callers can add the
  // result without a null check.
  Column built{Sprite::create(), 0};
  if (!node.is_object()) return built;
  const std::string code = textOf(node, "code");
  const std::string coded = code.empty() ? std::string() : ClipUtil::languageText(code);
  // The translated code wins and the name stands in when that text is empty. Gold and the extra
  // gap below depend on having a code, not on its translation.
  auto heading = line(coded.empty() ? textOf(node, "name") : coded, true, !code.empty());
  built.sprite->addChild(heading);
  double cursor = heading->height() + (code.empty() ? 0 : kGap);
  auto childs = node.find("childs");
  if (childs != node.end() && childs->is_array()) {
    for (const Json& entry : *childs) {
      // Checked before each entry, and an entry adds just one line before the next check, so the
      // total never passes kMaxLines.
      if (lines_ >= kMaxLines) break;
      // The mere presence of "childs" makes an entry a group, even if the list is empty.
      const bool group = entry.is_object() && entry.contains("childs");
      if (group) {
        // Only the group that lies too deep is skipped; plain entries after it are still laid out.
        // The top level is depth 1, so groups show down to depth 16.
        if (depth >= kMaxDepth) continue;
        Column inner = column(entry, depth + 1);
        inner.sprite->setY(cursor);
        built.sprite->addChild(inner.sprite);
        cursor += inner.height + kGap;
      } else {
        auto name = line(entry.is_object() ? textOf(entry, "name") : std::string(), false, false);
        name->setY(cursor);
        built.sprite->addChild(name);
        cursor += name->height();
      }
    }
  }
  built.height = cursor;
  return built;
}

void CreditsText::doSize() {
  // A panel 500 wide puts the 360 block at x 70.
  if (block_) block_->setX((width() - WIDTH) / 2);
  setHeight(blockHeight_);
  Panel::doSize();
}

void CreditsText::render() {
  graphic()->addChild(block_);
  Panel::render();
}

void CreditsText::teardown() {
  block_.reset();
  Panel::teardown();
}

}  // namespace qv
