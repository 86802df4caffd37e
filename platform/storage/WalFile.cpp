/*
 * Checks an SQLite write-ahead log by reading it alone, without opening the database. check()
 * verifies the header, then walks the frames with one running checksum until the file ends, a
 * frame from an older generation appears or something does not match.
 */
#include "platform/storage/WalFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace qv {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;

std::uint32_t bigEndian(const unsigned char* p) {
  // Each byte is widened before the shift, since one of 0x80 or more shifted by 24 would not fit a
  // signed int.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t littleEndian(const unsigned char* p) {
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// The log's running checksum: pairs of 32-bit words, in the byte order the magic number names.
struct Checksum {
  bool bigEndianWords;
  std::uint32_t s0 = 0, s1 = 0;
  void add(const unsigned char* data, std::size_t size) {
    // Takes 8 bytes at a time. The second sum uses the first one's new value, so the order of the
    // two lines matters; both wrap at 32 bits.
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      std::uint32_t a = bigEndianWords ? bigEndian(data + i) : littleEndian(data + i);
      std::uint32_t b = bigEndianWords ? bigEndian(data + i + 4) : littleEndian(data + i + 4);
      s0 += a + s1;
      s1 += b + s0;
    }
  }
  bool matches(const unsigned char* stored) const {
    // Stored sums are big-endian whatever byte order the magic number gives for the summed words.
    return bigEndian(stored) == s0 && bigEndian(stored + 4) == s1;
  }
};

bool validPageSize(std::uint32_t size) {
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
  // not.
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::filesystem::path WalFile::of(const std::filesystem::path& database) {
  std::filesystem::path log = database;
  log += "-wal";
  return log;
}

WalFile::State WalFile::check(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  if (!in) return State::Absent;
  std::array<unsigned char, kHeaderBytes> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  std::size_t got = static_cast<std::size_t>(in.gcount());
  // An empty log holds no writes, so it is treated like none at all.
  if (got == 0) return State::Absent;
  if (got < header.size()) return State::Damaged;
  std::uint32_t magic = bigEndian(header.data());
  std::uint32_t pageSize = bigEndian(header.data() + 8);
  if ((magic != kMagicLittleEndian && magic != kMagicBigEndian) || !validPageSize(pageSize))
    return State::Damaged;
  Checksum sum{.bigEndianWords = magic == kMagicBigEndian};
  // The first 24 header bytes are covered by the sum held in the last 8.
  sum.add(header.data(), 24);
  if (!sum.matches(header.data() + 24)) return State::Damaged;

  // With 4096-byte pages a frame is 4120 bytes.
  std::vector<unsigned char> frame(kFrameHeaderBytes + pageSize);
  while (true) {
    in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    std::size_t read = static_cast<std::size_t>(in.gcount());
    // The file ended exactly between two frames.
    if (read == 0) return State::Intact;
    // Salts that differ mark frames left from before the last reset: the log ends there.
    bool sameGeneration =
        read >= 16 && std::equal(frame.begin() + 8, frame.begin() + 16, header.begin() + 16);
    // The salts are bytes 8 to 15 of a frame, so they can be compared once 16 bytes are read.
    if (read >= 16 && !sameGeneration) return State::Intact;
    // A frame that is cut short, and not known to be an old one, counts as damage.
    if (read < frame.size()) return State::Damaged;
    // The sum is never reset: it carries on from the header through each frame, so every frame
    // also vouches for those before it. It takes the first 8 header bytes and the page, leaving
    // out the salts and the stored sum.
    sum.add(frame.data(), 8);
    sum.add(frame.data() + kFrameHeaderBytes, pageSize);
    if (!sum.matches(frame.data() + 16)) return State::Damaged;
  }
}

}  // namespace qv
