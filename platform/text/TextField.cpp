/*
 * Displays styled text in a box and, for input fields, handles caret, typing, clipboard and focus.
 * Changes to the text or to its layout settings end in layoutChanged, which drops the cached
 * layout, refits an auto-sized box, scrolls the caret into view and asks for a repaint; layout()
 * builds the layout again when next needed. Painting and pointer handling convert between the
 * field's units and the layout's through layoutOrigin. Indices exchanged with callers count code
 * points, while content_ and editor_ work in bytes, so they are converted at that border.
 */
#include "platform/text/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/render/ContextSource.h"
#include "platform/render/PixelOps.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace qv {

namespace {
constexpr double kMaxBox = 16384;
constexpr std::string_view kEventScheme = "event:";

void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        alpha);
}

// Non-finite sizes become 0 first, because std::clamp would let NaN through.
double boxSize(double value) {
  return std::isfinite(value) ? std::clamp(value, 0.0, kMaxBox) : 0;
}
}  // namespace

std::shared_ptr<TextField> TextField::create() {
  return std::shared_ptr<TextField>(new TextField());
}

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(const std::string& text) {
  // The limit counts bytes and may cut a character in two, so sanitizing comes after it.
  content_ = StyledText(utf8::sanitize(std::string_view(text).substr(0, kMaxTextBytes)), defaultFormat_);
  // Without stored HTML, htmlText escapes the plain text instead.
  html_.reset();
  editor_.placeCaret(content_, content_.plain().size());
  contentChanged();
}

void TextField::appendText(const std::string& text) {
  std::string clean = utf8::sanitize(text);
  // Text that would pass the limit is refused whole, whereas setText cuts it.
  if (clean.empty() || content_.plain().size() + clean.size() > kMaxTextBytes) return;
  // Appended text continues in the last run's format, which formatAt returns for an offset at the
  // end.
  TextFormat format = content_.empty() ? defaultFormat_ : content_.formatAt(content_.plain().size());
  content_.append(clean, format);
  if (html_) *html_ += HtmlText::escape(clean);
  contentChanged();
}

std::string TextField::htmlText() const {
  return html_ ? *html_ : HtmlText::escape(content_.plain());
}

void TextField::setHtmlText(const std::string& html) {
  content_ = HtmlText::parse(html, defaultFormat_);
  // Keeps the source as given, cut to the length parse reads, so htmlText can return the markup
  // and not just the text.
  html_ = html.substr(0, HtmlText::kMaxLength);
  editor_.placeCaret(content_, content_.plain().size());
  contentChanged();
}

std::size_t TextField::length() const {
  return utf8::codePointCount(content_.plain());
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
  // Text already in the field keeps its format; only later text takes the new default.
  defaultFormat_ = defaultFormat_.overriddenBy(format).resolved();
  if (content_.empty()) layoutChanged();  // the empty line takes the new height
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  const std::string& plain = content_.plain();
  std::size_t from = utf8::byteOffset(plain, std::size_t(std::max(0, begin)));
  // A negative end means the end of the text.
  std::size_t to = end < 0 ? plain.size() : utf8::byteOffset(plain, std::size_t(end));
  content_.applyFormat(format, from, to);
  contentChanged();
}

TextFormat TextField::textFormatAt(int index) const {
  if (content_.empty()) return defaultFormat_;
  return content_.formatAt(utf8::byteOffset(content_.plain(), std::size_t(std::max(0, index))));
}

void TextField::setTextColor(std::uint32_t rgb) {
  TextFormat color{.color = rgb & 0xFFFFFF};
  defaultFormat_ = defaultFormat_.overriddenBy(color);
  content_.applyFormat(color, 0, content_.plain().size());
  contentChanged();
}

double TextField::width() const {
  return boundsThrough(localMatrix()).width;
}
double TextField::height() const {
  return boundsThrough(localMatrix()).height;
}

