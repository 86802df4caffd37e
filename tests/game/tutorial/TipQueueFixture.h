#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/StorageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "ui/boxes/TableTexts.h"
#include "ui/interaction/StagedUiTest.h"
#include "ui/popups/SmallPopup.h"

namespace qv::test {

// A tip queue on a stage with a language table of tips "a" to "e" (and "long"), its own storage,
// a switch for the sign-in and a recorder of its remote calls, each waiting for the test's reply.
class TipQueueTest : public StagedUiTest {
 protected:
  struct Call {
    std::string procedure;
    Json params;
    std::function<void(const Json*)> done;
  };

  TipQueueTest() {
    SmallPopup::resetForTesting();
    DataDirectory::set(dir.path());
    storage = std::make_shared<StorageManager>();
    Json texts = Json::object();
    for (const char* code : {"a", "b", "c", "d", "e"})
      texts[code] = Json::array({std::string("Header ") + code, std::string("Text of ") + code});
    texts["long"] = Json::array({"Long", words(60)});
    context().setTextSource(std::make_shared<TableTexts>(texts));
    tips = makeQueue();
  }
  ~TipQueueTest() override {
    tips.reset();
    SmallPopup::resetForTesting();
    DataDirectory::set({});
  }

  std::shared_ptr<TutorialManager> makeQueue() {
    return std::make_shared<TutorialManager>(TutorialManager::Config{
        .storage = storage,
        .signedIn = [this] { return signedIn; },
        .call =
            [this](const std::string& procedure, const Json& params, std::function<void(const Json*)> done) {
              calls.push_back({procedure, params, done});
            }});
  }

  std::vector<std::string> codes() const {
    std::vector<std::string> list;
    for (const auto& tip : tips->queue()) list.push_back(tip.code);
    return list;
  }
  std::vector<std::string> procedures() const {
    std::vector<std::string> list;
    for (const auto& call : calls) list.push_back(call.procedure);
    return list;
  }
  // Answers the oldest unanswered call of the procedure.
  void answer(const std::string& procedure, const Json* data) {
    for (auto& call : calls)
      if (call.procedure == procedure && call.done) {
        auto done = std::exchange(call.done, nullptr);
        done(data);
        return;
      }
    ADD_FAILURE() << "no call to " << procedure << " waits";
  }
  // The player presses the bubble's close mark; the close fades out.
  void closeBubble() {
    ASSERT_NE(tips->popup(), nullptr);
    tips->popup()->closeByUI();
    advanceMs(1000);
  }
  static std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Steel your deck before the storm. ";
    return text;
  }

  TempDir dir;
  std::shared_ptr<StorageManager> storage;
  std::shared_ptr<TutorialManager> tips;
  std::vector<Call> calls;
  bool signedIn = false;
};

}  // namespace qv::test
