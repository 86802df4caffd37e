#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundResources.h"
#include "core/app/AppManager.h"
#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/sound/VirtualOutput.h"
#include "platform/tween/TweenEngine.h"
#include "support/VirtualLoopTest.h"
#include "support/net/FakeHttpClient.h"

namespace qv::test {

// Sounds on the virtual clock: a recording mixer output, a scripted content host, a fresh
// application object, and playlists the test serves by name.
class SoundTest : public VirtualLoopTest {
 protected:
  SoundTest() {
    auto recording = std::make_unique<VirtualOutput>();
    output_ = recording.get();
    AudioMixer::resetForTesting(std::move(recording));
    TweenEngine::resetForTesting();
    AppManager::resetForTesting();
    ServerLink::resetForTesting();
    Servers::resetForTesting();
    SoundManager::resetForTesting();
    SoundResources::resetForTesting();
    http_ = std::make_shared<FakeHttpClient>();
    ServerLink::setHttp(http_);
  }
  ~SoundTest() override { SoundResources::resetForTesting(); }

  static std::string contentUrl(const std::string& path) { return "http://cdn.quarvyn.example" + path; }

  // A library whose playlists come from playlists_ (answered at once unless held back).
  template <class Library = SoundManager>
  std::shared_ptr<Library> makeLibrary() {
    return Library::create({.fetchPlaylist = [this](const std::string& name, auto done) {
      ++playlistFetches_[name];
      auto data = playlists_.count(name) ? playlists_[name] : Json{{"name", name}, {"tracks", Json::array()}};
      if (holdPlaylists_)
        heldPlaylists_.push_back([done, data] { done(data); });
      else
        done(data);
    }});
  }

  // Serves a sound file for a content path on the content host.
  void host(const std::string& path, double ms = 200) { http_->respond(contentUrl(path), wav(ms)); }
  static std::string wav(double ms) {
    auto bytes = wavFile(ms);
    return {bytes.begin(), bytes.end()};
  }

  const std::vector<VirtualOutput::Start>& starts() const { return output_->starts(); }

  VirtualOutput* output_ = nullptr;
  std::shared_ptr<FakeHttpClient> http_;
  std::map<std::string, Json> playlists_;
  std::map<std::string, int> playlistFetches_;
  bool holdPlaylists_ = false;
  std::vector<std::function<void()>> heldPlaylists_;
};

}  // namespace qv::test
