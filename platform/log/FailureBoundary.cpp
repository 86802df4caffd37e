#include "platform/log/FailureBoundary.h"

#include "platform/log/Log.h"

namespace qv {

namespace {
FailureBoundary::Reporter& reporter() {
  static FailureBoundary::Reporter current;
  return current;
}
// A failure while a report is being written (the report's own send failing) is logged, not
// reported again, so a broken link cannot turn one failure into an endless chain of reports.
bool reporting = false;
}  // namespace

void FailureBoundary::setReporter(Reporter newReporter) {
  reporter() = std::move(newReporter);
}

void FailureBoundary::report(std::string_view where, std::string_view what) noexcept {
  try {
    if (reporting || !reporter()) {
      Log::error("caught in " + std::string(where) + ": " + std::string(what));
      return;
    }
    reporting = true;
    try {
      reporter()(std::string(where), std::string(what));
    } catch (const std::exception& failure) {
      Log::error(std::string("the failure report failed: ") + failure.what());
    } catch (...) {
      Log::error("the failure report failed");
    }
    reporting = false;
  } catch (...) {
    reporting = false;  // out of memory while building the text: nothing more can be done
  }
}

}  // namespace qv
