/*
 * Fills two stacked text fields from a record and makes the panel as high as they are. configure
 * creates the fields and reads the texts through header and content, which look up the keys named
 * in the property map. doSize stacks the fields and sets the panel's height. setText and
 * setHtmlText replace the description and then go through announceContentChange, while the append
 * methods leave the layout as it was.
 */
#include "ui/content/TextPanel.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<TextPanel> TextPanel::create(const Config& config) {
  return make<TextPanel>(config);
}

void TextPanel::configure(const Config& config) {
  Panel::configure(config);
  // Data that is not an object is ignored; the member stays an empty object, so both texts come
  // out empty.
  if (config.data.is_object()) data_ = config.data;
  html_ = config.html;
  if (config.propertyMap) propertyMap_ = *config.propertyMap;
  bool embed = UiContext::current().languageEmbedsFonts();

  header_ = TextField::create();
  header_->setDefaultTextFormat({.font = "Georgia",
                                 .size = static_cast<double>(UiConfig::GENERAL_TEXT_HEADER_SIZE()),
                                 .color = 0xEBA331,
                                 .bold = true});
  header_->setMultiline(true);
  header_->setAutoSize(TextField::AutoSize::Left);
  header_->setSelectable(false);
  header_->setEmbedFonts(embed);

  description_ = TextField::create();
  description_->setDefaultTextFormat(
      {.font = "Verdana",
       .size = static_cast<double>(UiConfig::GENERAL_TEXT_SIZE()),
       .color = config.descriptionColor.value_or(UiConfig::CONTROL_TEXT_LIGHT)});
  description_->setMultiline(true);
  description_->setWordWrap(true);
  description_->setAutoSize(TextField::AutoSize::Left);
  description_->setSelectable(false);
  description_->setEmbedFonts(embed);

  // header and content are virtual and run during configure, so an override cannot rely on
  // anything its class sets after calling this configure.
  header_->setText(header());
  if (html_)
    description_->setHtmlText(content());
  else
    description_->setText(content());
  // One sprite holds both fields, so render and clean add and remove them together.
  texts_ = Sprite::create();
  texts_->addChild(header_);
  texts_->addChild(description_);
}

std::string TextPanel::field(const std::string& key) const {
  auto it = data_.find(key);
  // A missing key and a null value both give an empty string.
  return it == data_.end() || it->is_null() ? std::string() : toPlainText(*it);
}

std::string TextPanel::header() const {
  return field(propertyMap_.header);
}
std::string TextPanel::content() const {
  return field(propertyMap_.content);
}

std::string TextPanel::text() const {
  return description_->text();
}

void TextPanel::setText(const std::string& text) {
  description_->setText(text);
  announceContentChange();
}

void TextPanel::setHtmlText(const std::string& html) {
  description_->setHtmlText(html);
  announceContentChange();
}

void TextPanel::appendText(const std::string& text) {
  description_->appendText(text);
}

void TextPanel::appendHtmlText(const std::string& html) {
  // Reads the existing markup back and sets the whole again, so earlier formatting is kept.
  description_->setHtmlText(description_->htmlText() + html);
}

void TextPanel::announceContentChange() {
  // The layout runs before the event, so listeners already read the new height.
  doSize();
  ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  dispatchEvent(notice);
}

void TextPanel::doSize() {
  header_->setWidth(width());
  // An empty header takes no room, and the description moves up to the top.
  description_->setY(header_->text().empty() ? 0 : header_->height());
  // The width must be set before the height is read, because wrapping makes the height depend on
  // it. A header 24 high over a description 60 high gives a panel height of 84, which replaces any
  // height set before.
  description_->setWidth(width());
  setHeight(description_->y() + description_->height());
  Panel::doSize();
}

void TextPanel::render() {
  graphic()->addChild(texts_);
  Panel::render();
}

void TextPanel::clean() {
  texts_->removeFromParent();
  Panel::clean();
}

void TextPanel::teardown() {
  if (texts_) texts_->removeChildren();
  texts_.reset();
  header_.reset();
  description_.reset();
  data_ = Json();
  Panel::teardown();
}

}  // namespace qv
