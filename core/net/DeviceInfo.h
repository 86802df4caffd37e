#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// The device facts the client sends when a socket connects. The application fills the screen and
// platform fields from its device profile; the rest comes from the system.
struct DeviceInfo {
  std::string os;
  std::string screen = "0x0";  // width "x" height, in pixels
  double dpi = 0;
  std::string cpu;
  std::string manufacturer;
  std::string contentVersion;
  std::string platformCode = "android";

  // The operating system and processor as the system reports them, and this build's version.
  static DeviceInfo fromSystem();

  Json toJson(const std::string& referUrl, int port, const std::string& host) const;
};

}  // namespace qv
