/*
 * Opens a two-answer question window and remembers it only weakly; a new question is ignored while
 * that window is still open.
 */
#include "shell/common/ShellQuestion.h"

#include "ui/skin/ClipUtil.h"
#include "ui/windows/QuestionWindow.h"

namespace qv {

namespace {
std::string textOf(ShellQuestion::Text text) {
  // An empty key skips the language lookup. The key is dereferenced, so it must not be null.
  if (!*text.key) return text.fallback;
  return ClipUtil::languageTextOr(text.key, text.fallback);
}

Callback run(std::function<void()> fn) {
  return Callback([fn = std::move(fn)] {
    if (fn) fn();
  });
}
}  // namespace

std::shared_ptr<QuestionWindow> ShellQuestion::open() const {
  // A window that others still hold but that is closed or destroyed counts as none, so the next
  // question can open.
  auto window = open_.lock();
  return window && !window->destroyed() && !window->closed() ? window : nullptr;
}

void ShellQuestion::ask(Text message, Answer first, Answer second, Text header) {
  if (open()) return;
  QuestionWindow::Config config;
  config.header = textOf(header);
  config.message = textOf(message);
  config.answers = {textOf(first.label), textOf(second.label)};
  config.callbacks = {{"answer1", {run(std::move(first.run))}}, {"answer2", {run(std::move(second.run))}}};
  auto window = QuestionWindow::create(config);
  window->doLayout();
  open_ = window;
}

}  // namespace qv
