// The socket reader on arbitrary bytes in arbitrary chunks: it must never crash, hang or grow
// without bound, and every body it delivers must be a value the writer can frame again and the
// reader read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/net/FrameReader.h"
#include "core/net/FrameWriter.h"

namespace {

constexpr qv::FrameReader::Limits kLimits{.maxContentLength = 1 << 16, .maxStalledBytes = 512};

void check(bool condition) {
  if (!condition) std::abort();
}

void roundTrip(const qv::Json& body) {
  std::string error;
  std::string frame = qv::FrameWriter::build(body, {{"id", 1}}, error);
  check(!frame.empty());
  int frames = 0;
  qv::FrameReader again({.frame = [&](qv::Json* read, qv::Json&) {
    check(read && *read == body);
    ++frames;
  }});
  again.append(frame);
  check(frames == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the chunk size, so the fuzzer also explores where the network splits.
  std::size_t chunk = 1 + data[0] % 64;
  std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  bool stopped = false;
  qv::FrameReader reader({
                             .frame =
                                 [&](qv::Json* body, qv::Json& headers) {
                                   check(headers.is_object());
                                   if (body) roundTrip(*body);
                                 },
                             .protocolError = [&](const std::string&) { stopped = true; },
                         },
                         kLimits);
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    reader.append(stream.substr(at, chunk));
    // Pending data stays bounded: a stall is given up at the cap, a body at its length.
    check(stopped || reader.pendingBytes() <= kLimits.maxStalledBytes + chunk);
  }
  return 0;
}
