#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/panel/Panel.h"

namespace qv {

class HeaderPanel;
class Store;
class TextField;

// One tab of the lobby's tabbed pages: a header strip, the body under it, an optional footer
// row at the bottom, and a line that says why the body stays empty when its store fails.
class NewsTab : public Panel {
 public:
  static constexpr double kHeaderHeight = 34;
  static constexpr double kGap = 8;
  static constexpr double kFooterHeight = 44;

  struct Config : Panel::Config {
    std::string header;  // the strip's text
    std::shared_ptr<Component> body;
    std::shared_ptr<Component> footer;
    std::shared_ptr<Store> store;  // whose failure the status line tells
    std::string emptyText;         // shown when the store delivers no rows
  };

  static std::shared_ptr<NewsTab> create(const Config& config);

  std::string status() const;
  const std::shared_ptr<Component>& body() const { return body_; }

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  NewsTab() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void setStatus(const std::string& text);

  std::shared_ptr<HeaderPanel> header_;
  std::shared_ptr<Component> body_;
  std::shared_ptr<Component> footer_;
  std::shared_ptr<TextField> status_;
  std::string emptyText_;
  std::vector<Subscription> storeWatch_;
};

}  // namespace qv
