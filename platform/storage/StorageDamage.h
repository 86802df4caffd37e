#pragma once

#include <functional>
#include <string>

namespace qv {

// Damage found in the stored files (a database, its write-ahead log or the key file). Each find
// goes to the log even without --verbose; the player is told once per run that stored settings
// could not be read.
class StorageDamage {
 public:
  static constexpr const char* kPlayerMessage =
      "Some saved settings could not be read and were reset. The damaged files were kept.";

  static void report(const std::string& what);
  // How the application tells the player: called once, at the first damage or at once when
  // damage was found before it was installed.
  static void onNotice(std::function<void()> tell);
  static void resetForTesting();
};

}  // namespace qv
