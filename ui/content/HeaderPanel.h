#pragma once

#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class DisplayObject;
class TextField;

// The header bar of windows and pages: a bar with a title and a second text beside it, on the
// "HeaderPanel" skin (frame 2, the gradient variant, with gradient).
class HeaderPanel : public Panel {
 public:
  static constexpr const char* kSkin = "HeaderPanel";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"bgr", "description", "header"};

  struct Config : Panel::Config {
    bool gradient = false;
    std::string header;
    std::string description;
  };

  static std::shared_ptr<HeaderPanel> create(const Config& config);

  const std::string& header() const { return headerText_; }
  void setHeader(const std::string& text);
  const std::string& description() const { return descriptionText_; }
  void setDescription(const std::string& text);
  const std::shared_ptr<TextField>& headerField() const { return headerField_; }
  const std::shared_ptr<TextField>& descriptionField() const { return descriptionField_; }

  void doSize() override;
  void render() override;

 protected:
  HeaderPanel() = default;
  // The skin, then the configuration and the text fields.
  // On the class's own skin.
  void configure(const Config& config);
  virtual const char* ownSkin() const { return kSkin; }
  void teardown() override;
  // Where the title starts.
  virtual double titleX() const { return padding().left; }

  std::shared_ptr<DisplayObject> bar_;

 private:
  std::string headerText_;
  std::string descriptionText_;
  std::shared_ptr<TextField> headerField_;
  std::shared_ptr<TextField> descriptionField_;
};

}  // namespace qv
