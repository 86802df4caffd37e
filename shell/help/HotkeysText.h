#pragma once

#include <string>
#include <vector>

#include "ui/panel/Panel.h"

namespace qv {

class TextField;

// The battle table's hot keys, one line each beside the keys that do it (desktop builds).
class HotkeysText : public Panel {
 public:
  struct Line {
    const char* keys;  // as printed on the keys; empty for a blank line
    const char* labelKey;
  };
  static const std::vector<Line>& lines();

  static std::shared_ptr<HotkeysText> create(const Config& config = {});

  std::string labels() const;

  void doSize() override;
  void render() override;

 protected:
  HotkeysText() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<TextField> header_;
  std::shared_ptr<TextField> keys_;
  std::shared_ptr<TextField> labels_;
};

}  // namespace qv
