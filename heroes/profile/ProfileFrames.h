#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/layout/Region.h"

namespace qv {

class Button;
class Component;
class WindowHeader;

// The pieces both profile pages lay their tabs out with: regions, a tab's header bar, a framed
// region with or without a caption, and a centred row of page buttons.
class ProfileFrames {
 public:
  ProfileFrames() = delete;
  static constexpr double kCaptionHeight = 34;

  static Region::Config region(const std::string& type, std::optional<double> width,
                               std::optional<double> height, std::shared_ptr<Component> item);
  static std::shared_ptr<WindowHeader> header(const std::string& title, const std::string& description = {});
  // A tab: its header at the top, the content below, the buttons (when any) along the bottom.
  static std::shared_ptr<Component> tab(std::shared_ptr<Component> header, std::shared_ptr<Component> content,
                                        std::shared_ptr<Component> buttons = nullptr);
  // A frame around the item, captioned by a language key when one is given: the light one for
  // controls and rows, the dark one for grids and light texts.
  static std::shared_ptr<Component> framed(std::shared_ptr<Component> item,
                                           const std::string& captionKey = {}, bool dark = false);
  static std::shared_ptr<Component> buttonRow(const std::vector<std::shared_ptr<Button>>& buttons);
  // A page button labelled by a language key and named for scripts; a click plays the click sound.
  static std::shared_ptr<Button> button(const std::string& name, const std::string& labelKey,
                                        std::function<void()> click, bool small = false);
};

}  // namespace qv
