#pragma once

#include <memory>
#include <string>

#include "../../shell/WorldTexts.h"
#include "../organizer/OrganizerTest.h"
#include "assets/images/ImageLibrary.h"
#include "core/lang/TextSource.h"
#include "heroes/creation/HeroCreationRegistration.h"
#include "platform/display/BitmapData.h"

namespace qv::test {

// The path of a picture the fixture's image library holds.
inline std::string picturePath(const std::string& name) {
  return "/p/" + name + ".png";
}

// Hero creation over the lobby fixture with its scripted connection, in the test world's English,
// with an image library already holding the pictures the records name (40 x 30 each).
class HeroCreationTest : public OrganizerTest {
 protected:
  HeroCreationTest() {
    HeroCreationRegistration::install();
    lang = useWorldTexts(context(), http, [this] { advanceMs(50); });
    TextSource::setCurrent(lang);
    library = ImageLibrary::create();
    AppManager::managers().set<ImageLibrary>(library);
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
      library->put(picturePath(name), BitmapData::create(40, 30, false, 0xFF336699));
  }
  ~HeroCreationTest() override { TextSource::setCurrent(nullptr); }

  static std::string path(const std::string& name) { return picturePath(name); }
  // Answers the last call of the action with the server's error codes.
  bool refuse(const std::string& action, const Json& errors) {
    auto found = sentOf(action);
    if (found.empty()) return false;
    socket->feed(serverFrame({{"rpcId", found.back().rpcId}},
                             {{"success", false}, {"data", Json()}, {"errors", errors}}));
    advanceMs(0);
    return true;
  }
  template <class P>
  std::shared_ptr<P> page() {
    return std::dynamic_pointer_cast<P>(section()->page());
  }
  // Every message box closed.
  void closeMessages() {
    for (const auto& window : WindowManager::windows())
      if (std::dynamic_pointer_cast<AlertWindow>(window) && !window->closed()) window->close();
    settle();
  }

  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<LangManager> lang;
  std::shared_ptr<ImageLibrary> library;
};

}  // namespace qv::test
