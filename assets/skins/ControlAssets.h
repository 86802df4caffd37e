#pragma once

#include "assets/skins/SkinAsset.h"

namespace qv {

// The light skins of form controls and scroll bars placed on light (parchment) window backgrounds.
// Each carries the children and frames of the control's default skin.
struct ControlAssets {
  // One-line text field and text area (feedback form, registration window).
  static constexpr SkinAsset typeFieldLight{"TypeFieldLight"};
  // The chat window's input line.
  static constexpr SkinAsset typeFieldLightSimple{"TypeFieldLightSimple"};
  // The feedback form's drop-down field.
  static constexpr SkinAsset comboFieldLight{"ComboFieldLight"};
  // The registration window's terms check box.
  static constexpr SkinAsset checkFieldLight{"CheckFieldLight"};
  // Scroll bar of scrollable layouts and paged panels in light windows.
  static constexpr SkinAsset generalScrollerLight{"ScrollerVerticalLight"};
  // The kind of button the card info window's tab panel makes for each tab.
  static constexpr SkinAsset tabButtonLight{"TabButtonLight"};
};

}  // namespace qv
