#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/boxes/TableTexts.h"
#include "ui/controls/ControlTest.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// Boxes on a stage with the English table, shown and closed at once unless a test turns the
// animations back on.
class BoxTest : public ControlTest {
 protected:
  BoxTest() {
    context().setAllowUIAnimations(false);
    context().setTextSource(TableTexts::english());
  }

  // The text a skinned button shows (its label sits at index 1 of the up state).
  static std::string labelOf(const std::shared_ptr<SimpleButton>& button) {
    auto state = button ? std::dynamic_pointer_cast<DisplayObjectContainer>(button->upState()) : nullptr;
    auto label = state ? std::dynamic_pointer_cast<TextField>(state->getChildAt(1)) : nullptr;
    return label ? label->text() : "<none>";
  }
  static bool shown(const std::shared_ptr<DisplayObject>& object) { return object && object->visible(); }
  // What the back key does: the newest modal window's goBack.
  static void backKey() {
    if (auto top = WindowManager::topModalWindow()) top->goBack();
  }
  // Named callbacks that write their names into the trace, and what "ok" and "cancel" were given
  // into args. "onOpen" is traced only when asked.
  static NamedCallbacks traced(Trace& trace, std::vector<Args>* args = nullptr, bool withOpen = false) {
    NamedCallbacks callbacks;
    for (const char* name : {"ok", "cancel", "onStartClose", "onClose", "timeout", "onOpen"}) {
      if (!withOpen && std::string(name) == "onOpen") continue;
      callbacks[name] = {Callback([&trace, args, name = std::string(name)](const Args& given) {
        trace.events.push_back(name);
        if (args && (name == "ok" || name == "cancel")) args->push_back(given);
      })};
    }
    return callbacks;
  }
};

}  // namespace qv::test
