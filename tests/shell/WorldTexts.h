/*
 * Gives a test the English texts through the same language manager the client uses, without a
 * network. The text file is read from the source tree and set as the fake client's answer, then
 * the manager is created and the caller's `settle` lets time pass. Last, the manager is registered
 * with the application and made the context's text source.
 */
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "support/net/FakeHttpClient.h"
#include "ui/base/StandaloneUiContext.h"

namespace qv::test {

// The test world's English texts as the running client loads them, for screens people look at.
// `settle` lets the language's download answer.
inline std::shared_ptr<LangManager> useWorldTexts(StandaloneUiContext& context,
                                                  const std::shared_ptr<FakeHttpClient>& http,
                                                  const std::function<void()>& settle) {
  std::ifstream file(std::string(QUARVYN_SOURCE_DIR) + "/tools/testserver/world/http/data/lang/en.txt");
  std::stringstream text;
  text << file.rdbuf();
  // Set before the manager is created, so that its request finds an answer waiting.
  http->respond("http://world.test/data/lang/en.txt", text.str());
  auto lang =
      LangManager::create({.defaultLang = "en",
                           .http = http,
                           .host = "world.test",
                           .fetchLanguageList = [](std::function<void(const Json&)> done) {
                             done(Json::array({{{"code", "en"}, {"name", "English"}, {"locale", "en_US"}},
                                               {{"code", "de"}, {"name", "Deutsch"}, {"locale", "de_DE"}}}));
                           }});
  settle();
  AppManager::managers().set<LangManager>(lang);
  context.setTextSource(lang);
  return lang;
}

}  // namespace qv::test
