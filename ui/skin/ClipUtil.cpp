/*
 * Helpers for display objects and their text: colour tints, bitmap snapshots, teardown of display
 * trees and labels filled from the current language. The snapshot functions draw an object into a
 * new transparent bitmap, which the caller then has to dispose of, and return null or nullopt when
 * no bitmap can be made. The text functions take their string from the text source in UiContext
 * and use a fallback when that gives nothing. Label functions set the format before the text, and
 * shrinking to fit a box comes last because it measures the finished text.
 */
#include "ui/skin/ClipUtil.h"

#include <algorithm>
#include <cmath>

#include "core/util/StringUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {

// One byte of the colour as 0 to 255: for 0xFF8000, shift 16 gives 255, shift 8 gives 128 and
// shift 0 gives 0.
double channel(std::uint32_t rgb, int shift) {
  return (rgb >> shift) & 0xFF;
}

// Rounds up so that a partly covered pixel is kept, while the small deduction absorbs
// floating-point noise: 100.2 gives 101, but 100.0000000001 still gives 100.
int pixels(double length) {
  return static_cast<int>(std::ceil(length - 1e-9));
}

// From the object's origin to the far edges of its drawing (a drawing that starts right of or
// below the origin is not cut short).
double extentX(const DisplayObject& object) {
  return std::max(object.width(), object.localBounds().right());
}
double extentY(const DisplayObject& object) {
  return std::max(object.height(), object.localBounds().bottom());
}

}  // namespace

// Blends towards the colour: amount 0 changes nothing and 1 paints it flat, with alpha left alone.
// With 0xFF0000 at 0.5, a red of 100 becomes 50 + 127.5 = 177.5 and a green of 100 becomes 50.
ColorTransform ClipUtil::hexToColorTransform(std::uint32_t rgb, double amount) {
  ColorTransform transform;
  transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = 1 - amount;
  transform.redOffset = amount * channel(rgb, 16);
  transform.greenOffset = amount * channel(rgb, 8);
  transform.blueOffset = amount * channel(rgb, 0);
  return transform;
}

// Four rows of five, with only the diagonal set, so each channel is multiplied and nothing is
// added: black stays black. 0xFF8000 at 50 percent gives factors of 1, about 0.502, 0 and 0.5.
std::array<double, 20> ClipUtil::hexToMatrix(std::uint32_t rgb, double alphaPercent) {
  std::array<double, 20> matrix{};
  matrix[0] = channel(rgb, 16) / 255;
  matrix[6] = channel(rgb, 8) / 255;
  matrix[12] = channel(rgb, 0) / 255;
  matrix[18] = alphaPercent / 100;
  return matrix;
}

// The drawing is shifted so its bounds start at the bitmap's corner, and the result is measured
// from that corner, not from the object's origin: bounds starting at x = -10 with the first
// visible pixel at -7 give an x of 3. An object with nothing to draw into gives an empty
// rectangle.
Rect ClipUtil::getVisibleBounds(const DisplayObject& object) {
  Rect bounds = object.localBounds();
  auto bitmap = BitmapData::create(pixels(bounds.width), pixels(bounds.height), true, 0);
  if (!bitmap) return {};
  bitmap->draw(object, {.matrix = Matrix::translation(-bounds.x, -bounds.y)});
  Rect visible = bitmap->nonTransparentBounds();
  bitmap->dispose();
  return visible;
}

// Leaves pad clear on all sides of the origin-based extent: an object 30 wide with a pad of 4
// gives 38 pixels, drawn from 4. Parts that reach further left or above the origin than pad are
// cut off.
std::shared_ptr<BitmapData> ClipUtil::getBitmapDataSnapshotWithPadding(const DisplayObject& object,
                                                                       double pad) {
  auto bitmap =
      BitmapData::create(pixels(extentX(object) + 2 * pad), pixels(extentY(object) + 2 * pad), true, 0);
  if (bitmap) bitmap->draw(object, {.matrix = Matrix::translation(pad, pad)});
  return bitmap;
}

// Only the matrix's scale enters the bitmap's size; a translation in it moves the drawing inside
// that size and can push parts out.
std::shared_ptr<BitmapData> ClipUtil::getBitmapDataSnapshot(const DisplayObject& object,
                                                            const Matrix& matrix) {
  auto bitmap = BitmapData::create(pixels(extentX(object) * matrix.scaleX()),
                                   pixels(extentY(object) * matrix.scaleY()), true, 0);
  if (bitmap) bitmap->draw(object, {.matrix = matrix, .smoothing = true});
  return bitmap;
}

