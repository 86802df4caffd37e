/*
 * Draws figures from skin data onto a Graphics, looking up colours, named fills and metrics in the
 * theme. drawFigure works out the figure's box, sets the stroke, begins the fill, traces the
 * outline and ends the fill. The box serves gradients that name none, so a shared fill adapts to
 * the figure it paints. The code reads fields without testing their types and therefore needs data
 * that has passed validation.
 */
#include "platform/skin/SkinPaint.h"

#include <algorithm>

#include "platform/skin/SkinPath.h"

namespace qv {

namespace {
// The list holds x, y, width and height, in that order.
Rect boxOf(const Json& list) {
  return {list[0].get<double>(), list[1].get<double>(), list[2].get<double>(), list[3].get<double>()};
}
}  // namespace

// Takes a palette name or "#rrggbb"; a colour that cannot be resolved becomes 0, which is black.
std::uint32_t SkinPaint::color(const Json& value) const {
  return theme_.color(value.get<std::string>()).value_or(0);
}

// Takes a number or the name of a metric; an unknown name gives 0, which outline draws as square
// corners.
double SkinPaint::radius(const Json& value) const {
  if (value.is_number()) return value.get<double>();
  return theme_.metric(value.get<std::string>()).value_or(0);
}

Rect SkinPaint::figureBounds(const Json& figure) {
  if (figure.contains("rect")) return boxOf(figure["rect"]);
  if (figure.contains("ellipse")) return boxOf(figure["ellipse"]);
  if (figure.contains("circle")) {
    double x = figure["circle"][0], y = figure["circle"][1], r = figure["circle"][2];
    // A circle [10, 20, 5] gives x 5, y 15, width 10 and height 10.
    return {x - r, y - r, 2 * r, 2 * r};
  }
  auto path = SkinPath::parse(figure["path"].get<std::string>());
  // The limits start inside out so that the first point replaces all four. A parsed path begins
  // with M, so there is at least one point.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const auto& command : path->commands) {
    // Counts the values that are coordinates. The control point of Q is included, so the box can
    // exceed the curve: "M 0 0 Q 5 10 10 0" gets height 10, though the curve reaches only 5.
    int count = command.op == 'Q' ? 4 : command.op == 'Z' ? 0 : 2;
    for (int i = 0; i + 1 < count; i += 2) {
      left = std::min(left, command.values[i]);
      right = std::max(right, command.values[i]);
      top = std::min(top, command.values[i + 1]);
      bottom = std::max(bottom, command.values[i + 1]);
    }
  }
  return {left, top, right - left, bottom - top};
}

Gradient SkinPaint::gradient(const Json& fill, const Rect& figureBox) const {
  Gradient gradient;
  gradient.type = fill["gradient"] == "radial" ? GradientType::Radial : GradientType::Linear;
  // A box in the fill wins over the figure's own, which lets several figures share one continuous
  // gradient.
  Rect box = fill.contains("box") ? boxOf(fill["box"]) : figureBox;
  gradient.matrix = Matrix::gradientBox(box.width, box.height, fill.value("angle", 0.0), box.x, box.y);
  gradient.focalPointRatio = fill.value("focal", 0.0);
  // The optional third entry of a stop defaults to 1 and goes second in the pushed value, so the
  // order differs from the data's.
  for (const Json& stop : fill["stops"])
    gradient.stops.push_back(
        {color(stop[0]), stop.size() > 2 ? stop[2].get<double>() : 1.0, stop[1].get<int>()});
  return gradient;
}

Fill SkinPaint::fill(const Json& value, const Rect& box) const {
  if (value.is_string()) {
    // Named fills are tried before colours. The same box is passed on, so a named gradient is
    // fitted to the current figure.
    if (const Json* named = theme_.fill(value.get<std::string>())) return fill(*named, box);
    return SolidFill{color(value), 1.0};
  }
  if (value.contains("gradient")) return gradient(value, box);
  return SolidFill{color(value["color"]), value.value("alpha", 1.0)};
}

// The line style is either set or cleared for each figure, so a figure does not depend on the
// stroke of the one before. The stroke and the fill must both be in place before outline issues
// its drawing commands.
void SkinPaint::drawFigure(Graphics& graphics, const Json& figure) const {
  Rect box = figureBounds(figure);
  if (figure.contains("stroke")) {
    const Json& stroke = figure["stroke"];
    LineStyle style;
    style.thickness = stroke["width"].get<double>();
    Fill paint = fill(stroke["fill"], box);
    if (auto* solid = std::get_if<SolidFill>(&paint)) {
      style.color = solid->color;
      style.alpha = solid->alpha;
    } else if (auto* gradient = std::get_if<Gradient>(&paint)) {
      style.gradient = *gradient;
    }
    graphics.lineStyle(style);
  } else {
    graphics.noLineStyle();
  }
  if (figure.contains("fill")) {
    Fill paint = fill(figure["fill"], box);
    if (auto* solid = std::get_if<SolidFill>(&paint))
      graphics.beginFill(solid->color, solid->alpha);
    else if (auto* gradient = std::get_if<Gradient>(&paint))
      graphics.beginGradientFill(*gradient);
  }
  outline(graphics, figure);
  if (figure.contains("fill")) graphics.endFill();
}

void SkinPaint::outline(Graphics& graphics, const Json& figure) const {
  if (figure.contains("rect")) {
    Rect r = boxOf(figure["rect"]);
    double corner = figure.contains("radius") ? radius(figure["radius"]) : 0;
    if (corner > 0)
      graphics.drawRoundRect(r.x, r.y, r.width, r.height, 2 * corner);
    else
      graphics.drawRect(r.x, r.y, r.width, r.height);
  } else if (figure.contains("ellipse")) {
    Rect r = boxOf(figure["ellipse"]);
    graphics.drawEllipse(r.x, r.y, r.width, r.height);
  } else if (figure.contains("circle")) {
    graphics.drawCircle(figure["circle"][0], figure["circle"][1], figure["circle"][2]);
  } else {
    // Remembers the point of the latest M, because Z is drawn as a line back to it: "M 2 3 L 10 3
    // L 10 9 Z" ends with lineTo(2, 3).
    double startX = 0, startY = 0;
    auto path = SkinPath::parse(figure["path"].get<std::string>());
    for (const auto& command : path->commands) {
      const double* v = command.values;
      switch (command.op) {
        case 'M':
          graphics.moveTo(v[0], v[1]);
          startX = v[0];
          startY = v[1];
          break;
        case 'L':
          graphics.lineTo(v[0], v[1]);
          break;
        case 'Q':
          graphics.curveTo(v[0], v[1], v[2], v[3]);
          break;
        case 'Z':
          graphics.lineTo(startX, startY);
          break;
      }
    }
  }
}

}  // namespace qv
