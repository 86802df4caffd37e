#pragma once

#include <string>

namespace qv {

// Rating and updating the app. The plain variant can only send the player to rate the game.
class PromotionProvider {
 public:
  struct Config {
    bool supportsRating = true;
    bool supportsUpdate = false;
    std::string rateUrl = "https://social.quarvyn.example/quarvyn";
    std::string updateUrl;
  };

  PromotionProvider() : PromotionProvider(Config{}) {}
  explicit PromotionProvider(Config config) : config_(std::move(config)) {}
  virtual ~PromotionProvider() = default;

  bool supportsRating() const { return config_.supportsRating; }
  bool supportsUpdate() const { return config_.supportsUpdate; }
  const std::string& rateUrl() const { return config_.rateUrl; }
  const std::string& updateUrl() const { return config_.updateUrl; }

  // The platform code, so that texts can name the right store.
  std::string promotionPlatformCode() const;
  // Opens the rating page, when rating is supported.
  void takeMe() const;
  // Opens the update page, when updating is supported.
  void updateMe() const;

 private:
  static void open(const std::string& url);

  Config config_;
};

}  // namespace qv
