#pragma once

#include <memory>

#include "ui/content/LoadingPanel.h"

namespace qv {

// The cards tab: loads the demo cards and the card classes when first laid out, with the busy
// mark meanwhile, then shows the card help scrolling; a failed call stops the busy mark.
class CardHelp : public LoadingPanel {
 public:
  static std::shared_ptr<CardHelp> create(const Config& config = {});

  void start() override;

 protected:
  CardHelp() = default;

 private:
  void arrived();

  Json cardsList_ = Json::array();
  Json classesList_ = Json::array();
  int waiting_ = 0;
  bool failed_ = false;
};

}  // namespace qv
