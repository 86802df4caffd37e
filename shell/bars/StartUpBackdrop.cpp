#include "shell/bars/StartUpBackdrop.h"

#include "core/section/SectionManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/bars/PageBackground.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {
// Never destroyed: a picture still held when the program ends (the update window stopped the
// start) must not be torn down after the toolkit and the loop are gone.
std::shared_ptr<PageBackground>& held() {
  static auto* backdrop = new std::shared_ptr<PageBackground>();
  return *backdrop;
}

// Still standing on the UI layer of the running toolkit (not a leftover of an earlier one).
bool standing(const std::shared_ptr<PageBackground>& backdrop) {
  if (!backdrop || backdrop->destroyed() || !backdrop->visual()) return false;
  auto layer = UiContext::current().uiLayer();
  return layer && backdrop->visual()->parent() == layer;
}
}  // namespace

void StartUpBackdrop::show() {
  if (SectionManager::section() || standing(held())) return;
  held() = PageBackground::create();
  held()->doLayout();
}

std::shared_ptr<SectionBackground> StartUpBackdrop::takeOrCreate() {
  auto backdrop = std::exchange(held(), nullptr);
  if (standing(backdrop)) return backdrop;
  return PageBackground::create();
}

}  // namespace qv