// The rectangle returned with the bitmap is its place within the full snapshot, so a caller can
// put a cropped picture back where it was. A fully transparent picture gives nullopt.
std::optional<ClipUtil::TrimmedSnapshot> ClipUtil::getBitmapDataSnapshotTrimmed(const DisplayObject& object,
                                                                                const Matrix& matrix) {
  auto full = getBitmapDataSnapshot(object, matrix);
  if (!full) return std::nullopt;
  Rect crop = full->nonTransparentBounds();
  if (crop.isEmpty()) {
    full->dispose();
    return std::nullopt;
  }
  // Cropping holds two copies at once; for a few rows and columns of margin (a window's fade, as
  // large as the screen) the picture is kept as drawn instead.
  if (crop.width * crop.height >= double(full->width()) * full->height() * (1 - kWorthTrimming))
    return TrimmedSnapshot{full, full->rect()};
  auto cropped = full->crop(crop);
  // Disposed of before the crop is checked, so a failed crop does not leave the full bitmap
  // behind.
  full->dispose();
  if (!cropped) return std::nullopt;
  return TrimmedSnapshot{cropped, crop};
}

// Runs from the last child down because each removal shifts the later indices. Bitmap data is
// disposed of even if another Bitmap shows it too, so shared data must not be in the tree.
void ClipUtil::deattachAll(DisplayObjectContainer& container) {
  for (int i = container.numChildren() - 1; i >= 0; --i) {
    auto child = container.getChildAt(i);
    if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(child)) {
      if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
    } else if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
      deattachAll(*inner);
    }
    container.removeChild(child);
  }
}

// A child with children of its own is stopped by the recursive call, which begins with the
// container itself; the last branch handles clips without children.
void ClipUtil::stopAll(DisplayObjectContainer& container) {
  if (auto* clip = dynamic_cast<MovieClip*>(&container)) clip->stop();
  for (int i = 0; i < container.numChildren(); ++i) {
    auto child = container.getChildAt(i);
    auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
    if (inner && inner->numChildren() > 0)
      stopAll(*inner);
    else if (auto clip = std::dynamic_pointer_cast<MovieClip>(child))
      clip->stop();
  }
}

void ClipUtil::disposeDisplayObject(DisplayObject& object) {
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
    // Clips are stopped first, since after deattachAll the children can no longer be reached from
    // here. The object itself stays in its parent.
    stopAll(*container);
    deattachAll(*container);
  } else if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) {
    if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
  }
}

// Dividing by 2.0 keeps the half unit of an odd box: width 101 and an object 50 wide give x =
// 25.5. The box is taken to start at 0, 0 of the object's parent.
void ClipUtil::centerIntoBox(DisplayObject& object, int width, int height) {
  object.setX(width / 2.0 - object.width() / 2);
  object.setY(height / 2.0 - object.height() / 2);
}

// Text.

namespace {

bool usesDeviceFonts() {
  const UiContext& context = UiContext::current();
  return context.textSource() && !context.languageEmbedsFonts();
}

}  // namespace

std::string ClipUtil::languageText(const std::string& key, const Json& selector,
                                   const std::vector<Json>& chunks) {
  auto source = UiContext::current().textSource();
  if (!source || key.empty()) return {};
  std::string text = source->text(key, selector);
  // Without chunks the text skips sprintf, so a literal percent sign in it is left as it is.
  return chunks.empty() ? text : StringUtil::sprintf(text, chunks);
}

// The fallback is returned as given; the chunks are not filled into it.
std::string ClipUtil::languageTextOr(const std::string& key, const std::string& fallback,
                                     const Json& selector, const std::vector<Json>& chunks) {
  std::string text = languageText(key, selector, chunks);
  return text.empty() ? fallback : text;
}

// Turns auto-size on to measure the text's height, then off again to fix that height plus one font
// size: 20 measured at size 14 gives 34. The field is left with auto-size off, and with embedded
// fonts or no text source it is not touched.
TextField& ClipUtil::fixTextSize(TextField& field) {
  if (!usesDeviceFonts()) return field;
  field.setAutoSize(TextField::AutoSize::Left);
  double measured = field.height();
  field.setAutoSize(TextField::AutoSize::None);
  field.setHeight(measured + field.defaultTextFormat().resolved().size.value_or(0));
  return field;
}

