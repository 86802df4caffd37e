#pragma once

#include <memory>

#include "play/campaign/map/MapPin.h"

namespace qv {

class Campaign;

// The training camp: its click also starts a training battle that returns to the campaign page,
// with the map's campaign made the battle manager's when it holds none.
class TentPin : public MapPin {
 public:
  static constexpr const char* kSkin = "TentPin";
  struct TentConfig : Config {
    std::shared_ptr<Campaign> campaign;
  };
  explicit TentPin(const TentConfig& config);
  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  void destroy() override;

 protected:
  void clicked() override;

 private:
  std::shared_ptr<Campaign> campaign_;
};

}  // namespace qv
