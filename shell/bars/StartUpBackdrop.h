#pragma once

#include <memory>

namespace qv {

class SectionBackground;

// The menu picture behind the start-up's first windows (the server picker, the unreachable box,
// the update window), which open before any section stands; the first section takes it over, so
// the picture stays put when the login screen or the lobby arrives.
class StartUpBackdrop {
 public:
  // Shows the picture when no section stands and none is shown yet.
  static void show();
  // The picture shown before the first section, or a new one.
  static std::shared_ptr<SectionBackground> takeOrCreate();
};

}  // namespace qv
