/*
 * Holds the application's one text source in a function-local static, created on first use and
 * empty until setCurrent() fills it.
 */
#include "core/lang/TextSource.h"

namespace qv {

namespace {
std::shared_ptr<const TextSource>& currentSource() {
  static std::shared_ptr<const TextSource> source;
  return source;
}
}  // namespace

std::shared_ptr<const TextSource> TextSource::current() {
  return currentSource();
}
void TextSource::setCurrent(std::shared_ptr<const TextSource> source) {
  currentSource() = std::move(source);
}

}  // namespace qv
