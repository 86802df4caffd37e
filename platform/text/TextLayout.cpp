/*
 * Turns styled runs into a pango layout and answers geometry questions about it. The constructor
 * builds shown_, the string pango sees, which differs from source_ when a password is masked or
 * composed text is inserted, and measures it once. Callers deal in source offsets: toShown()
 * converts them on the way into pango, toSource() on the way out. Pango works in units of
 * 1/PANGO_SCALE pixel, so lengths are scaled in both directions.
 */
#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

namespace qv {

namespace {
// The caller owns the returned description and must free it. The size is absolute, so it means
// pixels rather than points, and is held between 1 and 512.
PangoFontDescription* describe(const TextFormat& format, bool embedded) {
  PangoFontDescription* description = pango_font_description_new();
  std::string family = FontLibrary::instance().familyFor(format.font.value_or("Verdana"), embedded);
  pango_font_description_set_family(description, family.c_str());
  pango_font_description_set_absolute_size(description,
                                           std::clamp(format.size.value_or(12), 1.0, 512.0) * PANGO_SCALE);
  pango_font_description_set_weight(description,
                                    format.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   format.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

// A new attribute covers the whole text, so its byte range in shown_ is narrowed before insertion.
// The list takes ownership of the attribute, which must not be freed afterwards.
void insertAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = unsigned(begin);
  attribute->end_index = unsigned(end);
  pango_attr_list_insert(list, attribute);
}

void addRunAttributes(PangoAttrList* list, const TextFormat& format, bool embedded, std::size_t begin,
                      std::size_t end) {
  PangoFontDescription* description = describe(format, embedded);
  insertAttribute(list, pango_attr_font_desc_new(description), begin, end);
  // The attribute holds its own copy of the description.
  pango_font_description_free(description);
  std::uint32_t color = format.color.value_or(0);
  // Widens 8 bits to pango's 16 across the full range: 0xFF becomes 0xFFFF and 0x80 becomes
  // 0x8080.
  auto channel = [](std::uint32_t c) { return guint16(c * 257); };
  insertAttribute(list,
                  pango_attr_foreground_new(channel((color >> 16) & 0xFF), channel((color >> 8) & 0xFF),
                                            channel(color & 0xFF)),
                  begin, end);
  if (format.underline.value_or(false))
    insertAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
  if (double spacing = format.letterSpacing.value_or(0); spacing != 0)
    insertAttribute(list,
                    pango_attr_letter_spacing_new(int(std::clamp(spacing, -100.0, 100.0) * PANGO_SCALE)),
                    begin, end);
}
}  // namespace

TextLayout::TextLayout(const StyledText& text, const Params& params)
    : source_(text.plain()), password_(params.password) {
  layout_ = pango_layout_new(FontLibrary::instance().context());
  PangoAttrList* attributes = pango_attr_list_new();
  if (password_) {
    // One single-byte '*' stands for each code point, so a byte offset in shown_ equals a
    // character index in source_. Run formats and the composition play no part in this branch.
    shown_.assign(utf8::codePointCount(source_), '*');
    if (!source_.empty()) addRunAttributes(attributes, params.base, params.embedFonts, 0, shown_.size());
  } else {
    std::size_t at = 0;
    std::size_t insertAt = std::min(params.compositionAt, source_.size());
    for (const auto& run : text.runs()) {
      std::size_t runEnd = at + run.text.size();
      std::string piece = run.text;
      std::size_t shift = 0;
      // The first run that contains or ends at the insertion point takes the composed text, and
      // with it the run's format. The length check stops a following run that starts at the same
      // offset from inserting it again.
      if (!params.composition.empty() && insertAt >= at && insertAt <= runEnd && compositionLength_ == 0) {
        piece.insert(insertAt - at, params.composition);
        // Nothing has been inserted ahead of this point, so the value serves as both a source and
        // a shown offset.
        compositionAt_ = shown_.size() + (insertAt - at);
        compositionLength_ = params.composition.size();
        shift = params.composition.size();
      }
      addRunAttributes(attributes, run.format, params.embedFonts, shown_.size(),
                       shown_.size() + run.text.size() + shift);
      shown_ += piece;
      at = runEnd;
    }
    // No run took the composition, as happens when the text has no runs, so it gets the base
    // format.
    if (!params.composition.empty() && compositionLength_ == 0) {
      compositionAt_ = shown_.size();
      compositionLength_ = params.composition.size();
      shown_ += params.composition;
      addRunAttributes(attributes, params.base, params.embedFonts, compositionAt_, shown_.size());
    }
    if (compositionLength_)
      insertAttribute(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), compositionAt_,
                      compositionAt_ + compositionLength_);
  }
  // The base font gives empty text its line height, since no run attributes exist then.
  PangoFontDescription* base = describe(params.base, params.embedFonts);
  pango_layout_set_font_description(layout_, base);
  pango_font_description_free(base);
  pango_layout_set_text(layout_, shown_.data(), int(shown_.size()));
  pango_layout_set_attributes(layout_, attributes);
  // The layout keeps its own reference to the list.
  pango_attr_list_unref(attributes);
  if (params.wrapWidth >= 0) {
    // Pango treats a width of -1 as no wrapping, which is what remains when this block is skipped.
    // Words too long for the width are broken between characters.
    pango_layout_set_width(layout_, int(std::max(1.0, params.wrapWidth) * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  // Alignment and leading are read from the base format alone and apply to the whole layout,
  // whatever the individual runs say.
  TextAlign align = params.base.align.value_or(TextAlign::Left);
  pango_layout_set_alignment(layout_, align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                      : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_LEFT);
  pango_layout_set_justify(layout_, align == TextAlign::Justify);
  if (double leading = params.base.leading.value_or(0); leading != 0)
    pango_layout_set_spacing(layout_, int(std::clamp(leading, -100.0, 100.0) * PANGO_SCALE));
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  width_ = shown_.empty() ? 0 : double(logical.width) / PANGO_SCALE;
  height_ = double(logical.height) / PANGO_SCALE;
}

TextLayout::~TextLayout() {
  if (layout_) g_object_unref(layout_);
}

int TextLayout::lineCount() const {
  return pango_layout_get_line_count(layout_);
}

void TextLayout::paint(cairo_t* cr, double x, double y) const {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

// An offset at the insertion point maps to after the composed text. With "xy" composed at 2 in
// "abcd", shown_ is "abxycd" and source offset 2 becomes 4.
std::size_t TextLayout::toShown(std::size_t offset) const {
  offset = std::min(offset, source_.size());
  if (password_) return utf8::codePointIndex(source_, offset);
  if (compositionLength_ && offset >= compositionAt_) return offset + compositionLength_;
  return offset;
}

// Reverses toShown(), folding offsets inside the composed text onto its insertion point: in
// "abxycd", shown 3 gives 2 and shown 5 gives 3.
std::size_t TextLayout::toSource(std::size_t offset) const {
  if (password_) return utf8::byteOffset(source_, offset);
  if (compositionLength_ && offset >= compositionAt_)
    return offset < compositionAt_ + compositionLength_ ? compositionAt_ : offset - compositionLength_;
  return std::min(offset, source_.size());
}

std::size_t TextLayout::offsetAt(double x, double y) const {
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(layout_, int(x * PANGO_SCALE), int(y * PANGO_SCALE), &index, &trailing);
  std::size_t shown = std::size_t(std::max(0, index));
  // Pango reports the start of the character hit, plus how many characters to step over when the
  // point is in its trailing part. A hit on the right half of a two-byte character at 3 gives 5.
  for (int i = 0; i < trailing; ++i) shown = utf8::next(shown_, shown);
  return toSource(shown);
}

Rect TextLayout::caretRect(std::size_t offset) const {
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_, int(toShown(offset)), &strong, nullptr);
  return {double(strong.x) / PANGO_SCALE, double(strong.y) / PANGO_SCALE, 1,
          double(strong.height) / PANGO_SCALE};
}

// Accepts the ends in either order and works line by line, clipping the selection to each line's
// byte range.
std::vector<Rect> TextLayout::selectionRects(std::size_t begin, std::size_t end) const {
  std::vector<Rect> rects;
  int from = int(toShown(std::min(begin, end))), to = int(toShown(std::max(begin, end)));
  if (from == to) return rects;
  PangoLayoutIter* iter = pango_layout_get_iter(layout_);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    int lineStart = line->start_index, lineEnd = line->start_index + line->length;
    int a = std::max(from, lineStart), b = std::min(to, lineEnd);
    // An empty line inside the selection has a == b but is still let through; other lines without
    // selected bytes are skipped. The continue still advances the iterator, because it jumps to
    // the loop condition.
    if (a >= b && !(from <= lineStart && to > lineEnd)) continue;
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    int* ranges = nullptr;
    int count = 0;
    // One line can yield several ranges, since a logical span may be split visually in
    // mixed-direction text. They come as start and end pairs in an array that must be released
    // with g_free.
    pango_layout_line_get_x_ranges(line, a, b, &ranges, &count);
    for (int i = 0; i < count; ++i)
      rects.push_back({double(ranges[2 * i]) / PANGO_SCALE, double(logical.y) / PANGO_SCALE,
                       double(ranges[2 * i + 1] - ranges[2 * i]) / PANGO_SCALE,
                       double(logical.height) / PANGO_SCALE});
    g_free(ranges);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return rects;
}

}  // namespace qv
