#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/net/FrameReader.h"
#include "core/net/FrameWriter.h"
#include "platform/net/StreamSocket.h"
#include "platform/value/Json.h"

namespace qv {

// The socket to the game server with the codec of its stream. One object serves one connection
// attempt, so a new socket always starts with an empty reader. It knows nothing of sessions,
// message ids or remote calls; its owner fills the slots.
class JsonSocket {
 public:
  struct Slots {
    std::function<void()> onConnect;
    std::function<void()> onDisconnect;
    std::function<void()> onPing;
    std::function<void()> onEcho;
    // body is null when the frame had none or it did not parse.
    std::function<void(Json* body, Json& headers)> onReceive;
    std::function<void(const std::string& kind, const std::string& message, const std::string& detail)>
        onError;
    std::function<void(const std::string& report)> onParseError;
    std::function<void(const std::string& report)> onSendError;
    // The stream broke the protocol beyond repair (a refused length, a header that never closes).
    std::function<void(const std::string& report)> onProtocolError;
  };

  struct Sent {
    std::string frame;     // the whole frame, to store and write again later
    bool written = false;  // handed to the link
  };

  static constexpr const char* kSendErrorPrefix = "An error while sending ";
  static constexpr const char* kIoError = "ioError";
  static constexpr const char* kSecurityError = "securityError";
  static constexpr const char* kIoErrorMessage = "A connection to the server can not be established.";
  static constexpr const char* kSecurityErrorMessage =
      "Data from the server can not be loaded due a security violation.";

  explicit JsonSocket(std::unique_ptr<StreamSocket> socket, FrameReader::Limits limits = {});
  ~JsonSocket();
  JsonSocket(const JsonSocket&) = delete;
  JsonSocket& operator=(const JsonSocket&) = delete;

  void setSlots(Slots slots) { slots_ = std::move(slots); }
  void setTimeout(int milliseconds) { socket_->setTimeout(milliseconds); }
  void connect(const std::string& host, int port) { socket_->connect(host, port); }
  void close() { socket_->close(); }
  bool connected() const { return socket_->connected(); }

  // A frame of the JSON body (null: no body) with the given header fields over "contentLength".
  Sent sendRequest(const Json& body, const Json& headers = nullptr);
  // Bytes as they stand: the system commands, or a stored frame written again.
  bool sendBytes(std::string_view bytes);
  void sendPing() { sendBytes(FrameWriter::kPing); }
  void sendEcho() { sendBytes(FrameWriter::kEcho); }

  // Reads text as if it had arrived from the network.
  void emulateSockeDataHandler(std::string_view text) { reader_.append(text); }

  // Empties the slots and the reader; nothing more is delivered. The socket is closed when the
  // object is released.
  void destroy();

  int serial() const { return serial_; }
  std::string toString() const { return "json-socket-" + std::to_string(serial_); }
  static int lastSerial();

 private:
  void received(std::string_view bytes);
  void sendFailed(const std::string& error);

  std::unique_ptr<StreamSocket> socket_;
  FrameReader reader_;
  Slots slots_;
  int serial_;
};

}  // namespace qv
