#pragma once

#include <set>
#include <string>

namespace qv {

// The pages and window classes opened in this run, by name, for a scripted run to report at its
// end ("opened" step): proof that a walk through the client reached every screen.
class OpenedScreens {
 public:
  static void notePage(const std::string& name);
  static void noteWindow(const std::string& className);
  static const std::set<std::string>& pages();
  static const std::set<std::string>& windows();
  // "opened pages: A B" and "opened windows: X Y", on two lines.
  static std::string report();
  static void resetForTesting();
};

}  // namespace qv
