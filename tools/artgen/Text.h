#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;

namespace qv::artgen {

enum class Face { Serif, Sans, Numbers };
enum class Align { Left, Center, Right };

struct TextStyle {
  Face face = Face::Serif;
  bool bold = true;
  double size = 24;  // pixels
  Color fill = palette::goldLight;
  Color outline = palette::ink.withAlpha(0.85);
  double outlineWidth = 3;
  bool shadow = true;
  Align align = Align::Center;
  int maxLines = 2;
};

// Text drawn with the bundled fonts only: a private fontconfig set of the project's font files,
// so the pictures do not change with the fonts a machine happens to have. One per thread.
class Text {
 public:
  Text();
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Draws the text inside the box, vertically centred, shrinking it until it fits.
  void draw(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y, double w,
            double h) const;

  // "acid_explosion" -> "Acid Explosion"
  static std::string titleFromName(const std::string& name);

 private:
  PangoFontMap* fontMap_;
  PangoContext* context_;
};

}  // namespace qv::artgen
