#include "core/app/PlatformSwitches.h"

namespace qv {

PlatformSwitches PlatformSwitches::phone(std::function<void()> exit, std::string deviceLanguage) {
  PlatformSwitches switches;
  switches.platformCode = "android";
  switches.fullScreenAvailable = false;
  switches.allowChangeServer = true;
  switches.exitProcedure = std::move(exit);
  switches.gcProcedure = [] {};  // memory is freed as objects go; nothing to collect
  switches.defaultLanguage = std::move(deviceLanguage);
  return switches;
}

}  // namespace qv
