#pragma once

namespace qv {

// Puts the assets layer in place before the start: the registry's image library is the embedded
// one (the packaged pictures without download, the rest from the content host), and the list-store
// filter that preloads pictures loads them through it.
class AssetsRegistration {
 public:
  AssetsRegistration() = delete;
  static void install();
};

}  // namespace qv
