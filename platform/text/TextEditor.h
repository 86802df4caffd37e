#pragma once

#include <cstddef>
#include <string>

#include "platform/display/KeyboardEvent.h"
#include "platform/text/StyledText.h"

namespace qv {

// Caret, selection and the edits of an input field over its styled text. Offsets are bytes on
// code point boundaries; the selection runs from the anchor to the caret.
class TextEditor {
 public:
  enum class Outcome { Ignored, Moved, Changed };

  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
  std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
  bool hasSelection() const { return caret_ != anchor_; }
  void select(const StyledText& text, std::size_t anchor, std::size_t caret);
  void placeCaret(const StyledText& text, std::size_t caret) { select(text, caret, caret); }

  // Replaces the selection by the text, keeping at most maxChars characters in all (0: no limit).
  Outcome insert(StyledText& text, const std::string& utf8, const TextFormat& format, std::size_t maxChars);
  // Editing and caret keys: backspace, delete, arrows (shift extends), home, end, ctrl+A.
  // Enter inserts a line break when multiline; otherwise it is left to listeners.
  Outcome key(StyledText& text, int keyCode, const KeyModifiers& modifiers, bool multiline,
              const TextFormat& format, std::size_t maxChars);

 private:
  Outcome move(const StyledText& text, std::size_t to, bool extend);
  Outcome erase(StyledText& text, std::size_t begin, std::size_t end, const TextFormat& format);

  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace qv
