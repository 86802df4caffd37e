#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime/LiveList.h"

namespace qv {

class FlyText;
class ModalWindow;
class Overlay;
class SmallPopup;
class Window;

// The one owner of what is on screen: windows from their render to their destroy and texts in
// flight (held strongly, so a caller may drop what it opened), and the registries the toolkit
// keeps of them: the modal stack, the overlays and the popups, all in order of registration and
// held weakly. Each held entry remembers the section it was opened in; at a section change
// anything of an earlier section still open a frame later is reported as outliving its section.
class WindowStack {
 public:
  WindowStack();
  ~WindowStack();
  WindowStack(const WindowStack&) = delete;
  WindowStack& operator=(const WindowStack&) = delete;

  // The application's stack once installed, else the one of the process.
  static WindowStack& current();
  static void setCurrent(std::shared_ptr<WindowStack> stack);

  void hold(std::shared_ptr<Window> window);
  void release(const Window& window);
  void hold(std::shared_ptr<FlyText> text);
  void release(const FlyText& text);
  // The windows held, oldest first.
  std::vector<std::shared_ptr<Window>> windows() const;
  // The held windows of a kind that have not started closing, oldest first.
  template <class T>
  std::vector<std::shared_ptr<T>> openWindowsOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& held : windows_)
      if (auto window = std::dynamic_pointer_cast<T>(held.window); window && isOpen(*held.window))
        found.push_back(std::move(window));
    return found;
  }
  // The same with `joining` last while the stack does not hold it yet: a window lays itself out
  // among the others before its first render.
  template <class T>
  std::vector<std::shared_ptr<T>> openWindowsOf(const std::shared_ptr<T>& joining) const {
    auto found = openWindowsOf<T>();
    if (joining && isOpen(*joining) && std::find(found.begin(), found.end(), joining) == found.end())
      found.push_back(joining);
    return found;
  }
  std::size_t flyingCount() const { return flying_.size(); }

  LiveList<ModalWindow>& modalStack() { return modalStack_; }
  LiveList<Overlay>& overlays() { return overlays_; }
  std::map<const void*, std::weak_ptr<SmallPopup>>& popupsByTarget() { return popupsByTarget_; }
  std::map<std::string, LiveList<SmallPopup>>& siblingGroups() { return siblingGroups_; }

  // A section change to `next`: returns (and logs) the windows and texts of other sections still
  // open. The running client calls it a frame after each change.
  std::vector<std::string> reportOutlived(const std::string& next) const;

 private:
  template <class T>
  struct Held {
    std::shared_ptr<T> window;
    std::string section;
  };
  static bool isOpen(const Window& window);

  std::vector<Held<Window>> windows_;
  std::vector<Held<FlyText>> flying_;
  LiveList<ModalWindow> modalStack_;
  LiveList<Overlay> overlays_;
  std::map<const void*, std::weak_ptr<SmallPopup>> popupsByTarget_;
  std::map<std::string, LiveList<SmallPopup>> siblingGroups_;
};

}  // namespace qv
