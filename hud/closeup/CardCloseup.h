#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/window/Window.h"

namespace qv {

// A card shown large over the screen. A section change closes the open ones, oldest first. The
// card face joins it with the battle HUD.
class CardCloseup : public Window {
 public:
  static constexpr const char* kSkin = "CardCloseup";
  struct Config : Window::Config {
    std::string cardName;
  };

  // Builds a close-up of the named card and shows it centred.
  static std::shared_ptr<CardCloseup> open(const std::string& cardName);
  // Closes every open close-up, oldest first, and empties the list.
  static void closeAll();
  static std::size_t openCount();

 protected:
  CardCloseup() = default;
  void configure(const Config& config);
};

}  // namespace qv
