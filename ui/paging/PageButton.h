#pragma once

#include "ui/button/Button.h"

namespace qv {

class TextField;

// A numbered, square button of the page strip: the number shows pageIndex + 1, a second, brighter
// number stands in for it while the pointer is over the button.
class PageButton : public Button {
 public:
  static constexpr const char* kSkin = "PageButton";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"pageNumber", "pageNumberHover"};

  struct Config : Button::Config {
    int pageIndex = 0;
  };

  static std::shared_ptr<PageButton> create(const Config& config);

  int pageIndex() const { return pageIndex_; }
  // Square: either side sets both.
  void setWidth(double value) override;
  void setHeight(double value) override;

 protected:
  PageButton() = default;
  void configure(const Config& config);
  void built() override;
  void rollOver() override;
  void rollOut() override;

 private:
  void showHover(bool hover);

  int pageIndex_ = 0;
  std::shared_ptr<TextField> number_;
  std::shared_ptr<TextField> numberHover_;
};

}  // namespace qv
