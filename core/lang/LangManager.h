#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/callbacks/CallbackManager.h"
#include "core/lang/TextSource.h"
#include "core/net/RetryBackoff.h"
#include "platform/value/Json.h"

namespace qv {

class StorageManager;
class HttpClient;
class Request;

// The language list the server offers, the loaded language tables (kept for the run), the
// player's stored choice and text lookups. A language file that cannot be loaded, or is refused,
// is fetched again after 2 s, then after pauses doubling up to a minute; its failure is shown once
// per language, not on every retry. The download stops at the size the file reader takes.
class LangManager : public TextSource, public std::enable_shared_from_this<LangManager> {
 public:
  using LanguageListFetch = std::function<void(std::function<void(const Json& languages)> done)>;
  static constexpr int kRetryMs = 2000;
  static constexpr int kLongestRetryMs = 60'000;
  struct Config {
    std::string defaultLang;   // the platform's language, such as en-US
    std::string lang;          // a code to switch to at once
    NamedCallbacks callbacks;  // "setLang": the first language is ready
    std::shared_ptr<StorageManager> storage;
    std::shared_ptr<HttpClient> http;     // default: the application's
    std::string host;                     // default: the connection's host
    LanguageListFetch fetchLanguageList;  // default: the remote call "index.getAvailableLanguages"
    RetryBackoff::Config retry = {
        .firstDelayMs = kRetryMs, .longestDelayMs = kLongestRetryMs, .firstAtOnce = false};
  };
  static constexpr const char* kStorageKey = "language";
  static constexpr const char* kLoadingHeading = "Loading language ...";

  static std::shared_ptr<LangManager> create(Config config);
  ~LangManager() override;

  void setLang(const std::string& code, Callback callback = {});
  std::optional<std::string> loadLang() const;

  const std::string& curLang() const { return lang_; }
  std::string curLocale() const;
  bool embeded() const;
  const std::string& defaultLang() const { return defaultLang_; }
  const Json& availableLanguages() const { return availableLanguages_; }
  // The code the platform's language maps to, else "en".
  std::string defaultCode() const;

  bool has(const std::string& key) const;
  const Json* getNode(const std::string& key) const;
  std::string text(const std::string& key, const Json& selector, const std::vector<Json>& args) const;
  std::string text(const std::string& key, const Json& selector = 0) const override {
    return text(key, selector, {});
  }
  bool loaded(const std::string& code) const { return repo_.count(code) != 0; }

  // A language code goes into a file path only when it is letters, digits, '_' and '-'.
  static bool isPlainCode(const std::string& code);
  static std::string normalise(const std::string& language);

 private:
  explicit LangManager(Config config);
  void start();
  void languagesArrived(const Json& languages);
  void loadFile(const std::string& code);
  void fileArrived(const std::string& askedCode, const std::string& content);
  void fileFailed(const std::string& askedCode);
  void finishLoading();
  void startRetry();
  const Json* currentTable() const;

  Config config_;
  CallbackManager callbacks_;
  std::string defaultLang_;
  std::string lang_;
  Json availableLanguages_ = Json::array();
  std::map<std::string, bool> embededMap_;
  std::map<std::string, std::string> localeMap_;
  std::map<std::string, std::string> localeToCodeMap_;
  std::set<std::string> offeredCodes_;
  std::map<std::string, Json> repo_;
  std::set<std::string> warnedCodes_;
  std::set<std::string> refusedCodes_;                        // arrived but unreadable: told once
  std::map<std::string, std::shared_ptr<Request>> requests_;  // by code, so they end with the manager
  std::function<void()> closeProgress_;
  std::uint64_t retryTimer_ = 0;
  RetryBackoff retryPause_;
  bool destroyed_ = false;
};

}  // namespace qv
