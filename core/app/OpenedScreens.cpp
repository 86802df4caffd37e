#include "core/app/OpenedScreens.h"

#include <string_view>

namespace qv {

namespace {
std::set<std::string>& pageSet() {
  static std::set<std::string> names;
  return names;
}
std::set<std::string>& windowSet() {
  static std::set<std::string> names;
  return names;
}
std::string joined(const char* heading, const std::set<std::string>& names) {
  std::string line = heading;
  for (const auto& name : names) line += " " + name;
  return line;
}
}  // namespace

void OpenedScreens::notePage(const std::string& name) {
  pageSet().insert(name);
}

void OpenedScreens::noteWindow(const std::string& className) {
  // The client's own classes are named without their namespace.
  constexpr std::string_view kOwn = "qv::";
  windowSet().insert(className.rfind(kOwn, 0) == 0 ? className.substr(kOwn.size()) : className);
}

const std::set<std::string>& OpenedScreens::pages() {
  return pageSet();
}

const std::set<std::string>& OpenedScreens::windows() {
  return windowSet();
}

std::string OpenedScreens::report() {
  return joined("opened pages:", pageSet()) + "\n" + joined("opened windows:", windowSet());
}

void OpenedScreens::resetForTesting() {
  pageSet().clear();
  windowSet().clear();
}

}  // namespace qv