void TextField::setWidth(double width) {
  // The box is stored unscaled: a width of 200 at scaleX 2 gives a box of 100. With a scale of 0
  // the width is taken as it is, which avoids dividing by zero.
  double box = boxSize(scaleX() != 0 ? width / std::abs(scaleX()) : width);
  if (box == boxWidth_) return;
  boxWidth_ = box;
  layoutChanged();
}

void TextField::setHeight(double height) {
  double box = boxSize(scaleY() != 0 ? height / std::abs(scaleY()) : height);
  if (box == boxHeight_) return;
  boxHeight_ = box;
  // The layout takes no height, so unlike in setWidth it stays valid and a repaint is enough.
  invalidate(Dirty::kContent);
}

void TextField::setAutoSize(AutoSize mode) {
  autoSize_ = mode;
  applyAutoSize();
}

void TextField::setMultiline(bool on) {
  multiline_ = on;
  layoutChanged();
}

void TextField::setWordWrap(bool on) {
  wordWrap_ = on;
  layoutChanged();
}

void TextField::setEmbedFonts(bool on) {
  embedFonts_ = on;
  layoutChanged();
}

void TextField::setBackground(bool on) {
  background_ = on;
  invalidate(Dirty::kContent);
}

void TextField::setBackgroundColor(std::uint32_t rgb) {
  backgroundColor_ = rgb & 0xFFFFFF;
  invalidate(Dirty::kContent);
}

void TextField::setBorder(bool on) {
  border_ = on;
  invalidate(Dirty::kContent);
}

void TextField::setBorderColor(std::uint32_t rgb) {
  borderColor_ = rgb & 0xFFFFFF;
  invalidate(Dirty::kContent);
}

void TextField::setType(Type type) {
  type_ = type;
  invalidate(Dirty::kContent);
}

void TextField::setDisplayAsPassword(bool on) {
  password_ = on;
  layoutChanged();
}

const TextLayout& TextField::layout() const {
  if (!layout_) {
    // Whatever is passed here is fixed in the cached layout, so code that changes one of these
    // values has to reset layout_. The wrap width is the box less both gutters, or -1 when
    // wordWrap_ is off.
    TextLayout::Params params{.base = defaultFormat_,
                              .wrapWidth = wordWrap_ ? std::max(0.0, boxWidth_ - 2 * kGutter) : -1,
                              .embedFonts = embedFonts_,
                              .password = password_,
                              .composition = composition_,
                              .compositionAt = editor_.caret()};
    layout_ = std::make_unique<TextLayout>(content_, params);
  }
  return *layout_;
}

double TextField::textWidth() const {
  return layout().width();
}
double TextField::textHeight() const {
  return layout().height();
}
int TextField::numLines() const {
  return layout().lineCount();
}

void TextField::contentChanged() {
  // New content may be shorter than the old, which would leave the editor's offsets past its end.
  // Otherwise caret and selection stay where they were, as after appendText.
  if (editor_.caret() > content_.plain().size() || editor_.anchor() > content_.plain().size())
    editor_.placeCaret(content_, content_.plain().size());
  layoutChanged();
}

void TextField::layoutChanged() {
  // The order matters: applyAutoSize measures a fresh layout, and keepCaretInView needs the box
  // that results from it.
  layout_.reset();
  applyAutoSize();
  keepCaretInView();
  invalidate(Dirty::kContent);
}

void TextField::applyAutoSize() {
  if (autoSize_ == AutoSize::None) return;
  double newHeight = boxSize(textHeight() + 2 * kGutter);
  // With word wrap the width stays as set and only the height follows the text.
  if (!wordWrap_) {
    double newWidth = boxSize(textWidth() + 2 * kGutter);
    // The growth is scaled because x is measured outside the field. When the box grows from 100 to
    // 120 at scale 1, Center moves x left by 10 and Right by 20, so the centre or the right edge
    // stays in place.
    double grow = (newWidth - boxWidth_) * std::abs(scaleX());
    boxWidth_ = newWidth;
    layout_.reset();  // alignment within the new width
    if (autoSize_ == AutoSize::Center) setX(x() - grow / 2);
    if (autoSize_ == AutoSize::Right) setX(x() - grow);
  }
  boxHeight_ = newHeight;
  invalidate(Dirty::kContent);
}

