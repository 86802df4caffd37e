/*
 * Walks a display tree depth first and returns layout faults as readable strings, so an empty list
 * means none was found. One walker finds the text fields and hands each to a callback with its
 * path, and the cut check builds its messages from that. The overlap check walks nothing and
 * compares rectangles the caller has gathered.
 */
#include "support/ScreenFit.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace qv::test {

void ScreenFit::visitTexts(const DisplayObject& object, const std::string& path,
                           const std::function<void(const TextField&, const std::string&)>& visit) {
  // A hidden or fully transparent object ends the walk here, so its whole subtree is skipped too.
  if (!object.visible() || object.alpha() <= 0) return;
  const std::string here = path + "/" + (object.name().empty() ? "?" : object.name());
  if (auto field = dynamic_cast<const TextField*>(&object)) visit(*field, here);
  if (auto container = dynamic_cast<const DisplayObjectContainer*>(&object))
    for (const auto& child : container->children()) visitTexts(*child, here, visit);
}

bool ScreenFit::cut(const TextField& field) {
  // Empty, input and wrapping fields are never reported, whatever their width.
  if (field.text().empty() || field.type() == TextField::Type::Input || field.wordWrap()) return false;
  constexpr double kGutters = 4;
  // In a box 100 wide, text up to 97 passes (100 - 4 + 1) and text of 98 is cut.
  return field.textWidth() > field.width() - kGutters + 1;
}

std::vector<std::string> ScreenFit::cutTexts(const DisplayObject& object) {
  std::vector<std::string> found;
  visitTexts(object, "", [&](const TextField& field, const std::string& where) {
    if (cut(field))
      found.push_back(where + ": \"" + field.text() + "\" is cut (box " + std::to_string(int(field.width())) +
                      ", text " + std::to_string(int(field.textWidth())) + ")");
  });
  return found;
}

std::vector<std::string> ScreenFit::overlapping(const std::vector<Named>& boxes) {
  std::vector<std::string> found;
  // The second index starts past the first, so a pair is reported once and no box is compared with
  // itself.
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const Rect overlap = boxes[a].second.intersection(boxes[b].second);
      if (overlap.width > 0.5 && overlap.height > 0.5)
        found.push_back(boxes[a].first + " overlaps " + boxes[b].first);
    }
  return found;
}

}  // namespace qv::test
