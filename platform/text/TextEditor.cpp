/*
 * Turns keys and typed text into caret moves and edits on a StyledText that the caller passes in.
 * key works out a target offset from the plain text and hands it to move, erase or insert; the
 * latter two edit through StyledText::replace and collapse the selection. The Outcome tells the
 * caller whether nothing, only the selection, or the text changed. Only two byte offsets are kept
 * here, so a caller that changes the text by other means must place them again.
 */
#include "platform/text/TextEditor.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace qv {

namespace {
// The search starts one byte before the offset, so a line break at the offset belongs to the line
// it ends: in "ab\ncd", offset 2 gives 0 and offset 3 gives 3. Offset 0 is handled apart because
// at - 1 would wrap.
std::size_t lineStart(const std::string& text, std::size_t at) {
  std::size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
  return newline == std::string::npos ? 0 : newline + 1;
}

std::size_t lineEnd(const std::string& text, std::size_t at) {
  std::size_t newline = text.find('\n', at);
  return newline == std::string::npos ? text.size() : newline;
}

// The same column on the line before (up) or after.
std::size_t verticalMove(const std::string& text, std::size_t at, bool up) {
  std::size_t start = lineStart(text, at);
  // The column counts code points, so characters of several bytes do not shift it. In "abc\nde",
  // moving down from offset 1 keeps column 1: the next line starts at 4 and the result is 5.
  std::size_t column = utf8::codePointCount(std::string_view(text).substr(start, at - start));
  std::size_t target;
  if (up) {
    if (start == 0) return 0;
    // start - 1 is the line break that ends the previous line.
    target = lineStart(text, start - 1);
  } else {
    std::size_t end = lineEnd(text, at);
    if (end == text.size()) return text.size();
    target = end + 1;
  }
  std::size_t targetEnd = lineEnd(text, target);
  std::string_view line = std::string_view(text).substr(target, targetEnd - target);
  return target + utf8::byteOffset(line, column);
}
}  // namespace

void TextEditor::select(const StyledText& text, std::size_t anchor, std::size_t caret) {
  const std::string& plain = text.plain();
  // Limits an offset to the text and moves it back from a UTF-8 continuation byte to the
  // character's first byte: offset 1 in the two bytes of "é" becomes 0.
  auto snap = [&](std::size_t offset) {
    offset = std::min(offset, plain.size());
    while (offset > 0 && offset < plain.size() && (static_cast<unsigned char>(plain[offset]) & 0xC0) == 0x80)
      --offset;
    return offset;
  };
  anchor_ = snap(anchor);
  caret_ = snap(caret);
}

TextEditor::Outcome TextEditor::insert(StyledText& text, const std::string& utf8Text,
                                       const TextFormat& format, std::size_t maxChars) {
  std::string clean = utf8::sanitize(utf8Text);
  std::size_t begin = selectionBegin(), end = selectionEnd();
  if (maxChars > 0) {
    // Counts the characters that remain once the selection is gone. With a limit of 10 and 3 of 8
    // characters selected, 5 remain and 5 more fit.
    std::size_t kept = utf8::codePointCount(text.plain()) -
                       utf8::codePointCount(std::string_view(text.plain()).substr(begin, end - begin));
    std::size_t room = kept >= maxChars ? 0 : maxChars - kept;
    clean.resize(utf8::byteOffset(clean, room));
  }
  // Empty text over a selection still goes on to delete it; TextField's cut relies on this.
  if (clean.empty() && begin == end) return Outcome::Ignored;
  text.replace(begin, end, clean, format);
  caret_ = anchor_ = begin + clean.size();
  return Outcome::Changed;
}

TextEditor::Outcome TextEditor::move(const StyledText& text, std::size_t to, bool extend) {
  std::size_t anchor = extend ? anchor_ : to;
  if (to == caret_ && anchor == anchor_) return Outcome::Ignored;
  select(text, anchor, to);
  return Outcome::Moved;
}

TextEditor::Outcome TextEditor::erase(StyledText& text, std::size_t begin, std::size_t end,
                                      const TextFormat& format) {
  if (begin >= end) return Outcome::Ignored;
  text.replace(begin, end, "", format);
  caret_ = anchor_ = begin;
  return Outcome::Changed;
}

TextEditor::Outcome TextEditor::key(StyledText& text, int keyCode, const KeyModifiers& modifiers,
                                    bool multiline, const TextFormat& format, std::size_t maxChars) {
  const std::string& plain = text.plain();
  bool shift = modifiers.shift;
  switch (keyCode) {
    case KeyCode::kBackspace:
      if (hasSelection()) return erase(text, selectionBegin(), selectionEnd(), format);
      return erase(text, utf8::previous(plain, caret_), caret_, format);
    case KeyCode::kDelete:
      if (hasSelection()) return erase(text, selectionBegin(), selectionEnd(), format);
      return erase(text, caret_, utf8::next(plain, caret_), format);
    case KeyCode::kLeft:
      // Without shift, an arrow key collapses the selection to the edge on its side and goes no
      // further.
      if (hasSelection() && !shift) return move(text, selectionBegin(), false);
      return move(text, utf8::previous(plain, caret_), shift);
    case KeyCode::kRight:
      if (hasSelection() && !shift) return move(text, selectionEnd(), false);
      return move(text, utf8::next(plain, caret_), shift);
    case KeyCode::kHome:
      return move(text, modifiers.ctrl ? 0 : lineStart(plain, caret_), shift);
    case KeyCode::kEnd:
      return move(text, modifiers.ctrl ? plain.size() : lineEnd(plain, caret_), shift);
    case KeyCode::kUp:
      // A single-line field has no line above or below, so up goes to its start and down to its
      // end.
      return multiline ? move(text, verticalMove(plain, caret_, true), shift) : move(text, 0, shift);
    case KeyCode::kDown:
      return multiline ? move(text, verticalMove(plain, caret_, false), shift)
                       : move(text, plain.size(), shift);
    case KeyCode::kEnter:
    case KeyCode::kLineFeed:
      return multiline ? insert(text, "\n", format, maxChars) : Outcome::Ignored;
    default:
      if (modifiers.ctrl && keyCode == KeyCode::kA) {  // select all
        if (anchor_ == 0 && caret_ == plain.size()) return Outcome::Ignored;
        select(text, 0, plain.size());
        return Outcome::Moved;
      }
      return Outcome::Ignored;
  }
}

}  // namespace qv