// Where the layout's top-left corner sits in the field's units.
Point TextField::layoutOrigin() const {
  double x = kGutter - scrollX_;
  if (!wordWrap_) {
    // Unwrapped text aligns within the box here; pango aligns lines among themselves.
    double room = boxWidth_ - 2 * kGutter - layout().width();
    TextAlign align = defaultFormat_.align.value_or(TextAlign::Left);
    // The first character's alignment decides for the whole block; the default format serves when
    // there is no text.
    if (!content_.empty()) align = content_.formatAt(0).align.value_or(align);
    // Spare room of 40 moves centred text by 20 and right-aligned text by 40. Text wider than the
    // box is not shifted, so scrollX_ alone decides which part shows.
    if (room > 0 && align == TextAlign::Center) x += room / 2;
    if (room > 0 && align == TextAlign::Right) x += room;
  }
  return {x, kGutter - scrollY_};
}

void TextField::keepCaretInView() {
  // Fields that take no input show their text from the top left.
  if (type_ != Type::Input) {
    scrollX_ = scrollY_ = 0;
    return;
  }
  double innerWidth = boxWidth_ - 2 * kGutter, innerHeight = boxHeight_ - 2 * kGutter;
  Rect caret = layout().caretRect(editor_.caret());
  if (!wordWrap_) {
    // Scrolls just far enough: with an inner width of 100 and the caret at 130, scrollX_ becomes
    // 30; a caret then moved to 10 brings it back to 10. The clamp removes scrolling left over
    // when the text gets shorter, and its extra 1 matches the width of the painted caret.
    if (caret.x - scrollX_ > innerWidth) scrollX_ = caret.x - innerWidth;
    if (caret.x - scrollX_ < 0) scrollX_ = caret.x;
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, layout().width() - innerWidth + 1));
  }
  if (caret.bottom() - scrollY_ > innerHeight) scrollY_ = caret.bottom() - innerHeight;
  // Checked after the bottom edge, so when the caret is taller than the box its top is what shows.
  if (caret.y - scrollY_ < 0) scrollY_ = caret.y;
  scrollY_ = std::max(0.0, scrollY_);
}

