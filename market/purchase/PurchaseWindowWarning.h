#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class Hero;
class MovieClip;

// Not enough gold for a service: the message, and the way into the conversion of credits into the
// hero's gold for the sum still missing. Cancel calls back (with the caller's params when given).
class PurchaseWindowWarning : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::string message;
    int remain = 0;
    std::string serviceCode;
    std::shared_ptr<Hero> hero;
    std::function<void()> convertCallback;
    std::optional<Json> cancelParams;
    std::function<void(const std::optional<Json>& params)> cancel;
  };

  static constexpr const char* kSkin = "PurchaseWindowWarning";
  static constexpr const char* kParts[] = {"message", "getMore", "cancel"};

  static std::shared_ptr<PurchaseWindowWarning> create(const Config& config);

  void render() override;
  int remain() const { return remain_; }
  const std::string& serviceCode() const { return serviceCode_; }
  std::string message() const;
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }

 protected:
  PurchaseWindowWarning() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void getMore();
  void cancel();

  std::shared_ptr<MovieClip> skin_;
  int remain_ = 0;
  std::string serviceCode_;
  std::shared_ptr<Hero> hero_;
  std::function<void()> convert_;
  std::optional<Json> cancelParams_;
  std::function<void(const std::optional<Json>&)> cancel_;
  std::vector<Subscription> clicks_;
};

}  // namespace qv
