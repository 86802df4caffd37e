/*
 * Chooses who sends a market call, and turns a failed call's errors into text to show.
 */
#include "market/provider/MarketCall.h"

#include "core/net/Rpc.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

MarketCall::Caller MarketCall::socket() {
  return [](const std::string& procedure, const Json& params, Done done) {
    Rpc::Config config;
    // A name with a colon is sent as an action, any other as a procedure.
    if (procedure.find(':') != std::string::npos)
      config.action = procedure;
    else
      config.procedure = procedure;
    config.params = params;
    config.complete = [done](RpcEvent& event) {
      // One callback serves both outcomes, and an empty one is allowed.
      if (done) done(event.success, event.success ? event.data : event.errors);
    };
    Rpc::execute(config);
  };
}

namespace {
MarketCall::Caller& installed() {
  // One caller is shared by the whole program and starts empty, which means the socket.
  static MarketCall::Caller caller;
  return caller;
}
}  // namespace

MarketCall::Caller MarketCall::orSocket(const Caller& given) {
  if (given) return given;
  return installed() ? installed() : socket();
}

void MarketCall::install(Caller caller) {
  installed() = std::move(caller);
}

std::string MarketCall::reasonText(const Json& errors) {
  std::string code;
  if (errors.is_array() && !errors.empty())
    code = errors[0].is_string() ? errors[0].get<std::string>() : errors[0].dump();
  else if (errors.is_string())
    code = errors.get<std::string>();
  if (code.empty()) return {};
  const std::string text = ClipUtil::languageText(code);
  return text.empty() ? code : text;
}

}  // namespace qv
