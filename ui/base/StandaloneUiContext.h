#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/base/UiContext.h"

namespace qv {

// A UiContext that holds its own values: the stand-in before the application object exists, and
// the context tests set up. The device profile answers the device tests only; the stage is set
// apart, so a test can pick any stage for any device.
class StandaloneUiContext : public UiContext {
 public:
  StandaloneUiContext();
  ~StandaloneUiContext() override;

  double stageWidth() const override { return stageWidth_; }
  double stageHeight() const override { return stageHeight_; }
  double scaleCoef() const override { return scaleCoef_; }
  std::shared_ptr<DisplayObjectContainer> uiLayer() const override { return uiLayer_; }
  const DeviceProfile& device() const override { return device_; }
  bool allowUIAnimations() const override { return allowUIAnimations_; }
  EventDispatcher& appEvents() override { return appEvents_; }
  void playClickSound() override;
  void addToolTip(const std::shared_ptr<DisplayObject>& target, const std::string& key) override;
  std::shared_ptr<const TextSource> textSource() const override;
  bool languageEmbedsFonts() const override { return embedsFonts_; }

  DeviceProfile& mutableDevice() { return device_; }
  // A stage of width × height units at the given scale (device pixels = units × scale).
  void setStage(double width, double height, double scale = 1);
  void setUiLayer(std::shared_ptr<DisplayObjectContainer> layer) { uiLayer_ = std::move(layer); }
  void setAllowUIAnimations(bool allow) { allowUIAnimations_ = allow; }
  // Without a source of its own, TextSource::current() is used.
  void setTextSource(std::shared_ptr<const TextSource> source) { textSource_ = std::move(source); }
  void setLanguageEmbedsFonts(bool embeds) { embedsFonts_ = embeds; }
  void setClickSound(std::function<void()> fn) { clickSound_ = std::move(fn); }

  int clickSounds() const { return clickSounds_; }
  const std::vector<std::pair<std::weak_ptr<DisplayObject>, std::string>>& toolTips() const {
    return toolTips_;
  }

 private:
  DeviceProfile device_;
  double stageWidth_ = 1024;
  double stageHeight_ = 600;
  double scaleCoef_ = 1;
  std::shared_ptr<DisplayObjectContainer> uiLayer_;
  bool allowUIAnimations_ = true;
  EventDispatcher appEvents_;
  std::shared_ptr<const TextSource> textSource_;
  bool embedsFonts_ = true;
  std::function<void()> clickSound_;
  int clickSounds_ = 0;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, std::string>> toolTips_;
};

}  // namespace qv
