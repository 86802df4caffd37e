#pragma once

namespace qv {

// The menu background a section hands on to the next one (the shell's page background).
class SectionBackground {
 public:
  virtual ~SectionBackground() = default;
  virtual bool rendered() const = 0;
  virtual void doLayout() = 0;
  virtual void fade() = 0;
  virtual void dispose() = 0;
};

}  // namespace qv
