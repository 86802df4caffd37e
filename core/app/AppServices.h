#pragma once

namespace qv {

// The running client's process-wide services below the window: the application object with its
// managers, the section manager and the server link. They are reached through their class-wide
// lookups; this member of the client ends them, sections first, when it goes, so the client's
// member order alone fixes the order of the end.
class AppServices {
 public:
  AppServices() = default;
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;
  ~AppServices();
};

}  // namespace qv
