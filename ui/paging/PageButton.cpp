/*
 * Fills the skin's two number fields with the same page number and swaps their visibility as the
 * pointer enters and leaves. A skin may lack either field, which is then passed over.
 */
#include "ui/paging/PageButton.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<PageButton> PageButton::create(const Config& config) {
  // A copy, so the default skin does not reach the caller's config.
  Config own = config;
  if (own.skin.empty()) own.skin = kSkin;
  return make<PageButton>(own);
}

void PageButton::configure(const Config& config) {
  Button::configure(config);
  pageIndex_ = config.pageIndex;
}

void PageButton::built() {
  Button::built();
  number_ = graphic()->getChild<TextField>("pageNumber");
  numberHover_ = graphic()->getChild<TextField>("pageNumberHover");
  for (const auto& field : {number_, numberHover_})
    if (field) field->setText(std::to_string(pageIndex_ + 1));
  showHover(false);
}

void PageButton::showHover(bool hover) {
  if (number_) number_->setVisible(!hover);
  if (numberHover_) numberHover_->setVisible(hover);
}

void PageButton::rollOver() {
  Button::rollOver();
  showHover(true);
}

void PageButton::rollOut() {
  Button::rollOut();
  showHover(false);
}

void PageButton::setWidth(double value) {
  // Both calls name the base class: the overridden setHeight calls setWidth, so a plain call here
  // would recurse without end.
  Button::setWidth(value);
  Button::setHeight(value);
}

void PageButton::setHeight(double value) {
  setWidth(value);
}

}  // namespace qv
