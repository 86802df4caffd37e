#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/content/LoadingPanel.h"

namespace qv {

// A help tab that loads its data from the server when first laid out, with the busy mark
// meanwhile: the remote calls run together, and once all have answered the content is built from
// their rows and shown scrolling; a failed call stops the busy mark.
class HelpTabLoader : public LoadingPanel {
 public:
  using Build = std::function<std::shared_ptr<Component>(const std::vector<Json>& rows)>;
  struct Config : LoadingPanel::Config {
    std::vector<std::string> procedures;
    Build build;
  };

  static std::shared_ptr<HelpTabLoader> create(const Config& config);
  // The card help: the demo cards and the card classes.
  static std::shared_ptr<HelpTabLoader> cards();
  // The hero help: the demo heroes and the hero stats.
  static std::shared_ptr<HelpTabLoader> hero();

  void start() override;

 protected:
  HelpTabLoader() = default;
  void configure(const Config& config);

 private:
  void arrived();

  std::vector<std::string> procedures_;
  Build build_;
  std::vector<Json> rows_;
  std::size_t waiting_ = 0;
  bool failed_ = false;
};

}  // namespace qv
