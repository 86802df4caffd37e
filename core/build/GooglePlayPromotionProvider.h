#pragma once

#include "core/build/PromotionProvider.h"

namespace qv {

// The Android store variant: rating and updating both lead to the app's page in the store.
class GooglePlayPromotionProvider : public PromotionProvider {
 public:
  static constexpr const char* kStorePage =
      "https://store.quarvyn.example/apps/details?id=net.quarvyn.client";

  GooglePlayPromotionProvider() : GooglePlayPromotionProvider(kStorePage) {}
  explicit GooglePlayPromotionProvider(const std::string& storePage)
      : PromotionProvider(
            {.supportsRating = true, .supportsUpdate = true, .rateUrl = storePage, .updateUrl = storePage}) {}
};

}  // namespace qv
