/*
 * Picks text sizes and a few other interface measures by the kind of device. Each call asks the
 * current UiContext, so a value follows a change of context or device profile, and callers that
 * store one keep the old size.
 */
#include "ui/base/UiConfig.h"

#include "ui/base/UiContext.h"

namespace qv {

namespace {

// The order matters, as callers fill it by position: {17, 16, 13} gives 17 on low resolution, 16
// on a phone and 13 elsewhere.
struct BySize {
  int lowRes, phone, other;
};

int byScreenClass(BySize sizes) {
  switch (UiContext::current().device().screenClass()) {
    case ScreenClass::LowRes:
      return sizes.lowRes;
    case ScreenClass::Phone:
      return sizes.phone;
    case ScreenClass::Other:
      break;
  }
  return sizes.other;
}

}  // namespace

double UiConfig::WINDOW_BACKGROUND_ALPHA() {
  return UiContext::current().device().isMobile() ? 1 : 0.85;
}
int UiConfig::PAGE_REGION_FILTER_HEIGHT() {
  // Split by desktop or not, regardless of screen class.
  return UiContext::current().device().isDesktop() ? 24 : 40;
}

int UiConfig::GENERAL_TEXT_SIZE() {
  return byScreenClass({17, 16, 13});
}
int UiConfig::GENERAL_TEXT_HEADER_SIZE() {
  return byScreenClass({21, 20, 14});
}
int UiConfig::GENERAL_CONTROL_LABEL_SIZE() {
  return byScreenClass({24, 24, 16});
}
int UiConfig::GENERAL_CONTROL_INPUT_SIZE() {
  return byScreenClass({24, 23, 15});
}
int UiConfig::GENERAL_POPUP_HEADER_SIZE() {
  return byScreenClass({22, 21, 18});
}
int UiConfig::GENERAL_WINDOW_HEADER_SIZE() {
  return byScreenClass({26, 24, 20});
}
int UiConfig::GENERAL_FLY_NUMBER_SIZE() {
  return byScreenClass({42, 42, 28});
}
int UiConfig::GENERAL_FLY_TEXT_SIZE() {
  return byScreenClass({30, 21, 18});
}
int UiConfig::GENERAL_FLY_MESSAGE_SIZE() {
  return byScreenClass({40, 40, 22});
}

}  // namespace qv
