/*
 * Builds the standard boxes from a message, a header and callbacks, lays them out and hands them
 * back to the caller. Headers that the caller leaves empty come from the language table. Error
 * reports go to the local log and the server first and, through riseError, on to a warning box.
 * The feedback form is reached through one registered function, so the boxes need not know which
 * form it is.
 */
#include "ui/messages/MsgManager.h"

#include <typeinfo>

#include "core/net/ServerLog.h"
#include "core/util/ObjectUtil.h"
#include "platform/log/Log.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// A static inside the function exists from its first use, so registration does not depend on the
// order in which source files are initialised. It is empty until a form registers.
std::function<void(const std::string&)>& feedbackForm() {
  static std::function<void(const std::string&)> open;
  return open;
}

std::string headerOr(const std::string& header, const char* defaultKey) {
  return header.empty() ? ClipUtil::languageText(defaultKey) : header;
}

}  // namespace

MsgManager::Error MsgManager::Error::from(const std::exception& failure) {
  // The typeid of a reference to a polymorphic class is that of the actual object, so a
  // std::runtime_error is named as such and not as std::exception. The stack trace stays empty, as
  // a std::exception carries none.
  return {ObjectUtil::className(typeid(failure)), failure.what(), {}};
}

std::shared_ptr<AlertWindow> MsgManager::alert(const std::string& message, const NamedCallbacks& callbacks,
                                               AlertWindow::Options options) {
  AlertWindow::Config config;
  config.header = ClipUtil::languageText("message_header_alert");
  config.message = message;
  config.callbacks = callbacks;
  config.options = options;
  auto box = AlertWindow::create(config);
  box->doLayout();
  return box;
}

std::shared_ptr<ResizeableAlertWindow> MsgManager::resizeable(const std::string& message,
                                                              const std::string& header,
                                                              const char* defaultHeader) {
  ResizeableAlertWindow::Config config;
  config.header = headerOr(header, defaultHeader);
  config.message = message;
  config.okOnly = true;
  auto box = ResizeableAlertWindow::create(config);
  box->doLayout();
  return box;
}

std::shared_ptr<ResizeableAlertWindow> MsgManager::warn(const std::string& message,
                                                        const std::string& header) {
  return resizeable(message, header, "message_header_warning");
}

std::shared_ptr<ResizeableAlertWindow> MsgManager::info(const std::string& message,
                                                        const std::string& header) {
  return resizeable(message, header, "message_header_info");
}

std::shared_ptr<ResizeableAlertWindow> MsgManager::warnWithSupport(const std::string& message,
                                                                   const std::string& header) {
  ResizeableAlertWindow::Config config;
  config.header = headerOr(header, "message_header_warning");
  config.message = message;
  config.options.error = true;
  config.buttonLabels.ok = ClipUtil::languageText("message_help_button");
  // The form is looked up when the button is pressed, so one registered after the box opened is
  // still used. It opens with an empty category.
  config.callbacks = {{"ok", {Callback([] { openFeedbackForm(); })}}};
  auto box = ResizeableAlertWindow::create(config);
  box->doLayout();
  return box;
}

std::shared_ptr<AlertWindow> MsgManager::confirm(const std::string& message, const std::string& header,
                                                 const NamedCallbacks& callbacks,
                                                 const std::optional<Params>& params) {
  AlertWindow::Config config;
  config.header = headerOr(header, "message_header_confirm");
  config.message = message;
  config.callbacks = callbacks;
  if (params) config.params = *params;
  auto box = AlertWindow::create(config);
  box->doLayout();
  return box;
}

std::shared_ptr<PromptWindow> MsgManager::prompt(const std::string& message, const std::string& header,
                                                 const NamedCallbacks& callbacks,
                                                 PromptWindow::Config extra) {
  // A field of extra counts as given only when it is not empty, so an empty string there cannot
  // suppress a default. The header has three sources in order: extra, the header argument, the
  // language table.
  if (extra.message.empty()) extra.message = message;
  if (extra.header.empty()) extra.header = headerOr(header, "message_header_prompt");
  if (extra.callbacks.empty()) extra.callbacks = callbacks;
  auto box = PromptWindow::create(extra);
  box->render();
  return box;
}

std::string MsgManager::serverLog(const std::string& message, const std::optional<Error>& error) {
  std::string full = message;
  // The message "Load failed" with an error named "IoError" saying "timeout" gives "Load failed:
  // IoError; timeout " when there is no stack; the trailing space stays.
  if (error) full += ": " + error->name + "; " + error->message + " " + error->stackTrace;
  // The device keeps its own line of every report.
  Log::warn("server log: " + ServerLog::redact(message));
  // Neither the log line nor this call includes the error's details; they leave through the return
  // value alone.
  ServerLog::send(nullptr, message);
  return full;
}

void MsgManager::riseError(const std::string& message, const std::optional<Error>& error) {
  // The argument is evaluated before warn runs, so the report has gone out even if the box cannot
  // be built.
  warn(serverLog(message, error));
}

void MsgManager::setFeedbackForm(std::function<void()> open) {
  // Fits a form without categories into the one stored signature by dropping the category. The
  // inner check is needed because the wrapper counts as set even around an empty function, and
  // calling an empty std::function throws.
  feedbackForm() = [open = std::move(open)](const std::string&) {
    if (open) open();
  };
}

void MsgManager::setFeedbackForm(std::function<void(const std::string& category)> open) {
  // Both overloads write the same slot, so the last registration wins; an empty function given
  // here leaves no form registered.
  feedbackForm() = std::move(open);
}

void MsgManager::openFeedbackForm(const std::string& category) {
  if (const auto& open = feedbackForm()) open(category);
}

void MsgManager::resetForTesting() {
  feedbackForm() = nullptr;
}

}  // namespace qv
