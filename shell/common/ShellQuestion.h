#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class AlertWindow;

// A confirmation a bar asks (leave the game, log out): asked again only once the open one has
// been answered, so the back key pressed twice does not stack two questions.
class ShellQuestion {
 public:
  // The text of the key (the fallback without a language), OK and Cancel; ok runs on OK.
  void ask(const std::string& key, const std::string& fallback, std::function<void()> ok);
  std::shared_ptr<AlertWindow> open() const;

 private:
  std::weak_ptr<AlertWindow> open_;
};

}  // namespace qv
