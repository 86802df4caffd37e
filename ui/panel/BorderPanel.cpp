/*
 * Draws a window frame and works out the areas inside it. configure makes the eight pieces once
 * and adds them to the panel's graphic; setSize then places them and computes the region and
 * cover, which stay 0 until its first call. A new size changes the length of the strips, while the
 * corners are only moved.
 */
#include "ui/panel/BorderPanel.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/panel/TileBorder.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {

constexpr double kStripInset = 7;   // where the strips stand inside the frame's edge
constexpr double kCornerSpan = 12;  // what the corners cover at each end of a strip

// The picture is fetched for the current UI scale and shrunk by the same factor, so it keeps its
// size in logical units: at a scale of 2, 60 pixels take up 30 units.
std::shared_ptr<Bitmap> cornerPicture(const char* skin) {
  double scale = UiContext::current().scaleCoef();
  auto bitmap = Bitmap::create(UiSkins::picture(skin, scale), true);
  bitmap->setScale(1 / scale);
  return bitmap;
}

// Drops the fraction towards zero: 12.7 becomes 12.
int whole(double value) {
  return static_cast<int>(value);
}

}  // namespace

std::shared_ptr<BorderPanel> BorderPanel::create(const Config& config) {
  return make<BorderPanel>(config);
}

BorderPanel::~BorderPanel() = default;

void BorderPanel::configure(const Config& config) {
  Panel::configure(config);
  leftBorder_ = TileVBorder::create();
  rightBorder_ = TileVBorder::create();
  topBorder_ = TileHBorder::create();
  bottomBorder_ = TileHBorder::create();
  tlCornerBitmap_ = cornerPicture(kTopLeftSkin);
  blCornerBitmap_ = cornerPicture(kBottomLeftSkin);
  brCornerBitmap_ = cornerPicture(kBottomRightSkin);
  trCornerBitmap_ = cornerPicture(kTopRightSkin);
  // Later children are drawn on top, so the corners, last in this list, cover the ends of the
  // strips.
  for (const DisplayObjectPtr& piece : std::initializer_list<DisplayObjectPtr>{
           leftBorder_, rightBorder_, topBorder_, bottomBorder_, tlCornerBitmap_, blCornerBitmap_,
           brCornerBitmap_, trCornerBitmap_})
    graphic()->addChild(piece);
  // These two positions don't depend on the size, so they are set once here; setSize places the
  // right and bottom strips.
  leftBorder_->setPosition(kStripInset, kCornerSpan);
  topBorder_->setPosition(kCornerSpan, kStripInset);
}

void BorderPanel::setSize(int w, int h) {
  setHeight(h);
  setWidth(w);
  const Insets& m = margin();
  const Insets& p = padding();
  // fw and fh are the frame's size without the margin. The pieces are placed from the graphic's
  // origin and leave the margin out; the region and cover offsets below add it.
  double fw = w - m.left - m.right;
  double fh = h - m.top - m.bottom;
  leftBorder_->setLength(fh - 2 * kCornerSpan);
  rightBorder_->setLength(fh - 2 * kCornerSpan);
  topBorder_->setLength(fw - 2 * kCornerSpan);
  bottomBorder_->setLength(fw - 2 * kCornerSpan);
  // Mirrors the left strip: with fw at 200 this strip starts at 200 - 7 - 12 = 181 and ends 7
  // units before the edge.
  rightBorder_->setPosition(fw - kStripInset - TileBorder::kThickness, kCornerSpan);
  bottomBorder_->setPosition(kCornerSpan, fh - kStripInset - TileBorder::kThickness);
  tlCornerBitmap_->setPosition(0, 0);
  blCornerBitmap_->setPosition(0, fh - blCornerBitmap_->height());
  brCornerBitmap_->setPosition(fw - brCornerBitmap_->width(), fh - brCornerBitmap_->height());
  trCornerBitmap_->setPosition(fw - trCornerBitmap_->width(), 0);
  // With w = 200, side margins of 5 and side paddings of 10, fw is 190, regionX_ is 35 and
  // regionWidth_ is 190 - 40 - 20 = 130. The cover ignores the padding: it starts at 17 and is 166
  // wide.
  regionX_ = whole(20 + m.left + p.left);
  regionY_ = whole(18 + m.top + p.top);
  regionWidth_ = whole(fw - 40 - p.right - p.left);
  regionHeight_ = whole(fh - 36 - p.top - p.bottom);
  coverX_ = whole(12 + m.left);
  coverY_ = whole(12 + m.top);
  coverWidth_ = whole(fw - 24);
  coverHeight_ = whole(fh - 24);
}

}  // namespace qv
