#pragma once

namespace qv {

// The shared libraries of the process as the leak checker sees them.
class LoadedLibraries {
 public:
  // Every library loaded now stays mapped until the process ends, even when closed: what a
  // driver keeps for the life of the process stays reachable through its globals instead of
  // showing as lost once it is unloaded.
  static void keepMappedUntilExit();
};

}  // namespace qv
