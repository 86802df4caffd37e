#pragma once

#include <string>

#include "shell/help/StackedPanel.h"

namespace qv {

// How to play, illustrated: twelve paragraphs with pictures of the table, the turn and the decks
// and the rows of the turn's phases among them, in the order a new player needs them.
class HowToPlay : public StackedPanel {
 public:
  static constexpr int kParagraphs = 12;
  static constexpr const char* kTablePicture = "HowToPlayTable";
  static constexpr const char* kPhasesPicture = "HowToPlayPhases";
  static constexpr const char* kDecksPicture = "HowToPlayDecks";
  // A picture never takes more than a small screen's height of the scrolling text.
  static constexpr double kPictureMaxHeight = 320;

  static std::shared_ptr<HowToPlay> create(const Config& config = {});

  // A paragraph's heading and text: elements 0 and 1 of its entry (a plain text is both).
  static std::string paragraphHeading(int number);
  static std::string paragraphText(int number);

 protected:
  HowToPlay() = default;
  void configure(const Config& config);

 private:
  void paragraph(int number, bool withHeading = true);
  void phase(const std::string& name);
  void picture(const char* skin);
};

}  // namespace qv
