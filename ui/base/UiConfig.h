#pragma once

#include <cstdint>

namespace qv {

// The UI constants every screen shares. Sizes that depend on the screen class (low-res, phone,
// other) and values that depend on the platform switches are read anew on every call.
class UiConfig {
 public:
  UiConfig() = delete;

  static constexpr const char* NUMBER_FONT = "Diamond Gothic";
  static constexpr std::uint32_t CONTROL_LABEL_LIGHT = 0xFFFFFF;
  static constexpr std::uint32_t CONTROL_LABEL_DARK = 0x281705;
  static constexpr std::uint32_t CONTROL_TEXT_LIGHT = 0xDFC081;
  static constexpr std::uint32_t CONTROL_TEXT_DARK = 0x000000;
  static constexpr std::uint32_t WINDOW_BACKGROUND_COLOR = 0x131313;
  static constexpr int WINDOW_CONTENT_MARGIN = 10;
  static constexpr int PAGE_REGION_INNER_MARGIN = 10;
  static constexpr int PAGE_REGION_HEADER_HEIGHT = 45;
  static constexpr int PAGE_REGION_BUTTONS_HEIGHT = 48;
  static constexpr int PAGE_REGION_BUTTONS_SPACING = 5;

  // 1 on mobile devices, else 0.85.
  static double WINDOW_BACKGROUND_ALPHA();
  // 24 on desktop, else 40.
  static int PAGE_REGION_FILTER_HEIGHT();

  // Text sizes by screen class: low-res, phone, other.
  static int GENERAL_TEXT_SIZE();
  static int GENERAL_TEXT_HEADER_SIZE();
  static int GENERAL_CONTROL_LABEL_SIZE();
  static int GENERAL_CONTROL_INPUT_SIZE();
  static int GENERAL_POPUP_HEADER_SIZE();
  static int GENERAL_WINDOW_HEADER_SIZE();
  static int GENERAL_FLY_NUMBER_SIZE();
  static int GENERAL_FLY_TEXT_SIZE();
  static int GENERAL_FLY_MESSAGE_SIZE();
};

}  // namespace qv
