#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/window/Window.h"

namespace qv {

// A card shown large over the screen. The open close-ups are listed, oldest first, so that a
// section change can close them all. The card face joins it with the battle HUD.
class CardCloseup : public Window {
 public:
  static constexpr const char* kSkin = "CardCloseup";

  // Builds a close-up of the named card and shows it centred.
  static std::shared_ptr<CardCloseup> open(const std::string& cardName);
  // Closes every open close-up, oldest first, and empties the list.
  static void closeAll();
  static std::size_t openCount();

 protected:
  CardCloseup() = default;
  void teardown() override;
};

}  // namespace qv
