#pragma once

namespace qv {

struct ManagerRegistry;

// Installs the assets layer's factories in the application's manager registry: the image library
// is the embedded one (the packaged pictures without download, the rest from the content host).
// The entry point calls it once before the application object starts.
class AssetsRegistration {
 public:
  AssetsRegistration() = delete;
  static void install(ManagerRegistry& registry);
  // The same into AppManager::managers().
  static void install();
};

}  // namespace qv
