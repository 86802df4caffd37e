#pragma once

#include <filesystem>

namespace qv {

// Reads a database's write-ahead log ("<file>-wal") the way the database will, to tell beforehand
// whether it is damaged: the database would drop a damaged log's writes without a word.
class WalFile {
 public:
  enum class State { Absent, Intact, Damaged };

  static std::filesystem::path of(const std::filesystem::path& database);
  // Absent for a missing or empty log. Damaged for a header or a frame whose checksum fails, or
  // a frame cut short; frames of an earlier generation (other salts) end the log as usual.
  static State check(const std::filesystem::path& log);
};

}  // namespace qv
