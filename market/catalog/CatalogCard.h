#pragma once

#include <memory>

#include "market/catalog/CatalogPictureEntry.h"
#include "platform/value/Json.h"

namespace qv {

class Card;

// One card of the catalog: its name and description beside its face, which opens the card's
// close-up when tapped.
class CatalogCard : public CatalogPictureEntry {
 public:
  static constexpr const char* kSkin = "CatalogCard";
  static constexpr const char* kParts[] = {"heading", "description"};
  static constexpr double kImageWidth = 68;

  struct Config : CatalogEntry::Config {
    Json card;
  };

  static std::shared_ptr<CatalogCard> create(const Config& config);
  ~CatalogCard() override;

  const std::shared_ptr<Card>& card() const { return card_; }
  void doSize() override;

 protected:
  CatalogCard() = default;
  void configure(const Config& config);
  void teardown() override;
  std::shared_ptr<Component> makePicture() override;

 private:
  std::shared_ptr<Card> card_;
};

}  // namespace qv
