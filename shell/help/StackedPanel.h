#pragma once

#include <memory>
#include <vector>

#include "ui/panel/Panel.h"

namespace qv {

// A panel that stacks its pieces top to bottom, a fixed gap apart, each as wide as the panel; its
// height follows them. The help's long texts are built of it.
class StackedPanel : public Panel {
 public:
  static constexpr double kGap = 10;

  static std::shared_ptr<StackedPanel> create(const Config& config = {});

  void add(const std::shared_ptr<Component>& piece) { pieces_.push_back(piece); }
  const std::vector<std::shared_ptr<Component>>& pieces() const { return pieces_; }

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  StackedPanel() = default;
  void teardown() override;

 private:
  void stack();
  std::vector<std::shared_ptr<Component>> pieces_;
};

}  // namespace qv
