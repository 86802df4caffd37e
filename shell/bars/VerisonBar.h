#pragma once

#include "shell/common/ShellBar.h"

namespace qv {

// The content version label ("v" and the version), on the bottom edge.
class VerisonBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "VerisonBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"version_label"};
  static std::shared_ptr<VerisonBar> create();

 protected:
  VerisonBar() = default;
  void built() override;
};

}  // namespace qv
