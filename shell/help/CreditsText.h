#pragma once

#include <cstddef>
#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class Sprite;
class TextField;

// The credits laid out as a centred block of two columns of headed groups: odd groups at the
// left, even ones at the right, each pair in a row as tall as the taller one. The tree comes from
// the server, so it is laid out to a bounded depth and number of lines; what lies beyond is skipped.
class CreditsText : public Panel {
 public:
  static constexpr double WIDTH = 360;
  static constexpr double kColumnWidth = WIDTH / 2;
  static constexpr double kGap = 20;
  static constexpr int kMaxDepth = 16;
  static constexpr std::size_t kMaxLines = 2000;

  struct Config : Panel::Config {
    Json credits;
  };

  static std::shared_ptr<CreditsText> create(const Config& config);

  // The height of the laid-out block and the number of text lines in it.
  double blockHeight() const { return blockHeight_; }
  std::size_t lines() const { return lines_; }
  const std::shared_ptr<Sprite>& block() const { return block_; }

  void doSize() override;
  void render() override;

 protected:
  CreditsText() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  struct Column {
    std::shared_ptr<Sprite> sprite;
    double height = 0;
  };
  Column column(const Json& node, int depth);
  std::shared_ptr<TextField> line(const std::string& text, bool heading, bool gold);

  std::shared_ptr<Sprite> block_;
  double blockHeight_ = 0;
  std::size_t lines_ = 0;
};

}  // namespace qv
