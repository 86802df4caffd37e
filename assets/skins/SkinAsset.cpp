/*
 * Passes the stored skin name to the library, which builds the tree.
 */
#include "assets/skins/SkinAsset.h"

#include "platform/skin/SkinLibrary.h"

namespace qv {

std::shared_ptr<DisplayObject> SkinAsset::instantiate(const SkinLibrary& library) const {
  return library.instantiate(skin_);
}

}  // namespace qv
