/*
 * Keeps one replaceable loader in a function-local static, so it is constructed on first use, and
 * hands image requests to it.
 */
#include "shell/common/ShellImages.h"

namespace qv {

namespace {
ShellImages::Loader& loader() {
  static ShellImages::Loader installed;
  return installed;
}
}  // namespace

void ShellImages::install(Loader fn) {
  loader() = std::move(fn);
}
bool ShellImages::installed() {
  return static_cast<bool>(loader());
}

void ShellImages::load(const std::string& path, Done done) {
  if (loader()) loader()(path, std::move(done));
}

}  // namespace qv
