#pragma once

#include <memory>
#include <string>

#include "ui/content/CatalogEntry.h"

namespace qv {

class TextField;

// A catalog entry of one record with one picture: its skin's heading and description beside the
// picture part, which is built once the picture is held and fades in. Leaving before the picture
// arrived withdraws its download.
class CatalogPictureEntry : public CatalogEntry {
 public:
  static constexpr double kPictureHeight = 100;
  static constexpr double kFadeSeconds = 0.5;

  std::shared_ptr<TextField> field(const std::string& part) const;
  const std::string& picture() const { return picture_; }

  // The texts as wide as the entry less their own x; the description right under the heading.
  void doSize() override;

 protected:
  CatalogPictureEntry() = default;
  // Fills the skin's texts and reserves the picture's width; members call it last in configure.
  void initTexts(const std::string& heading, const std::string& description, double imageWidth,
                 const std::string& picture);
  void teardown() override;
  bool imageAvailable() const override;
  void loadImage() override;
  void renderImage() override;
  // The picture part, laid out at the entry's left edge.
  virtual std::shared_ptr<Component> makePicture() = 0;
  // The bottom of the description, after doSize.
  double textBottom() const;

 private:
  std::string picture_;
};

}  // namespace qv
