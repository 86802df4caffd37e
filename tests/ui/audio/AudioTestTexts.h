/*
 * Answers text lookups from a small fixed table, so tests can compare labels without loading a
 * language. The parameters are ignored, and an unknown key gives an empty string instead of an
 * error.
 */
#pragma once

#include <map>
#include <string>

#include "core/lang/TextSource.h"

namespace qv::test {

// The English texts of the audio settings window.
class AudioTestTexts : public TextSource {
 public:
  std::string text(const std::string& key, const Json&) const override {
    // Built on the first call and shared by all instances from then on.
    static const std::map<std::string, std::string> texts = {
        {"audio_settings_header", "Sound and music"},
        {"audio_settings_mute_all", "Mute everything"},
        {"audio_settings_music", "Music"},
        {"audio_settings_sounds", "Sounds"},
        {"audio_settings_mute_notifications", "Mute notifications"},
        {"message_ok_button", "OK"},
    };
    auto found = texts.find(key);
    return found == texts.end() ? "" : found->second;
  }
};

}  // namespace qv::test
