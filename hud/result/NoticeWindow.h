#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class TextField;

// The base of the notices of what the server granted: a modal window on a drawn skin, centred,
// with one OK button ("ok") that plays the click sound and runs `onOk`, which closes the window. The
// back key does nothing. A notice may show a longer text in a light frame that scrolls, laid
// over the skin's `region`.
class NoticeWindow : public ModalWindow {
 public:
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  template <class T = DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const;

  void doSize() override;
  void render() override;
  // The window's own show stays in reach beside the field's below.
  using ModalWindow::show;

 protected:
  NoticeWindow() = default;
  void configure(const ModalWindow::Config& config, const std::string& skinName);
  void teardown() override;

  // What OK does after the click sound: closes the window.
  virtual void onOk();
  // The text of the field at the path, from the language key (bold when asked).
  void label(const std::string& path, const std::string& key, bool bold = false);
  // A literal text in the field at the path.
  void show(const std::string& path, const std::string& text, bool bold = false);
  // The scrolling text over `region`.
  void describe(const std::string& text);
  // Plays the sound once the window is first on screen.
  void soundAfterRender(std::string sound);

 private:
  void pressOk();

  std::shared_ptr<MovieClip> skin_;
  std::vector<Subscription> bindings_;
  std::string renderSound_;
};

}  // namespace qv

#include "ui/skin/SkinParts.h"

namespace qv {
template <class T>
std::shared_ptr<T> NoticeWindow::part(const std::string& path) const {
  return SkinParts::find<T>(skin_, path);
}
}  // namespace qv
