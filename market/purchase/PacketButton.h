#pragma once

#include <functional>
#include <memory>
#include <string>

#include "market/provider/CreditPacket.h"
#include "platform/event/Subscription.h"

namespace qv {

class MovieClip;

// One packet's button in the credits window: frame 1 while converting, 2 in credits mode; its
// price label, promotion, the gold its credits buy (conversion with a known rate) and, in the
// starter pack's look, its heading. A one-time packet turns itself off once clicked.
class PacketButton {
 public:
  static constexpr const char* kSkin = "CreditPacketButton";
  static constexpr const char* kStarterSkin = "StarterPackButton";
  static constexpr double kWidth = 210;
  static constexpr double kHeight = 56;
  static constexpr double kSpentAlpha = 0.3;

  PacketButton(CreditPacket packet, bool starterLook, bool conversion,
               std::function<void(PacketButton&)> click);
  ~PacketButton();

  const CreditPacket& packet() const { return packet_; }
  bool starterLook() const { return starterLook_; }
  const std::shared_ptr<MovieClip>& clip() const { return clip_; }
  bool spent() const { return spent_; }

  void showPrice(const std::string& before, const std::string& amount, const std::string& after);
  // ratio: credits per gold; not above 0 hides the gold line.
  void showGold(double ratio);
  std::string text(const std::string& part) const;
  void press();

 private:
  CreditPacket packet_;
  bool starterLook_ = false;
  bool conversion_ = false;
  bool spent_ = false;
  std::shared_ptr<MovieClip> clip_;
  std::function<void(PacketButton&)> click_;
  Subscription pressed_;
};

}  // namespace qv
