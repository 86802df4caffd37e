#pragma once

#include "core/router/AppHost.h"

namespace qv {

// The log-in service's view of the application object.
class AppManagerHost final : public AppHost {
 public:
  std::string platformCode() const override;
  std::string languageCode() const override;
  std::string productId() override;
  void setUserData(const Json& data) override;
  EventDispatcher& events() override;
};

}  // namespace qv
