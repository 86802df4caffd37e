#pragma once

namespace qv {

// Libraries that keep allocations for the life of the process, not ours to free: fontconfig's
// caches (pango hands it our private font set) and the buffer of the session bus library, which
// the video layer starts when it probes for a display that does not answer. Every program that
// links either the fonts or the windows tells the leak checker so.
inline constexpr const char kLeakCheckerKeptCaches[] = "leak:libfontconfig.so\nleak:libdbus-1.so\n";

}  // namespace qv