void TextField::paintContent(cairo_t* cr, const PaintOptions& options) const {
  if (boxWidth_ <= 0 || boxHeight_ <= 0) return;
  cairo_save(cr);
  // As a mask the field counts as its whole box, not as the shapes of its letters.
  if (options.asMask) {
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  const ColorTransform& color = options.colorTransform;
  bool grouped = !color.isIdentity();
  // With a colour transform, everything is first painted into a group, so the transform applies
  // once to the finished picture and not to each overlapping layer.
  if (grouped) cairo_push_group(cr);
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  cairo_clip(cr);
  if (background_) {
    setRgb(cr, backgroundColor_, 1);
    cairo_paint(cr);
  }
  Point origin = layoutOrigin();
  const TextLayout& laidOut = layout();
  // Painted before the text, so that the letters lie on top of the highlight.
  if (focused_ && type_ == Type::Input) {
    setRgb(cr, 0x3399FF, 0.35);
    for (const Rect& r : laidOut.selectionRects(editor_.selectionBegin(), editor_.selectionEnd())) {
      cairo_rectangle(cr, origin.x + r.x, origin.y + r.y, r.width, r.height);
      cairo_fill(cr);
    }
  }
  laidOut.paint(cr, origin.x, origin.y);
  // A selection replaces the caret, so only one of the two is painted.
  if (focused_ && type_ == Type::Input && !editor_.hasSelection()) {
    Rect caret = laidOut.caretRect(editor_.caret());
    setRgb(cr, textColor(), 1);
    cairo_rectangle(cr, std::round(origin.x + caret.x), origin.y + caret.y, 1, caret.height);
    cairo_fill(cr);
  }
  if (border_) {
    cairo_reset_clip(cr);
    setRgb(cr, borderColor_, 1);
    cairo_set_line_width(cr, 1);
    // The line is 1 wide and centred on its path, so the path is inset by half: for a box 100 wide
    // it runs from 0.5 to 99.5 and the line covers 0 to 100.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
    cairo_stroke(cr);
  }
  if (grouped) {
    cairo_pop_group_to_source(cr);
    // A pure alpha change needs no access to the pixels.
    if (color.onlyAlpha()) {
      cairo_paint_with_alpha(cr, color.alphaMultiplier);
    } else {
      // Colour offsets need the pixels: recolour the painted group.
      cairo_surface_t* surface = nullptr;
      cairo_pattern_t* group = ContextSource::current(cr);
      if (group && cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
        PixelOps::applyColorTransform(image, color);
        // Unmapping hands the changed pixels back to the surface, so it must come before the paint
        // that uses them.
        cairo_surface_unmap_image(surface, image);
        cairo_paint(cr);
      }
    }
  }
  cairo_restore(cr);
}

Cursor TextField::cursor() const {
  return type_ == Type::Input ? Cursor::Text : Cursor::Arrow;
}

std::size_t TextField::indexAt(Point local) const {
  Point origin = layoutOrigin();
  std::size_t offset = layout().offsetAt(local.x - origin.x, local.y - origin.y);
  return utf8::codePointIndex(content_.plain(), offset);
}

std::string TextField::linkAt(Point local) const {
  Point origin = layoutOrigin();
  double x = local.x - origin.x, y = local.y - origin.y;
  // Points outside the text block have no link; offsetAt is asked only for points within it.
  if (x < 0 || y < 0 || x > layout().width() || y > layout().height()) return {};
  return content_.linkAt(layout().offsetAt(x, y));
}

std::optional<Point> TextField::linkPoint(std::string_view href) const {
  std::size_t offset = 0;
  for (const TextRun& run : content_.runs()) {
    if (run.link == href && !run.text.empty()) {
      // Aims at the middle of the link's first character, between the caret positions before and
      // after it: 10 and 18 give 14. If the second position is on another line, their middle would
      // mean nothing, so a point just right of the first is used.
      const Rect first = layout().caretRect(offset);
      const Rect after = layout().caretRect(offset + utf8::next(run.text, 0));
      const double x = after.y == first.y ? (first.x + after.x) / 2 : first.x + 1;
      const Point origin = layoutOrigin();
      return Point{origin.x + x, origin.y + first.y + first.height / 2};
    }
    offset += run.text.size();
  }
  return std::nullopt;
}

std::size_t TextField::caretIndex() const {
  return utf8::codePointIndex(content_.plain(), editor_.caret());
}
std::size_t TextField::selectionBeginIndex() const {
  return utf8::codePointIndex(content_.plain(), editor_.selectionBegin());
}
std::size_t TextField::selectionEndIndex() const {
  return utf8::codePointIndex(content_.plain(), editor_.selectionEnd());
}

void TextField::setSelection(std::size_t begin, std::size_t end) {
  const std::string& plain = content_.plain();
  // begin becomes the anchor and end the caret, so a begin greater than end selects backwards.
  editor_.select(content_, utf8::byteOffset(plain, begin), utf8::byteOffset(plain, end));
  keepCaretInView();
  invalidate(Dirty::kContent);
}

void TextField::onPointerPress(Point local) {
  if (type_ != Type::Input && !selectable_) return;
  Point origin = layoutOrigin();
  editor_.placeCaret(content_, layout().offsetAt(local.x - origin.x, local.y - origin.y));
  keepCaretInView();
  invalidate(Dirty::kContent);
}

void TextField::onPointerDrag(Point local) {
  if (type_ != Type::Input && !selectable_) return;
  Point origin = layoutOrigin();
  // The anchor stays where the press put it and only the caret follows the pointer.
  editor_.select(content_, editor_.anchor(), layout().offsetAt(local.x - origin.x, local.y - origin.y));
  keepCaretInView();
  invalidate(Dirty::kContent);
}

void TextField::onPointerClick(Point local) {
  std::string link = linkAt(local);
  // Only links with the event scheme do something here: "event:open" sends a link event with the
  // text "open".
  if (link.size() < kEventScheme.size() || link.compare(0, kEventScheme.size(), kEventScheme) != 0) return;
  TextEvent event(TextEvent::kLink, link.substr(kEventScheme.size()));
  dispatchEvent(event);
}

void TextField::userEdited() {
  // The stored markup no longer matches the edited text, so the escaped plain text takes its
  // place. The layout is refreshed before the event, so listeners read current measurements.
  // Setting text from code does not pass through here and sends no change event.
  if (html_) html_ = HtmlText::escape(content_.plain());
  layoutChanged();
  Event changed(DisplayEvents::kChange, true);
  dispatchEvent(changed);
}

// Copy, cut and paste with the stage's clipboard; a password is never copied.
bool TextField::clipboardKey(const KeyboardEvent& event) {
  // The result tells onKeyDown whether the key is used up.
  if (!event.ctrlKey()) return false;
  int key = event.keyCode();
  // The codes are counted from A by distance in the alphabet: C is kA + 2, V is kA + 21 and X is
  // kA + 23.
  bool copy = key == KeyCode::kA + ('c' - 'a'), cut = key == KeyCode::kA + ('x' - 'a'),
       paste = key == KeyCode::kA + ('v' - 'a');
  if (!copy && !cut && !paste) return false;
  auto stage = this->stage();
  if (!stage) return true;
  const auto& clipboard = stage->clipboard();
  // Copying also works in fields that take no input; there, cut only copies.
  if ((copy || cut) && editor_.hasSelection() && !password_ && clipboard.write) {
    clipboard.write(
        content_.plain().substr(editor_.selectionBegin(), editor_.selectionEnd() - editor_.selectionBegin()));
    if (cut && type_ == Type::Input) {
      // Inserting nothing deletes the selection.
      editor_.insert(content_, "", defaultFormat_, 0);
      userEdited();
    }
  }
  // Pasted text takes the same way as typed text, so the length limits and the removal of line
  // breaks apply to it too.
  if (paste && type_ == Type::Input && clipboard.read) onTextInput(clipboard.read());
  return true;
}

void TextField::onKeyDown(const KeyboardEvent& event) {
  // The clipboard comes first, so that text can be copied from a field that is not an input.
  if (clipboardKey(event) || type_ != Type::Input) return;
  auto outcome =
      editor_.key(content_, event.keyCode(), event.modifiers(), multiline_, defaultFormat_, maxChars_);
  if (outcome == TextEditor::Outcome::Changed) return userEdited();
  if (outcome == TextEditor::Outcome::Moved) {
    keepCaretInView();
    invalidate(Dirty::kContent);
  }
}

void TextField::onTextInput(const std::string& text) {
  if (type_ != Type::Input) return;
  std::string typed = text;
  if (!multiline_) std::erase(typed, '\n');
  // The committed text takes the place of the composition, which would otherwise be laid out
  // beside it.
  composition_.clear();
  if (content_.plain().size() + typed.size() > kMaxTextBytes) return;
  if (editor_.insert(content_, typed, defaultFormat_, maxChars_) == TextEditor::Outcome::Changed)
    userEdited();
}

void TextField::onComposition(const std::string& text, int) {
  if (type_ != Type::Input || text == composition_) return;
  // Unfinished input is kept out of content_: the layout shows it at the caret, and it becomes
  // text only through onTextInput.
  composition_ = utf8::sanitize(text);
  layoutChanged();
}

void TextField::onFocusChanged(bool focused) {
  focused_ = focused;
  // An unfinished composition is dropped with the focus, and the layout has to be rebuilt because
  // it contained it.
  if (!focused) composition_.clear();
  layoutChanged();
}

Rect TextField::textInputArea() const {
  Point origin = layoutOrigin();
  Rect caret = layout().caretRect(editor_.caret());
  // Starts at the caret as scrolled and aligned, in the field's units; the width does not fall
  // below 1 even when the caret lies beyond the box.
  return {origin.x + caret.x, origin.y + caret.y, std::max(1.0, boxWidth_ - caret.x), caret.height};
}

}  // namespace qv
