/*
 * Joins a stream socket to a frame reader and passes what either reports on to the owner's slots.
 * Incoming bytes go from the socket into the reader, which calls back with pings, echoes, frames
 * or errors; outgoing frames are built first and then written. Failures to build and to write both
 * end in onSendError.
 */
#include "core/net/JsonSocket.h"

#include "platform/net/CallThroughCopy.h"

namespace qv {

namespace {

int& socketCount() {
  // The count is raised before use, so the first socket gets serial 2, and lastSerial() gives 1
  // while there is none.
  static int count = 1;
  return count;
}
}  // namespace

int JsonSocket::lastSerial() {
  return socketCount();
}

JsonSocket::JsonSocket(std::unique_ptr<StreamSocket> socket, FrameReader::Limits limits)
    : socket_(std::move(socket)), serial_(++socketCount()) {
  reader_ = FrameReader(
      {
          .ping = [this] { callThroughCopy(slots_.onPing); },
          .echo = [this] { callThroughCopy(slots_.onEcho); },
          .frame = [this](Json* body, Json& headers) { callThroughCopy(slots_.onReceive, body, headers); },
          .parseError = [this](const std::string& report) { callThroughCopy(slots_.onParseError, report); },
          .protocolError =
              [this](const std::string& report) { callThroughCopy(slots_.onProtocolError, report); },
      },
      limits);
  socket_->setHandlers({
      .connected = [this] { callThroughCopy(slots_.onConnect); },
      .closedByPeer = [this] { callThroughCopy(slots_.onDisconnect); },
      .ioError =
          [this](const std::string& error) {
            callThroughCopy(slots_.onError, kIoError, kIoErrorMessage, error);
          },
      .securityError =
          [this](const std::string& error) {
            callThroughCopy(slots_.onError, kSecurityError, kSecurityErrorMessage, error);
          },
      .data = [this](std::string_view bytes) { reader_.append(bytes); },
  });
}

JsonSocket::~JsonSocket() {
  // The handlers capture this, so they go before close(), which could otherwise report into an
  // object being destroyed.
  socket_->setHandlers({});
  socket_->close();
}

JsonSocket::Sent JsonSocket::sendRequest(const Json& body, const Json& headers) {
  Sent sent;
  std::string error;
  sent.frame = FrameWriter::build(body, headers, error);
  // A built frame holds at least its header array, so empty text can only mean failure.
  if (sent.frame.empty()) {
    sendFailed(error);
    return sent;
  }
  // The frame is returned even when the write fails, so the caller can store it and write it
  // again.
  sent.written = sendBytes(sent.frame);
  return sent;
}

bool JsonSocket::sendBytes(std::string_view bytes) {
  std::string error;
  if (socket_->write(bytes, error)) return true;
  sendFailed(error);
  return false;
}

void JsonSocket::sendFailed(const std::string& error) {
  callThroughCopy(slots_.onSendError, kSendErrorPrefix + error);
}

void JsonSocket::destroy() {
  socket_->setHandlers({});
  slots_ = {};
  reader_.clear();
}

}  // namespace qv