// Only ever shrinks a single-format line, so a shorter text set later does not get its larger size
// back. Without room, an auto-sizing field is skipped, because its width follows the text.
TextField& ClipUtil::fitToBox(TextField& field, std::optional<double> room) {
  if (field.wordWrap() || field.isHtml()) return field;
  if (!room && field.autoSize() != TextField::AutoSize::None) return field;
  // The field's gutter of 2 on each side stays clear.
  const double space = room.value_or(field.width()) - 4;
  const double needed = field.textWidth();
  if (needed <= space || space <= 0) return field;
  // The size the text is drawn at: the field's own, else its first character's.
  const double size =
      field.defaultTextFormat().size.value_or(field.textFormatAt(0).resolved().size.value_or(0));
  if (size <= kSmallestFitSize) return field;
  TextFormat smaller;
  // A field 104 wide has 100 clear; text needing 125 at size 20 gets floor(20 * 100 / 125) = 16.
  // At the lower limit the text may still be too wide.
  smaller.size = std::max(kSmallestFitSize, std::floor(size * space / needed));
  field.setDefaultTextFormat(field.defaultTextFormat().overriddenBy(smaller));
  // A default format applies to text set after it, so the same text is set again to be drawn at
  // the new size.
  field.setText(std::string(field.text()));
  return field;
}

// The empty key makes the language lookup return nothing, so the text arrives as the fallback.
void ClipUtil::applyText(TextField& field, const std::string& text, TextOptions options) {
  options.text = text;
  applyTextLabel(field, {}, options);
}

// Flags work one way: a false bold, multiline or wordWrap leaves the field's setting as it is. If
// both auto-size options are set, the centred one wins because it is applied later. Without
// options only the text changes.
void ClipUtil::applyTextLabel(TextField& field, const std::string& key,
                              const std::optional<TextOptions>& options) {
  if (options) {
    TextFormat format;
    if (!options->font.empty()) format.font = options->font;
    if (options->bold) format.bold = true;
    if (options->size) format.size = options->size;
    if (options->letterSpacing) format.letterSpacing = options->letterSpacing;
    if (options->center) format.align = TextAlign::Center;
    if (options->autoSize) field.setAutoSize(TextField::AutoSize::Left);
    if (options->autoSizeCenter) field.setAutoSize(TextField::AutoSize::Center);
    if (options->color) field.setTextColor(*options->color);
    if (options->multiline) field.setMultiline(true);
    if (options->wordWrap) field.setWordWrap(true);
    field.setDefaultTextFormat(field.defaultTextFormat().overriddenBy(format));
    const UiContext& context = UiContext::current();
    // With no text source there is no language to ask, and embedding is the default; an explicit
    // option overrides either answer.
    bool embed = context.textSource() ? context.languageEmbedsFonts() : true;
    field.setEmbedFonts(options->embedFonts.value_or(embed));
  }
  const std::string fallback = options ? options->text : std::string();
  field.setText(options ? languageTextOr(key, fallback, options->pos, options->chunks)
                        : languageTextOr(key, fallback));
}

void ClipUtil::applyButtonLabel(SimpleButton& button, const std::string& key,
                                const ButtonLabelOptions& options) {
  TextFormat format;
  if (options.bold) format.bold = true;
  const UiContext& context = UiContext::current();
  bool embed = options.embedFonts || (context.textSource() && context.languageEmbedsFonts());
  std::string text = languageTextOr(key, options.text);
  // Each state has its own label, expected as the child at index 1, so all three are changed
  // alike; a state without a text field there is skipped.
  for (const auto& state : {button.upState(), button.downState(), button.overState()}) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
    auto label = container ? std::dynamic_pointer_cast<TextField>(container->getChildAt(1)) : nullptr;
    if (!label) continue;
    label->setEmbedFonts(embed);
    label->setDefaultTextFormat(label->defaultTextFormat().overriddenBy(format));
    label->setText(text);
    // Has to follow setText, as it measures the width of the text now in the label.
    fitToBox(*label);
  }
}

}  // namespace qv
