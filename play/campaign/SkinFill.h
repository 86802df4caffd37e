#pragma once

#include <memory>
#include <string>

#include "ui/skin/ClipUtil.h"

namespace qv {

class DisplayObject;

// Fills the named parts of the campaign screens' skins: texts that take no pointer, and the
// reward badges that hide at 0.
class SkinFill {
 public:
  SkinFill() = delete;
  // The text in the field at the path, when there is one.
  static void text(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                   const std::string& text, ClipUtil::TextOptions options = {});
  // The amount in the badge's field, the badge's tool tip; no badge at 0.
  static void reward(const std::shared_ptr<DisplayObject>& root, const std::string& badge,
                     const std::string& field, int amount, const std::string& tip);
  static void setVisible(const std::shared_ptr<DisplayObject>& root, const std::string& path, bool visible);
};

}  // namespace qv
