/*
 * Looks up skin parts by path and fills, shows or hides them; a part the skin lacks is passed over
 * silently.
 */
#include "play/campaign/SkinFill.h"

#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/SkinParts.h"

namespace qv {

void SkinFill::text(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                    const std::string& text, ClipUtil::TextOptions options) {
  auto field = SkinParts::find<TextField>(root, path);
  if (!field) return;
  ClipUtil::applyText(*field, text, options);
  field->setMouseEnabled(false);
}

void SkinFill::reward(const std::shared_ptr<DisplayObject>& root, const std::string& badge,
                      const std::string& field, int amount, const std::string& tip) {
  auto clip = SkinParts::findObject(root, badge);
  if (!clip) return;
  // Set in both directions, so filling the same skin again can bring back a badge hidden earlier.
  clip->setVisible(amount != 0);
  if (amount == 0) return;
  // The field is looked up inside its badge: "gold" and "receiveGold" make the path
  // "gold.receiveGold".
  text(root, badge + "." + field, std::to_string(amount));
  UiContext::current().addToolTip(clip, tip);
}

void SkinFill::setVisible(const std::shared_ptr<DisplayObject>& root, const std::string& path, bool visible) {
  if (auto part = SkinParts::findObject(root, path)) part->setVisible(visible);
}

}  // namespace qv
