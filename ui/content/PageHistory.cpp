#include "ui/content/PageHistory.h"

namespace qv {

namespace {
std::weak_ptr<PageHistory>& installed() {
  static std::weak_ptr<PageHistory> history;
  return history;
}
}  // namespace

std::shared_ptr<PageHistory> PageHistory::current() {
  return installed().lock();
}
void PageHistory::setCurrent(std::shared_ptr<PageHistory> history) {
  installed() = history;
}

}  // namespace qv
