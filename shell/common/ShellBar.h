#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "ui/skin/SkinParts.h"
#include "ui/visual/Widget.h"

namespace qv {

// A tool bar of the shell on a drawn skin, on the TOOL_BAR band unless told otherwise: its named
// parts, its button bindings (released with the bar) and the tips it queues at its buttons.
class ShellBar : public Widget {
 public:
  struct Config : Widget::Config {
    std::string skin;
  };

  template <class T = DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return SkinParts::find<T>(visual(), path);
  }

 protected:
  ShellBar() = default;
  void configure(const Config& config);
  void teardown() override;

  // Calls the member on each click of the part, while the bar lives.
  template <class Self>
  void bindClick(const std::string& path, void (Self::*handler)()) {
    std::weak_ptr<Self> weak = selfAs<Self>();
    clicks_.push_back(SkinParts::onClick(visual(), path, [weak, handler] {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
    }));
  }
  // The same without the click sound.
  template <class Self>
  void bindSilentClick(const std::string& path, void (Self::*handler)()) {
    std::weak_ptr<Self> weak = selfAs<Self>();
    auto target = part(path);
    if (!target) return;
    clicks_.push_back(target->on(MouseEvent::kClick, [weak, handler](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
    }));
  }
  void keep(Subscription subscription) { clicks_.push_back(std::move(subscription)); }
  // Queues a tip of the tip manager pointing at the part (none: no target).
  void tipAt(const std::string& code, const std::string& path = {}) const;
  // A tool tip (a language key) on the part.
  void toolTipAt(const std::string& path, const std::string& key) const;

 private:
  std::vector<Subscription> clicks_;
};

}  // namespace qv
