/*
 * Builds a skinned modal window and fills its scrolling panel with text fetched by an asynchronous
 * request. Configuration runs in a fixed order: skin, base window, close button and header,
 * content, then the request, whose answer goes through line-break folding into the text panel. The
 * path helpers are static and hold no state, so a caller can build a path with them before a form
 * exists. Teardown undoes the subscription, the request and the shared pointers before the base
 * class finishes.
 */
#include "ui/windows/TextForm.h"

#include "core/net/Request.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/log/Log.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
bool isPlainCode(const std::string& code) {
  if (code.empty() || code.size() > 64) return false;
  // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
  // can hold for bytes above 0x7F.
  for (unsigned char c : code)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

bool isLineBreak(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

std::optional<std::string> TextForm::documentPath(const std::string& name, const std::string& languageCode) {
  if (!isPlainCode(name) || !isPlainCode(languageCode)) return std::nullopt;
  return "/" + name + "/" + languageCode + "?txt=1";
}

bool TextForm::isPlainPath(const std::string& url) {
  // rfind with position 0 can match only at the start, so "//host" is refused while "/a//b" passes
  // this line.
  if (url.empty() || url[0] != '/' || url.rfind("//", 0) == 0 || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7F || c == '@' || c == '\\' || c == '#') return false;
  return true;
}

std::string TextForm::foldLineBreaks(const std::string& text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Any two adjacent breaks count as a pair, not just "\r\n": "a\r\n\r\nb" becomes "a\n\nb",
    // while "a\n\nb" becomes "a\nb". A break with no partner is copied as it is, even a lone '\r'.
    if (isLineBreak(text[i]) && i + 1 < text.size() && isLineBreak(text[i + 1])) {
      folded += '\n';
      ++i;
    } else {
      folded += text[i];
    }
  }
  return folded;
}

std::shared_ptr<TextForm> TextForm::create(const Config& config) {
  return make<TextForm>(config);
}

TextForm::~TextForm() = default;

void TextForm::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  Config own = config;
  // The base class receives the skin as its visual through this copy, so the skin must be created
  // first.
  own.visual = skin_;
  ModalWindow::configure(own);
  skin_->gotoAndStop(1);
  if (auto close = skin_->getChild<SimpleButton>("close")) {
    ClipUtil::applyButtonLabel(*close, "message_close_button", {.text = "Close"});
    closeClick_ = close->on(MouseEvent::kClick, std::weak_ptr<TextForm>(selfAs<TextForm>()),
                            [](TextForm& self, MouseEvent&) {
                              if (self.closed() || self.destroyed()) return;
                              UiContext::current().playClickSound();
                              self.close();
                            });
  }
  if (auto header = skin_->getChild<TextField>("header"); header && !config.header.empty())
    ClipUtil::applyText(*header, config.header, {.bold = true});
  alignCenter();
  buildContent();
  // Comes last because the answer is written into the text panel that buildContent() creates.
  load(config.url);
}

void TextForm::buildContent() {
  textPanel_ = TextPanel::create({.descriptionColor = UiConfig::CONTROL_LABEL_DARK});
  ScrollableLayout::Config scroll;
  scroll.item = textPanel_;
  scroll.scrollBar = std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(kScrollerSkin));
  Panel::Config region;
  region.item = ScrollableLayout::create(scroll);
  setItem(ElasticLightRegion::create(region));
}

void TextForm::load(const std::string& url) {
  if (!isPlainPath(url)) {
    Log::warn("text form: refused the document path");
    return;
  }
  // The form holds the request, so a strong pointer in its callback could keep both alive in a
  // cycle.
  std::weak_ptr<TextForm> weak = selfAs<TextForm>();
  request_ = Request::execute({.url = url, .success = [weak](RequestEvent& event) {
                                 auto self = weak.lock();
                                 if (!self || self->destroyed()) return;
                                 self->setDescription(foldLineBreaks(event.content));
                               }});
}

void TextForm::setDescription(const std::string& text) {
  if (textPanel_) textPanel_->setText(text);
}

void TextForm::doSize() {
  if (item() && skin_)
    if (auto region = skin_->getChildByName("region")) item()->stretchOverRegion(region);
  ModalWindow::doSize();
}

void TextForm::render() {
  if (destroyed()) return;
  if (item() && skin_) item()->renderTo(skin_);
  ModalWindow::render();
}

void TextForm::teardown() {
  closeClick_.cancel();
  // The exchange clears request_ before destroy() runs, so nothing reached from that call can find
  // the old request through the form.
  if (auto pending = std::exchange(request_, nullptr)) pending->destroy();
  textPanel_.reset();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
