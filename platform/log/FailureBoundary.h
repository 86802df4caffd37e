#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

// Where the loop and the event dispatchers stop a failing handler: a timer, a deferred call, a
// frame or event listener that throws (a handler reading a bad server record, say) is reported and
// the loop goes on. The core installs a reporter that tells the server; until then, and for a
// failure raised while a report is being made, the failure goes to the error log.
class FailureBoundary {
 public:
  // where: what was running ("timer", "event onSessionOpened"); what: the failure's text.
  using Reporter = std::function<void(const std::string& where, const std::string& what)>;

  static void setReporter(Reporter reporter);

  // Runs fn; a failure it throws is reported under `where` and goes no further. False on failure.
  // `where` may be a function that makes the text, so a hot path builds it only on failure.
  template <class Where, class Fn>
  static bool run(const Where& where, Fn&& fn) noexcept {
    try {
      fn();
      return true;
    } catch (const std::exception& failure) {
      report(describe(where), failure.what());
    } catch (...) {
      report(describe(where), "unknown failure");
    }
    return false;
  }

  static void report(std::string_view where, std::string_view what) noexcept;

 private:
  template <class Where>
  static std::string describe(const Where& where) {
    if constexpr (std::is_invocable_v<const Where&>)
      return where();
    else
      return std::string(where);
  }
};

}  // namespace qv
