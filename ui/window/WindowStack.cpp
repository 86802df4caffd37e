/*
 * Keeps windows and flying texts alive through shared pointers, each stored with the name of the
 * section that was current when it was held, until release drops the entry. At a section change
 * reportOutlived compares those names with the section entered and logs what is left over. Callers
 * reach the stack through current(), which prefers an installed stack to the process-wide one.
 */
#include "ui/window/WindowStack.h"

#include <algorithm>

#include "core/section/SectionManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/log/Log.h"
#include "ui/effects/FlyText.h"
#include "ui/window/Window.h"

namespace qv {

namespace {
std::shared_ptr<WindowStack>& installed() {
  static std::shared_ptr<WindowStack> stack;
  return stack;
}
// Never freed, so windows still open when the process ends are not torn down during static
// destruction.
WindowStack& processStack() {
  static auto* stack = new WindowStack();
  return *stack;
}

std::string describe(const Window& window) {
  const auto& visual = window.visual();
  std::string name = visual && !visual->name().empty() ? "\"" + visual->name() + "\"" : "a window";
  return name + " (z " + std::to_string(window.zOrder()) + ")";
}
}  // namespace

WindowStack::WindowStack() = default;
WindowStack::~WindowStack() = default;

WindowStack& WindowStack::current() {
  if (auto& stack = installed()) return *stack;
  return processStack();
}

// Null uninstalls the present stack, and current() falls back to the process stack. Entries are
// not carried over from one to the other.
void WindowStack::setCurrent(std::shared_ptr<WindowStack> stack) {
  installed() = std::move(stack);
}

void WindowStack::hold(std::shared_ptr<Window> window) {
  if (window) windows_.push_back({std::move(window), SectionManager::sectionName()});
}

// Matches by address and drops every entry of the window. This may be the last owner, so a caller
// that goes on using the window needs its own shared pointer.
void WindowStack::release(const Window& window) {
  std::erase_if(windows_, [&](const Held<Window>& held) { return held.window.get() == &window; });
}

void WindowStack::hold(std::shared_ptr<FlyText> text) {
  if (text) flying_.push_back({std::move(text), SectionManager::sectionName()});
}

void WindowStack::release(const FlyText& text) {
  std::erase_if(flying_, [&](const Held<FlyText>& held) { return held.window.get() == &text; });
}

std::vector<std::shared_ptr<Window>> WindowStack::windows() const {
  std::vector<std::shared_ptr<Window>> all;
  for (const auto& held : windows_) all.push_back(held.window);
  return all;
}

bool WindowStack::isOpen(const Window& window) {
  return !window.destroyed() && !window.closed();
}

std::vector<std::string> WindowStack::reportOutlived(const std::string& next) const {
  std::vector<std::string> outlived;
  // What was opened before any section is the start-up's own.
  auto stale = [&](const std::string& section) { return !section.empty() && section != next; };
  // With next "b", a window held under "a" is reported, while one held under "b" or under an empty
  // name is not. A window that is already closing is passed over, as it may only be finishing its
  // fade-out.
  for (const auto& held : windows_)
    if (stale(held.section) && isOpen(*held.window))
      outlived.push_back(describe(*held.window) + " of section " + held.section);
  // Texts have no closing state to check, so being held is enough to be reported.
  for (const auto& held : flying_)
    if (stale(held.section))
      outlived.push_back("fly text \"" + held.window->text() + "\" of section " + held.section);
  for (const auto& entry : outlived) Log::warn("On screen after its section ended: " + entry);
  return outlived;
}

}  // namespace qv
