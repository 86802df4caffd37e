#pragma once

#include <functional>
#include <memory>
#include <span>

#include "assets/loader/ContentTransfer.h"

namespace qv {

class Sound;

// The sound pool's transfer object, kept as the loaded sound: the downloaded bytes and, when the
// pool was given a decoder (the sound library's seam), the playable sound made of them. A body
// the decoder refuses counts as an input/output failure.
class SoundLoader final : public ContentTransfer {
 public:
  using Decoder = std::function<std::shared_ptr<Sound>(std::span<const std::uint8_t> bytes)>;

  SoundLoader(std::shared_ptr<HttpClient> http, Decoder decoder)
      : ContentTransfer(std::move(http)), decoder_(std::move(decoder)) {}

  // Null until a download has been decoded (always null without a decoder).
  const std::shared_ptr<Sound>& sound() const { return sound_; }

 protected:
  std::string accept(std::span<const std::uint8_t> body) override;

 private:
  Decoder decoder_;
  std::shared_ptr<Sound> sound_;
};

}  // namespace qv
