#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// A byte stream to one host and port. Outcomes arrive through the handlers, never from inside the
// call that caused them, so an owner may replace or release the socket from any handler.
class StreamSocket {
 public:
  struct Handlers {
    std::function<void()> connected;
    std::function<void()> closedByPeer;
    // Refused, reset, unreachable, or no answer within the connect time-out.
    std::function<void(const std::string& error)> ioError;
    std::function<void(const std::string& error)> securityError;
    std::function<void(std::string_view bytes)> data;
  };

  virtual ~StreamSocket() = default;

  virtual void setHandlers(Handlers handlers) = 0;
  // Milliseconds a connect may take before it fails with an input/output error.
  virtual void setTimeout(int milliseconds) = 0;
  virtual void connect(const std::string& host, int port) = 0;
  virtual void close() = 0;
  virtual bool connected() const = 0;
  // Writes at once whatever the link takes now and sends the rest as soon as it can;
  // false, with the reason, when the bytes cannot go out.
  virtual bool write(std::string_view bytes, std::string& error) = 0;
};

using SocketFactory = std::function<std::unique_ptr<StreamSocket>()>;

}  // namespace qv
