#pragma once

#include <optional>

#include "ui/panel/Panel.h"

namespace qv {

class TweenGroup;

// A placeholder that shows a loading animation until its content is handed over (readyItem); a
// rendered panel then fades the content in over 0.5 s. A subclass starts loading in start and
// hands the content over, or calls stop when loading fails.
class LoadingPanel : public Panel {
 public:
  struct Config : Panel::Config {
    std::shared_ptr<Component> preloader;  // default: createPreloader
    std::optional<bool> autoStart;         // default true
  };

  static std::shared_ptr<LoadingPanel> create(const Config& config);
  ~LoadingPanel() override;

  bool preloading() const { return preloading_; }
  const std::shared_ptr<Component>& preloader() const { return preloader_; }

  virtual void start();
  void stop();
  void readyItem(const std::shared_ptr<Component>& component);
  void removeItem();
  void removeItemAndStart();

  void doSize() override;
  void render() override;

 protected:
  LoadingPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  virtual std::shared_ptr<Component> createPreloader();
  // Runs once the content has faded in.
  virtual void onShowComplete() {}

 private:
  std::shared_ptr<Component> preloader_;
  bool preloaderRendered_ = false;
  bool autoStart_ = true;
  bool preloading_ = false;
  std::shared_ptr<TweenGroup> tween_;
};

}  // namespace qv
