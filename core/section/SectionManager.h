#pragma once

#include <memory>
#include <string>

#include "core/callbacks/CallbackManager.h"
#include "core/section/BaseSection.h"

namespace qv {

// Switches the current section by name, one change at a time: the old section closes (its page
// first), and the new one is built on a later frame. "sectionClosing" fires with the request
// {name, params} when a change begins.
class SectionManager {
 public:
  // False when the change is refused (another one is under way).
  static bool moveToSection(const std::string& name, const Params& params = {});
  static void moveToPage(const std::string& name, const Params& params = {});
  // False when the section change this needs is refused.
  static bool moveToPageWithinSection(const std::string& sectionName, const std::string& pageName,
                                      const Params& params = {});

  static std::shared_ptr<BaseSection> section();
  static const std::string& sectionName();
  static bool sectionTransitioning();
  static CallbackManager& callbackManager();
  // Closes the section and forgets the state (the running client's end).
  static void shutdown();
  static void resetForTesting() { shutdown(); }

 private:
  static void build(const std::string& name, const Params& params);
};

}  // namespace qv
