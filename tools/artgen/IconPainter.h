#pragma once

#include <string>

#include "Canvas.h"

namespace qv::artgen {

// A round attribute or action icon of a card ("hp_icon", "lock_deck" ...), transparent around.
void paintCardIcon(Canvas& canvas, const std::string& name);
// An achievement medal with ribbons, transparent around.
void paintBadge(Canvas& canvas, const std::string& name);

}  // namespace qv::artgen
