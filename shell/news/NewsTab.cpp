/*
 * Lays out a header, a body and an optional footer, with a status line drawn over the body. The
 * store's events drive that line: loading clears it, data without rows shows emptyText_, and an
 * error shows its first reason. Each change goes through setStatus, which also lays the tab out
 * again.
 */
#include "shell/news/NewsTab.h"

#include "core/store/Store.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/content/HeaderPanel.h"

namespace qv {

std::shared_ptr<NewsTab> NewsTab::create(const Config& config) {
  return make<NewsTab>(config);
}

void NewsTab::configure(const Config& config) {
  Panel::configure(config);
  header_ = HeaderPanel::create({.header = config.header});
  body_ = config.body;
  footer_ = config.footer;
  emptyText_ = config.emptyText;
  status_ = TextField::create();
  status_->setDefaultTextFormat({.font = "Georgia",
                                 .size = static_cast<double>(UiConfig::GENERAL_TEXT_SIZE()),
                                 .color = UiConfig::CONTROL_TEXT_LIGHT,
                                 .align = TextAlign::Center});
  status_->setMultiline(true);
  status_->setWordWrap(true);
  // The field grows with its wrapped text; doSize sets only its width and place.
  status_->setAutoSize(TextField::AutoSize::Center);
  status_->setSelectable(false);
  status_->setEmbedFonts(UiContext::current().languageEmbedsFonts());
  status_->setName("newsStatus");
  if (auto store = config.store) {
    // The store can outlive the tab, so its handlers hold the tab weakly and do nothing once it is
    // destroyed.
    std::weak_ptr<NewsTab> weak = selfAs<NewsTab>();
    storeWatch_.push_back(store->on(StoreEvent::ON_LOAD, [weak](StoreEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->setStatus("");
    }));
    storeWatch_.push_back(store->on(StoreEvent::ON_DATA_RECEIVE, [weak](StoreEvent& event) {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      // Data that isn't an array counts as no rows.
      bool empty = !event.data.is_array() || event.data.empty();
      self->setStatus(empty ? self->emptyText_ : "");
    }));
    storeWatch_.push_back(store->on(StoreEvent::ON_DATA_ERROR, [weak](StoreEvent& event) {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      const Json& errors = event.params.value("errors", Json());
      // Only the first error is shown, and only if it is text; otherwise the general empty text
      // stands in.
      std::string reason = errors.is_array() && !errors.empty() && errors[0].is_string()
                               ? errors[0].get<std::string>()
                               : self->emptyText_;
      self->setStatus(reason);
    }));
  }
}

std::string NewsTab::status() const {
  return status_ ? status_->text() : std::string();
}

void NewsTab::setStatus(const std::string& text) {
  // status_ is null after teardown. doSize uses header_ and status_ unchecked, so this test must
  // come before it.
  if (!status_) return;
  status_->setText(text);
  status_->setVisible(!text.empty());
  doSize();
}

// At height 400 with a footer, the body starts at 42 and is 400 - 44 - 42 - 8 = 306 high; without
// one it is 350. On a tab too low for that, the height stops at 0 rather than going negative.
void NewsTab::doSize() {
  const double w = width(), h = height();
  header_->setX(0);
  header_->setY(0);
  header_->setWidth(w);
  header_->setHeight(kHeaderHeight);
  header_->doSize();
  const double top = kHeaderHeight + kGap;
  const double bottom = footer_ ? h - kFooterHeight : h;
  if (body_) {
    body_->setX(0);
    body_->setY(top);
    body_->setWidth(w);
    body_->setHeight(std::max(0.0, bottom - top - kGap));
    body_->doSize();
  }
  if (footer_) {
    footer_->setX(0);
    footer_->setY(h - kFooterHeight);
    footer_->setWidth(w);
    footer_->setHeight(kFooterHeight);
    footer_->doSize();
  }
  // Leaves 20 on each side, so the centred text stays in the middle of the tab.
  status_->setWidth(std::max(0.0, w - 40));
  status_->setX(20);
  status_->setY(top + 30);
  Panel::doSize();
}

void NewsTab::doWrap() {
  header_->doWrap();
  if (body_) body_->doWrap();
  if (footer_) footer_->doWrap();
  Panel::doWrap();
}

void NewsTab::render() {
  header_->renderTo(graphic());
  if (body_) body_->renderTo(graphic());
  if (footer_) footer_->renderTo(graphic());
  // Added after the other parts, so the line lies on top of the body.
  graphic()->addChild(status_);
  Panel::render();
}

// The store handlers go first, so none can reach the parts released below. The header was made by
// this tab and is destroyed here; the body and footer came from the config and are only let go.
void NewsTab::teardown() {
  storeWatch_.clear();
  if (auto header = std::exchange(header_, nullptr)) header->destroy();
  body_.reset();
  footer_.reset();
  status_.reset();
  Panel::teardown();
}

}  // namespace qv
