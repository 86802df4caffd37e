#pragma once

#include <string>
#include <vector>

#include "platform/text/TextFormat.h"

namespace qv {

// A piece of text in one format, possibly a link.
struct TextRun {
  std::string text;   // UTF-8
  TextFormat format;  // fully resolved
  std::string link;   // the href of an enclosing <a>, empty when none
};

// Text as runs of formats, edited by byte offsets on code point boundaries.
class StyledText {
 public:
  StyledText() = default;
  StyledText(std::string text, const TextFormat& format);

  const std::vector<TextRun>& runs() const { return runs_; }
  const std::string& plain() const { return plain_; }
  bool empty() const { return plain_.empty(); }
  void append(std::string text, const TextFormat& format, std::string link = {});
  // Replaces bytes [begin, end) by text in the format of the run it joins (or the one given when
  // the text is empty).
  void replace(std::size_t begin, std::size_t end, const std::string& text, const TextFormat& fallback);
  // Lays format over the formats of bytes [begin, end).
  void applyFormat(const TextFormat& format, std::size_t begin, std::size_t end);
  // The format of the byte at offset (the last run's when past the end).
  TextFormat formatAt(std::size_t offset) const;
  // The link of the byte at offset.
  std::string linkAt(std::size_t offset) const;

 private:
  void split(std::size_t offset);
  void merge();
  void rebuildPlain();

  std::vector<TextRun> runs_;
  std::string plain_;
};

}  // namespace qv
