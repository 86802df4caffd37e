#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/callbacks/Callback.h"
#include "platform/value/Params.h"

namespace qv {

class BaseSection;

// A page of a section: its name, parameters and owning section, the leave check, and the close
// handshake (the page's windows close first, then the page is destroyed, then its callback runs).
class BasePage : public std::enable_shared_from_this<BasePage> {
 public:
  struct Config {
    std::weak_ptr<BaseSection> section;
    std::string name;
    Params params;
  };
  static constexpr const char* kClassPrefix = "quarvyn.section.page.";

  explicit BasePage(const Config& config);
  virtual ~BasePage() = default;
  BasePage(const BasePage&) = delete;
  BasePage& operator=(const BasePage&) = delete;

  virtual void close(Callback callback = {}, Args callbackParams = {});
  virtual void closeContent() { contentClosed(); }
  virtual void contentClosed();
  virtual bool executeBeforeExitPageCallback();
  virtual void displayPage() {}
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  const std::string& name() const { return name_; }
  const Params& params() const { return params_; }
  std::shared_ptr<BaseSection> section() const { return section_.lock(); }
  bool removeFromHistory() const { return removeFromHistory_; }
  std::function<bool()> beforeExitPageCallback;

 protected:
  // Set in a page's constructor: its history entry is dropped once it is shown.
  void setRemoveFromHistory(bool remove) { removeFromHistory_ = remove; }

 private:
  std::string name_;
  Params params_;
  std::weak_ptr<BaseSection> section_;
  bool removeFromHistory_ = false;
  Callback onClose_;
  Args onCloseParams_;
  bool destroyed_ = false;
};

}  // namespace qv
