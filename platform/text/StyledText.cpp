/*
 * Keeps text as a list of formatted runs beside the same text in one plain string. Edits first
 * split the runs at their byte bounds, so that only whole runs need changing, then merge
 * neighbours that agree in format and link. The plain string must equal the runs' texts joined:
 * append extends both, replace rebuilds it, and applyFormat can leave it alone because it changes
 * no text.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

namespace qv {

StyledText::StyledText(std::string text, const TextFormat& format) {
  append(std::move(text), format);
}

void StyledText::append(std::string text, const TextFormat& format, std::string link) {
  if (text.empty()) return;
  TextFormat resolved = format.resolved();
  if (!runs_.empty() && runs_.back().format == resolved && runs_.back().link == link)
    runs_.back().text += text;
  else
    runs_.push_back({text, resolved, std::move(link)});
  plain_ += text;
}

// Makes offset a run boundary.
void StyledText::split(std::size_t offset) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    std::size_t end = start + runs_[i].text.size();
    // An offset already on a boundary, or past the end, changes nothing. With runs of 2 and 4
    // bytes, offset 3 cuts the second into 1 and 3.
    if (offset > start && offset < end) {
      TextRun tail{runs_[i].text.substr(offset - start), runs_[i].format, runs_[i].link};
      runs_[i].text.resize(offset - start);
      runs_.insert(runs_.begin() + i + 1, std::move(tail));
      return;
    }
    start = end;
  }
}

void StyledText::merge() {
  std::vector<TextRun> merged;
  for (auto& run : runs_) {
    if (run.text.empty()) continue;
    if (!merged.empty() && merged.back().format == run.format && merged.back().link == run.link)
      merged.back().text += run.text;
    else
      merged.push_back(std::move(run));
  }
  runs_ = std::move(merged);
}

void StyledText::rebuildPlain() {
  plain_.clear();
  for (const auto& run : runs_) plain_ += run.text;
}

void StyledText::replace(std::size_t begin, std::size_t end, const std::string& text,
                         const TextFormat& fallback) {
  begin = std::min(begin, plain_.size());
  end = std::clamp(end, begin, plain_.size());
  // Format and link come from the byte before the edit, or from the first byte at the very start.
  // They are read before any run is cleared, since that byte's run may be among those replaced.
  TextFormat format = plain_.empty() ? fallback.resolved() : formatAt(begin > 0 ? begin - 1 : 0);
  std::string link = plain_.empty() ? std::string() : linkAt(begin > 0 ? begin - 1 : 0);
  split(begin);
  split(end);
  std::size_t start = 0;
  // runs_.size() stands for "not found yet", and serves as the position when the edit is at the
  // end. Replaced runs are only emptied in the loop, which keeps indices valid; merge drops them.
  std::size_t insertAt = runs_.size();
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    std::size_t runEnd = start + runs_[i].text.size();
    if (start >= begin && runEnd <= end && runs_[i].text.size() > 0) runs_[i].text.clear();
    if (start >= begin && insertAt == runs_.size()) insertAt = i;
    start = runEnd;
  }
  if (!text.empty())
    runs_.insert(runs_.begin() + std::min(insertAt, runs_.size()), TextRun{text, format, link});
  merge();
  rebuildPlain();
}

void StyledText::applyFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  begin = std::min(begin, plain_.size());
  end = std::clamp(end, begin, plain_.size());
  split(begin);
  split(end);
  std::size_t start = 0;
  for (auto& run : runs_) {
    std::size_t runEnd = start + run.text.size();
    if (start >= begin && runEnd <= end) run.format = run.format.overriddenBy(format);
    start = runEnd;
  }
  merge();
}

TextFormat StyledText::formatAt(std::size_t offset) const {
  std::size_t start = 0;
  for (const auto& run : runs_) {
    if (offset < start + run.text.size()) return run.format;
    start += run.text.size();
  }
  return runs_.empty() ? TextFormat::defaults() : runs_.back().format;
}

std::string StyledText::linkAt(std::size_t offset) const {
  std::size_t start = 0;
  for (const auto& run : runs_) {
    if (offset < start + run.text.size()) return run.link;
    start += run.text.size();
  }
  // Unlike formatAt, an offset past the end does not fall back to the last run.
  return {};
}

}  // namespace qv
