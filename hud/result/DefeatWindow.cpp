/*
 * Makes the victory window from a config that `presets` fills with the defeat values.
 */
#include "hud/result/DefeatWindow.h"

#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<DefeatWindow> DefeatWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  return make<DefeatWindow>(presets(window, kSkin, "defeat_header", "defeat"));
}

}  // namespace qv
