/*
 * Fills in what the system and build know, then writes it as JSON with the caller's link details
 * added.
 */
#include "core/net/DeviceInfo.h"

#include <sys/utsname.h>

#include "core/build/ContentVersion.h"

namespace qv {

DeviceInfo DeviceInfo::fromSystem() {
  DeviceInfo info;
  utsname system{};
  // If this fails, os and cpu stay empty and the rest is still filled.
  if (::uname(&system) == 0) {
    // "Linux" and "6.1" give "Linux 6.1"; two char arrays can't be added without the std::string.
    info.os = std::string(system.sysname) + " " + system.release;
    info.cpu = system.machine;
  }
  info.contentVersion = ContentVersion::VERSION;
  return info;
}

Json DeviceInfo::toJson(const std::string& referUrl, int port, const std::string& host) const {
  return {
      {"os", os},
      {"screen", screen},
      {"dpi", dpi},
      {"cpu", cpu},
      {"manufacturer", manufacturer},
      {"refer_url", referUrl},
      {"content_version", contentVersion},
      {"platform_code", platformCode},
      {"port", port},
      {"host", host},
  };
}

}  // namespace qv
