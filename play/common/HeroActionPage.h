#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/common/PlayPageBase.h"

namespace qv {

class Button;
class Hero;
class HeroChooser;
class WindowHeader;

// A page on which the player acts for the chosen hero: a header, the hero selector in the west
// column, the page's own centre and a row of buttons in the south. The selector loads once the
// window has opened.
class HeroActionPage : public PlayPageBase {
 public:
  explicit HeroActionPage(const Config& config) : PlayPageBase(config) {}

  const std::shared_ptr<HeroChooser>& heroChooser() const { return heroChooser_; }
  const std::shared_ptr<WindowHeader>& pageHeader() const { return header_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;
  void opened() override;
  virtual std::string title() const = 0;
  virtual std::shared_ptr<Component> buildCentre() { return nullptr; }
  virtual std::vector<std::shared_ptr<Button>> buildButtons() = 0;
  // The header over the whole window rather than over the selector's column.
  virtual bool headerAcross() const { return false; }
  // Every hero the selector reports, the pre-selected one first.
  virtual void heroChanged(const std::shared_ptr<Hero>&) {}
  // True when a hero is chosen; else the selector tells the player why not.
  bool heroReady() const;

 private:
  std::shared_ptr<HeroChooser> heroChooser_;
  std::shared_ptr<WindowHeader> header_;
};

}  // namespace qv
