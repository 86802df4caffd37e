#pragma once

#include <cstddef>
#include <string>

#include "platform/display/Rect.h"
#include "platform/text/StyledText.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace qv {

// Styled text laid out by pango with the bundled fonts, in pixels from the layout's top-left.
// Offsets are bytes of the source text (a password layout shows one '*' per character).
class TextLayout {
 public:
  struct Params {
    TextFormat base;        // resolved; the empty text takes its line height
    double wrapWidth = -1;  // wrap at this width; negative: no wrapping
    bool embedFonts = false;
    bool password = false;
    std::string composition;  // text being composed, shown underlined at compositionAt
    std::size_t compositionAt = 0;
  };

  TextLayout(const StyledText& text, const Params& params);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  ~TextLayout();

  double width() const { return width_; }
  double height() const { return height_; }
  int lineCount() const;
  // Draws with the context's current source alpha left alone (colours come from the text).
  void paint(cairo_t* cr, double x, double y) const;
  // The source offset nearest a point.
  std::size_t offsetAt(double x, double y) const;
  // The caret before a source offset: x, top, and the line's height.
  Rect caretRect(std::size_t offset) const;
  // Rectangles covering source offsets [begin, end).
  std::vector<Rect> selectionRects(std::size_t begin, std::size_t end) const;

 private:
  std::size_t toShown(std::size_t sourceOffset) const;
  std::size_t toSource(std::size_t shownOffset) const;

  PangoLayout* layout_ = nullptr;
  std::string source_;
  std::string shown_;
  bool password_ = false;
  std::size_t compositionAt_ = 0, compositionLength_ = 0;
  double width_ = 0, height_ = 0;
};

}  // namespace qv
