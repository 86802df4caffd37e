#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/base/UiContext.h"

namespace qv {

// The toolkit's view of the application object: stage, scale, UI layer, settings and texts come
// from AppManager; the click sound and the tool-tip registry are hooks their managers fill.
class AppUiContext final : public UiContext {
 public:
  using ClickSound = std::function<void()>;
  using ToolTipRegistry = std::function<void(const std::shared_ptr<DisplayObject>&, const std::string&)>;

  double stageWidth() const override;
  double stageHeight() const override;
  double scaleCoef() const override;
  std::shared_ptr<DisplayObjectContainer> uiLayer() const override;
  const DeviceProfile& device() const override;
  bool allowUIAnimations() const override;
  EventDispatcher& appEvents() override;
  void playClickSound() override;
  void addToolTip(const std::shared_ptr<DisplayObject>& target, const std::string& key) override;
  std::shared_ptr<const TextSource> textSource() const override;
  bool languageEmbedsFonts() const override;

  void setClickSound(ClickSound sound) { clickSound_ = std::move(sound); }
  void setToolTipRegistry(ToolTipRegistry registry) { toolTips_ = std::move(registry); }

 private:
  ClickSound clickSound_;
  ToolTipRegistry toolTips_;
};

}  // namespace qv
