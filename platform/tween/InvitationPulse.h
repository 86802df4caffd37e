#pragma once

namespace qv::InvitationPulse {

// A pulse that invites a move (the deck to draw from, the slots to fill, the proceed button)
// runs a few cycles and then holds lit: an endless one keeps an idle table drawing for ever.
// Repeats of a yoyo tween: seven cycles, so it ends on its lit value.
constexpr int kRepeats = 6;

}  // namespace qv::InvitationPulse
