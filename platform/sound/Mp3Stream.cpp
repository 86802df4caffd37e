/*
 * Decodes MP3 bytes held in memory through mpg123, which pulls them by way of the two reader
 * callbacks below. Both scanFrames and open set the decoder up with openDecoder; the first only
 * measures the length, the second returns a stream placed at its start frame. After that, read
 * advances the decoder until it is dry, and a dry stream stays so.
 */
#include "platform/sound/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/sound/EncodedAudio.h"
#include "platform/sound/PcmBuffer.h"

namespace qv {

namespace {

bool libraryReady() {
  static std::once_flag once;
  static bool ready = false;
  // Runs once per process; a failed start is remembered, and every later openDecoder then fails.
  std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
  return ready;
}

mpg123_ssize_t readSource(void* handle, void* buffer, std::size_t count) {
  auto& [bytes, offset] = *static_cast<Mp3Stream::Source*>(handle);
  // Near the end only the remainder is copied; at the end this is 0, which mpg123 takes as the end
  // of the data.
  std::size_t length = std::min(count, bytes.size() - offset);
  std::memcpy(buffer, bytes.data() + offset, length);
  offset += length;
  return static_cast<mpg123_ssize_t>(length);
}

off_t seekSource(void* handle, off_t offset, int whence) {
  auto& [bytes, position] = *static_cast<Mp3Stream::Source*>(handle);
  off_t base = whence == SEEK_CUR   ? static_cast<off_t>(position)
               : whence == SEEK_END ? static_cast<off_t>(bytes.size())
                                    : 0;
  off_t target = base + offset;
  // A target equal to the size is allowed, as it is the end position. Anything outside leaves the
  // position as it was, which keeps the subtraction in readSource from wrapping.
  if (target < 0 || target > static_cast<off_t>(bytes.size())) return -1;
  position = static_cast<std::size_t>(target);
  return target;
}

}  // namespace

// Anything else (a WAV file, a picture) is not searched for stray sync bits.
bool Mp3Stream::looksLikeMp3(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0) return true;
  // The sync is eleven set bits: FF FB passes because FB & E0 is E0, while FF 1B fails.
  return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

Mp3Stream::Mp3Stream(std::span<const std::uint8_t> bytes) : source_{bytes, 0} {}

Mp3Stream::~Mp3Stream() {
  // Null when openDecoder gave up before or at creating the handle; its later failures leave a
  // handle that is released here.
  if (!handle_) return;
  mpg123_close(handle_);
  mpg123_delete(handle_);
}

bool Mp3Stream::openDecoder() {
  if (!looksLikeMp3(source_.bytes) || !libraryReady()) return false;
  handle_ = mpg123_new(nullptr, nullptr);
  if (!handle_) return false;
  mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // One output format only: mpg123 converts every file to it, so no format change reaches the mixer.
  if (mpg123_format_none(handle_) != MPG123_OK ||
      mpg123_format(handle_, PcmBuffer::kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
    return false;
  if (mpg123_replace_reader_handle(handle_, &readSource, &seekSource, nullptr) != MPG123_OK) return false;
  // mpg123 keeps this pointer and uses it on later reads and seeks, so the stream object must stay
  // at one address while the handle lives.
  if (mpg123_open_handle(handle_, &source_) != MPG123_OK) return false;
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  return mpg123_getformat(handle_, &rate, &channels, &encoding) == MPG123_OK && rate == PcmBuffer::kRate &&
         channels == PcmBuffer::kChannels && encoding == MPG123_ENC_SIGNED_16;
}

std::optional<std::size_t> Mp3Stream::scanFrames(std::span<const std::uint8_t> bytes) {
  // No audio_ is set here: the bytes are only borrowed until this local stream ends with the call.
  Mp3Stream stream(bytes);
  if (!stream.openDecoder() || mpg123_scan(stream.handle_) != MPG123_OK) return std::nullopt;
  off_t length = mpg123_length(stream.handle_);
  if (length <= 0) return std::nullopt;
  return static_cast<std::size_t>(length);
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::shared_ptr<const EncodedAudio> audio,
                                           std::size_t startFrame) {
  if (!audio) return nullptr;
  std::unique_ptr<Mp3Stream> stream(new Mp3Stream(audio->bytes()));
  // Keeps alive the bytes that source_ merely points into.
  stream->audio_ = std::move(audio);
  if (!stream->openDecoder()) return nullptr;
  // The scan builds the frame index that makes the seek exact.
  if (startFrame > 0 && (mpg123_scan(stream->handle_) != MPG123_OK ||
                         mpg123_seek(stream->handle_, static_cast<off_t>(startFrame), SEEK_SET) < 0))
    return nullptr;
  stream->startFrame_ = startFrame;
  return stream;
}

std::size_t Mp3Stream::read(std::int16_t* out, std::size_t frames) {
  std::size_t written = 0;
  int idle = 0;  // calls that gave nothing: damaged data must not spin the audio thread
  while (written < frames && !dry_) {
    std::size_t done = 0;
    int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out + written * PcmBuffer::kChannels),
                             (frames - written) * PcmBuffer::kBytesPerFrame, &done);
    // Counted before the result is checked, since the call that reports the end may still have
    // delivered frames.
    written += done / PcmBuffer::kBytesPerFrame;
    // Any output resets the count, so only a third empty call in a row ends the stream.
    idle = done > 0 ? 0 : idle + 1;
    // The format table holds one format, so a new format is ours again; anything else ends it.
    if ((result != MPG123_OK && result != MPG123_NEW_FORMAT) || idle > 2) dry_ = true;
  }
  return written;
}

}  // namespace qv
