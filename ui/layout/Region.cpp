/*
 * Holds a size request and, separately, the box computed from it, and hands that box less padding
 * to its item. The size setters change the request, placeBox changes only the box, and applySize
 * must follow placeBox for the item to move.
 */
#include "ui/layout/Region.h"
#include "ui/component/Make.h"

namespace qv {

namespace {

// The size rule: units for a number of 1 or more, a fraction for a number below 1 or a text.
void applySizeRule(const Size& size, double& units, double& fraction) {
  // Both are reset first, so switching from units to a fraction leaves no old units behind.
  units = 0;
  fraction = 0;
  if (size.isFraction())
    fraction = size.fraction();
  else
    units = size.units();
}

}  // namespace

std::shared_ptr<Region> Region::create(const Config& config) {
  return make<Region>(config);
}

void Region::configure(const Config& config) {
  Component::configure(config);
  type_ = config.type;
  regionId_ = config.id;
  drop_ = config.drop;
}

void Region::setWidthSize(const Size& size) {
  applySizeRule(size, unitWidth_, requestPw_);
  width_ = unitWidth_;
}

void Region::setHeightSize(const Size& size) {
  applySizeRule(size, unitHeight_, requestPh_);
  height_ = unitHeight_;
}

void Region::setWidth(double value) {
  setWidthSize(Size(value));
}
void Region::setHeight(double value) {
  setHeightSize(Size(value));
}

void Region::setItem(std::shared_ptr<Component> item) {
  regionItem_ = std::move(item);
  // The item becomes a child of the region's parent, not of the region.
  if (regionItem_) regionItem_->setParent(parent());
}

void Region::placeBox(double x, double y, double width, double height) {
  // Writes the fields directly, because setWidth and setHeight would replace the request with the
  // computed size.
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
}

void Region::applySize() {
  if (!regionItem_) return;
  const Insets& inset = padding();
  // Region and item share one coordinate space: a box at x 10, 100 wide with side padding of 5,
  // puts the item at 15, 90 wide.
  regionItem_->setX(x() + inset.left);
  regionItem_->setY(y() + inset.top);
  regionItem_->setWidth(width() - inset.left - inset.right);
  regionItem_->setHeight(height() - inset.top - inset.bottom);
}

void Region::clearSize() {
  pw_ = 0;
  ph_ = 0;
  unitWidth_ = unitHeight_ = requestPw_ = requestPh_ = 0;
  Component::clearSize();
}

void Region::teardown() {
  regionItem_.reset();
  Component::teardown();
}

}  // namespace qv
