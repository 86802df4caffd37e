/*
 * Records the pages and windows opened in this run in two static sets and prints them on demand.
 * Being sets, they hold a screen opened twice once and list names in sorted order.
 */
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
  // Windows built by the toolkit's maker are named for the class it makes, and the client's own
  // classes without their namespace.
  constexpr std::string_view kMade = "qv::construction::Made<";
  // The prefixes come off in sequence, outer one first: "qv::construction::Made<qv::ShopWindow>"
  // becomes "qv::ShopWindow", then "ShopWindow". A class name without either prefix is stored as
  // it stands.
  constexpr std::string_view kOwn = "qv::";
  std::string name = className;
  // The prefix test runs first, so back() is never called on an empty name.
  if (name.rfind(kMade, 0) == 0 && name.back() == '>')
    name = name.substr(kMade.size(), name.size() - kMade.size() - 1);
  if (name.rfind(kOwn, 0) == 0) name = name.substr(kOwn.size());
  windowSet().insert(name);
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
