#pragma once

namespace qv {

// A tool tip on one display object, as the tool-tip registry holds it. The tool tip reacts to
// the pointer on its target by itself; dispose takes it off for good.
class ToolTipView {
 public:
  virtual ~ToolTipView() = default;
  virtual void dispose() = 0;
};

}  // namespace qv
