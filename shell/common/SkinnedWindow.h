#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

// A shell window (Base is Window or ModalWindow) on a drawn skin: its named parts and its button
// bindings, which go with the window.
template <class Base>
class SkinnedWindow : public Base {
 public:
  template <class T = DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return SkinParts::find<T>(this->visual(), path);
  }

 protected:
  // The config with the named skin as its visual, unless it gives one.
  template <class Config>
  static Config onSkin(Config config, const std::string& skin) {
    if (!config.visual) config.visual = UiSkins::instantiate(skin);
    return config;
  }
  // On the skin, in the stacking band given.
  static typename Base::Config onSkin(const std::string& skin, int zOrder = 0) {
    typename Base::Config config;
    config.zOrder = zOrder;
    return onSkin(config, skin);
  }
  void teardown() override {
    bindings_.clear();
    Base::teardown();
  }
  template <class Self>
  void bindClick(const std::string& path, void (Self::*handler)()) {
    std::weak_ptr<Self> weak = this->template selfAs<Self>();
    bindings_.push_back(SkinParts::onClick(this->visual(), path, [weak, handler] {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
    }));
  }
  void keep(Subscription subscription) { bindings_.push_back(std::move(subscription)); }

 private:
  std::vector<Subscription> bindings_;
};

}  // namespace qv
