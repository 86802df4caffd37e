/*
 * Reads a packaged picture whole into memory and decodes it, checking its size on disk before
 * allocating the buffer; nothing is kept, so each call reads the file again.
 */
#include "assets/images/PackagedImage.h"

#include <fstream>
#include <vector>

#include "platform/log/Log.h"

namespace qv {

BitmapDataPtr PackagedImage::instantiate() const {
  std::error_code error;
  auto size = std::filesystem::file_size(file_, error);
  // The limit, 32 << 20, is 33,554,432 bytes; a file of exactly that size still passes.
  if (error || size > kMaxFileBytes) {
    Log::error("images: the packaged picture " + path_ + " cannot be read");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(size);
  std::ifstream in(file_, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
    Log::error("images: the packaged picture " + path_ + " cannot be read");
    return nullptr;
  }
  auto bitmap = BitmapData::decode(bytes);
  if (!bitmap) Log::error("images: the packaged picture " + path_ + " cannot be decoded");
  return bitmap;
}

}  // namespace qv
