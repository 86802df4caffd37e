/*
 * Keeps one process-wide context behind a function-local static, built as a StandaloneUiContext on
 * first use, so current() always has an object to return.
 */
#include "ui/base/UiContext.h"

#include "ui/base/StandaloneUiContext.h"

namespace qv {

namespace {
std::shared_ptr<UiContext>& installed() {
  static std::shared_ptr<UiContext> context = std::make_shared<StandaloneUiContext>();
  return context;
}
}  // namespace

UiContext& UiContext::current() {
  return *installed();
}

void UiContext::setCurrent(std::shared_ptr<UiContext> context) {
  installed() = context ? std::move(context) : std::make_shared<StandaloneUiContext>();
}

StandaloneUiContext& UiContext::resetForTesting() {
  auto context = std::make_shared<StandaloneUiContext>();
  installed() = context;
  // The reference is good only while this context stays installed.
  return *context;
}

}  // namespace qv
