/*
 * Walks the skins of the toolkit's controls, windows and popups and checks that the parts their
 * classes look up by path are there. Each class supplies its own skin name and part list, so the
 * test follows the code without a second copy of the paths.
 */
#include <gtest/gtest.h>

#include "ui/UiTestFixture.h"
#include "ui/audio/AudioSettings.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/boxes/UpdateWindow.h"
#include "ui/button/TabbedWindowTab.h"
#include "ui/button/WindowButton.h"
#include "ui/button/WindowButtonSmall.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/content/HeaderPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/AreaField.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/LabelField.h"
#include "ui/controls/ProgressField.h"
#include "ui/controls/SliderField.h"
#include "ui/controls/TypeField.h"
#include "ui/paging/PageButton.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/SmallPopup.h"
#include "ui/popups/ToolTip.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/skin/SkinPartsWalk.h"
#include "ui/windows/QuestionWindow.h"
#include "ui/windows/TextForm.h"

namespace qv {
namespace {

using ToolkitSkinPartsTest = test::UiTest;
using test::skinned;

TEST_F(ToolkitSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  // A class listed here must have both kSkin and kParts. Its parts are looked up on frame 1, the
  // default that skinned() leaves in place.
  const test::Skinned classes[] = {
      skinned<PageButton>(),        skinned<AudioSettings>(),    skinned<ToolTip>(),
      skinned<SmallPopup>(),        skinned<InfoPopup>(),        skinned<HeaderPanel>(),
      skinned<WindowHeader>(),      skinned<TypeField>(),        skinned<AreaField>(),
      skinned<ComboField>(),        skinned<ProgressField>(),    skinned<CheckField>(),
      skinned<IncrementField>(),    skinned<LabelField>(),       skinned<SliderField>(),
      skinned<ProgressWindow>(),    skinned<AlertWindow>(),      skinned<ResizeableAlertWindow>(),
      skinned<UpdateWindow>(),      skinned<PromptWindow>(),     skinned<WindowButton>(),
      skinned<WindowButtonSmall>(), skinned<WindowHugeButton>(), skinned<TabbedWindowTab>(),
      skinned<TextForm>(),          skinned<QuestionWindow>(),   skinned<ComboFieldOption>(),
  };
  // An unknown skin name comes back as an empty sprite, so it shows up as missing parts. A missing
  // part does not end the walk, so one run reports the gaps of the other skins too.
  test::expectEveryPartInItsSkin(classes);
}

}  // namespace
}  // namespace qv
