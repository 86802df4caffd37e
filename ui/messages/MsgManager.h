#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/callbacks/Callback.h"
#include "platform/value/Params.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/PromptWindow.h"

namespace qv {

class ResizeableAlertWindow;

// The standard message boxes, with their headers from the language table, and the error report.
// Every box is built and shown at once; an empty header takes the default header's text.
class MsgManager {
 public:
  // What the error report says of a failure.
  struct Error {
    std::string name;
    std::string message;
    std::string stackTrace;  // as far as there is one
    static Error from(const std::exception& failure);
  };

  MsgManager() = delete;

  // OK and Cancel (or as the options say) under "message_header_alert", whatever the caller
  // wants; the callbacks are called without arguments.
  static std::shared_ptr<AlertWindow> alert(const std::string& message, const NamedCallbacks& callbacks = {},
                                            AlertWindow::Options options = {});
  // OK alone, under the header or "message_header_warning".
  static std::shared_ptr<ResizeableAlertWindow> warn(const std::string& message,
                                                     const std::string& header = {});
  // OK labelled "message_help_button", which opens the feedback form, and Cancel.
  static std::shared_ptr<ResizeableAlertWindow> warnWithSupport(const std::string& message,
                                                                const std::string& header = {});
  // OK alone, under the header or "message_header_info".
  static std::shared_ptr<ResizeableAlertWindow> info(const std::string& message,
                                                     const std::string& header = {});
  // OK and Cancel under the header or "message_header_confirm"; each callback receives the params
  // (a std::shared_ptr<Params>) when given, else no argument.
  static std::shared_ptr<AlertWindow> confirm(const std::string& message, const std::string& header,
                                              const NamedCallbacks& callbacks,
                                              const std::optional<Params>& params = std::nullopt);
  // A text prompt under the header or "message_header_prompt", shown with render; the callbacks
  // receive the box, whose value is the typed text. What `extra` gives wins over the other
  // arguments (its value is the text the input starts with).
  static std::shared_ptr<PromptWindow> prompt(const std::string& message, const std::string& header,
                                              const NamedCallbacks& callbacks,
                                              PromptWindow::Config extra = {});
  // Sends "feedback.serverLog" with the message alone (secrets blanked, length bounded) and
  // returns the full text: the message, then ": name; message stack" of the error.
  static std::string serverLog(const std::string& message, const std::optional<Error>& error = std::nullopt);
  // The error report, then its full text in a warning box.
  static void riseError(const std::string& message, const std::optional<Error>& error = std::nullopt);

  // What opens the feedback form; none until the shell's form registers.
  static void setFeedbackForm(std::function<void()> open);
  // The same for a form that opens on a category (a category code; empty: none chosen).
  static void setFeedbackForm(std::function<void(const std::string& category)> open);
  static void openFeedbackForm(const std::string& category = {});
  static void resetForTesting();

 private:
  static std::shared_ptr<ResizeableAlertWindow> resizeable(const std::string& message,
                                                           const std::string& header,
                                                           const char* defaultHeader);
};

}  // namespace qv
