/*
 * Finds the page history a header works with: the installed one while it lives, else a wrapper
 * around the section manager's current section, else null.
 */
#include "ui/content/PageHistory.h"

#include "core/section/BaseSection.h"
#include "core/section/SectionManager.h"

namespace qv {

namespace {
std::weak_ptr<PageHistory>& installed() {
  // Being weak, this does not keep the history alive: whoever installs one must hold it, or
  // current falls back to the section.
  static std::weak_ptr<PageHistory> history;
  return history;
}

// A section's page history, read through a weak reference: a header outliving its section offers
// nothing.
class SectionPageHistory final : public PageHistory {
 public:
  explicit SectionPageHistory(std::weak_ptr<BaseSection> section) : section_(std::move(section)) {}
  bool hasHistory() const override {
    auto section = section_.lock();
    return section && section->hasHistory();
  }
  void goBack() override {
    if (auto section = section_.lock()) section->goBack();
  }

 private:
  std::weak_ptr<BaseSection> section_;
};
}  // namespace

std::shared_ptr<PageHistory> PageHistory::current() {
  if (auto history = installed().lock()) return history;
  // Each call makes a new wrapper bound to the section of that moment; a later change of section
  // does not reach it.
  if (auto section = SectionManager::section()) return std::make_shared<SectionPageHistory>(section);
  return nullptr;
}
void PageHistory::setCurrent(std::shared_ptr<PageHistory> history) {
  // Null removes the installed history.
  installed() = history;
}

}  // namespace qv
