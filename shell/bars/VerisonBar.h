#pragma once

#include "shell/common/ShellBar.h"

namespace qv {

// The content version label ("v" and the version), on the bottom edge.
class VerisonBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "VerisonBar";
  static std::shared_ptr<VerisonBar> create();

 protected:
  VerisonBar() = default;
  void built() override;
};

}  // namespace qv
