#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/event/Subscription.h"

namespace qv {

// Tells the owner when the pointer enters (true) and leaves (false) the object, while the owner
// lives and is not destroyed: the hover looks of buttons drawn from a skin. The two listeners are
// added to the owner's subscriptions.
template <class Owner>
void watchHover(std::vector<Subscription>& into, DisplayObject& object, std::weak_ptr<Owner> owner,
                void (Owner::*hovered)(bool)) {
  for (const bool over : {true, false})
    into.push_back(object.on(over ? MouseEvent::kRollOver : MouseEvent::kRollOut, owner,
                             [hovered, over](Owner& self, MouseEvent&) { (self.*hovered)(over); }));
}

}  // namespace qv
