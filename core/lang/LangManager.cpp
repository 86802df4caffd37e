/*
 * Keeps one language current and gets its table ready. Unless the configuration names a code, a
 * stored or default one is chosen when the server's list arrives; its file is then downloaded,
 * parsed and kept. setLang() serves the first choice, a later switch and each retry alike. It
 * changes lang_ at once while the table may follow later, so lookups can find nothing in between,
 * and an answer is compared with lang_ before it announces readiness or starts a retry. The
 * asynchronous handlers hold weak pointers and do nothing once the manager is gone.
 */
#include "core/lang/LangManager.h"

#include <cctype>

#include "core/lang/LangFile.h"
#include "core/lang/LanguageTable.h"
#include "core/net/Request.h"
#include "core/net/Rpc.h"
#include "core/net/UiHooks.h"
#include "core/storage/StorageManager.h"
#include "platform/loop/Loop.h"

namespace qv {

std::shared_ptr<LangManager> LangManager::create(Config config) {
  auto manager = std::shared_ptr<LangManager>(new LangManager(std::move(config)));
  // Runs after the shared_ptr exists, because start() and loadFile() call weak_from_this(), which
  // is still empty inside the constructor.
  manager->start();
  return manager;
}

LangManager::LangManager(Config config)
    : config_(std::move(config)),
      callbacks_({.callbacks = config_.callbacks}),
      defaultLang_(normalise(config_.defaultLang)),
      retryPause_(config_.retry) {}

LangManager::~LangManager() {
  destroyed_ = true;
  if (retryTimer_) Loop::main().clearTimeout(retryTimer_);
  for (auto& [code, request] : requests_) request->destroy();
  if (closeProgress_) closeProgress_();
}

std::string LangManager::normalise(const std::string& language) {
  std::string code;
  for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the first dash is replaced: en-US gives en_us, zh-Hant-TW gives zh_hant-tw.
  if (auto dash = code.find('-'); dash != std::string::npos) code[dash] = '_';
  return code;
}

bool LangManager::isPlainCode(const std::string& code) {
  if (code.empty() || code.size() > 32) return false;
  for (unsigned char c : code)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

void LangManager::start() {
  // Set before the list is asked for, so that languagesArrived() finds lang_ filled and keeps it.
  if (!config_.lang.empty()) setLang(config_.lang);
  auto fetch = config_.fetchLanguageList;
  if (!fetch) {
    fetch = [](std::function<void(const Json&)> done) {
      Rpc::execute({.procedure = "index.getAvailableLanguages",
                    .complete = [done](RpcEvent& event) { done(event.data); }});
    };
  }
  fetch([weak = weak_from_this()](const Json& languages) {
    if (auto self = weak.lock()) self->languagesArrived(languages);
  });
}

void LangManager::languagesArrived(const Json& languages) {
  availableLanguages_ = languages.is_array() ? languages : Json::array();
  for (const Json& record : availableLanguages_) {
    if (!record.is_object()) continue;
    std::string code = toPlainText(record.value("code", Json()));
    if (code.empty()) continue;
    offeredCodes_.insert(code);
    embededMap_[code] = isTruthy(record.value("embeded", Json()));
    std::string locale = toPlainText(record.value("locale", Json()));
    localeMap_[code] = locale;
    if (!locale.empty()) localeToCodeMap_[locale] = code;
    if (record.contains("altLocale") && record["altLocale"].is_array())
      for (const Json& alt : record["altLocale"]) localeToCodeMap_[toPlainText(alt)] = code;
  }
  if (!lang_.empty()) return;
  // A stored choice wins, unless the server no longer offers it: then the start would wait for a
  // file that never comes.
  auto stored = loadLang();
  // With en and de offered, a stored fr gives way to defaultCode(); with no codes offered, a
  // stored choice is taken unchecked.
  bool storedUsable = stored && !stored->empty() && (offeredCodes_.empty() || offeredCodes_.count(*stored));
  setLang(storedUsable ? *stored : defaultCode());
}

std::string LangManager::defaultCode() const {
  // For en_us: kept if it is itself a listed code with a locale, else the code whose locale or
  // altLocale is en_us, else en.
  if (auto it = localeMap_.find(defaultLang_); it != localeMap_.end() && !it->second.empty())
    return defaultLang_;
  if (auto it = localeToCodeMap_.find(defaultLang_); it != localeToCodeMap_.end()) return it->second;
  return "en";
}

std::optional<std::string> LangManager::loadLang() const {
  if (!config_.storage) return std::nullopt;
  auto value = config_.storage->getVar(kStorageKey);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

void LangManager::setLang(const std::string& code, Callback callback) {
  // A retry passes the current code and must keep its growing pause; only a switch to another code
  // starts the pauses over.
  if (code != lang_) retryPause_.reset();
  if (config_.storage) config_.storage->setVar(kStorageKey, code);
  lang_ = code;
  // Registered before the table is checked, so the callback is in place even when the language is
  // already held.
  if (callback) callbacks_.one("setLang", callback);
  if (loaded(code))
    callbacks_.execute("setLang");
  else
    loadFile(code);
}

void LangManager::loadFile(const std::string& code) {
  if (!closeProgress_) closeProgress_ = UiHooks::openWaitBox(kLoadingHeading);
  // The code is marked on its first attempt, not its first failure: insert() succeeds then and
  // messages may show, while later attempts for the same code are quiet.
  bool warned = !warnedCodes_.insert(code).second;
  if (!isPlainCode(code)) {
    if (!warned) UiHooks::warn("The language \"" + code + "\" cannot be loaded.");
    fileFailed(code);
    return;
  }
  auto weak = weak_from_this();
  // One request per code is kept; the earlier one is ended before its entry is overwritten.
  if (auto previous = requests_.find(code); previous != requests_.end()) previous->second->destroy();
  requests_[code] = Request::execute({.host = config_.host,
                                      .url = "/data/lang/" + code + ".txt",
                                      .suppressMessages = warned,
                                      .success =
                                          [weak, code](RequestEvent& event) {
                                            if (auto self = weak.lock())
                                              self->fileArrived(code, event.content);
                                          },
                                      .fail =
                                          [weak, code](RequestEvent&) {
                                            if (auto self = weak.lock()) self->fileFailed(code);
                                          },
                                      .http = config_.http,
                                      .maxBytes = LangFile::kMaxBytes});
}

void LangManager::fileArrived(const std::string& askedCode, const std::string& content) {
  auto parsed = LangFile::parse(content);
  if (!parsed) {
    // Needs its own set: warnedCodes_ already holds the code from loadFile(), so testing that one
    // would silence even the first refusal.
    if (refusedCodes_.insert(askedCode).second)
      UiHooks::warn("The language \"" + askedCode + "\" cannot be loaded.");
    fileFailed(askedCode);
    return;
  }
  // Filed under the code the file itself names; currentTable() looks up lang_, so the two must
  // agree.
  repo_[parsed->code] = std::move(parsed->table);
  // A file of an earlier choice does not announce the current language as ready.
  if (askedCode == lang_) finishLoading();
}

void LangManager::fileFailed(const std::string& askedCode) {
  if (askedCode == lang_) startRetry();
}

void LangManager::startRetry() {
  if (retryTimer_) return;
  retryTimer_ = Loop::main().setTimeout(retryPause_.nextDelayMs(), [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    // Cleared before setLang(), or a new failure would see a timer pending and not schedule the
    // next try.
    self->retryTimer_ = 0;
    self->setLang(self->lang_);
  });
}

void LangManager::finishLoading() {
  retryPause_.reset();
  // Closed and emptied before the callbacks run: a callback may call setLang(), whose loadFile()
  // opens a new box only when closeProgress_ is empty.
  if (auto close = std::move(closeProgress_)) close();
  closeProgress_ = nullptr;
  callbacks_.execute("setLang");
}

const Json* LangManager::currentTable() const {
  auto it = repo_.find(lang_);
  // Null until the table is held. The pointer goes into repo_, whose map nodes stay put when other
  // languages are added.
  return it == repo_.end() ? nullptr : &it->second;
}

std::string LangManager::curLocale() const {
  auto it = localeMap_.find(lang_);
  return it == localeMap_.end() ? std::string() : it->second;
}

bool LangManager::embeded() const {
  auto it = embededMap_.find(lang_);
  return it != embededMap_.end() && it->second;
}

bool LangManager::has(const std::string& key) const {
  const Json* table = currentTable();
  return table && LanguageTable::has(*table, key);
}

const Json* LangManager::getNode(const std::string& key) const {
  const Json* table = currentTable();
  return table ? LanguageTable::node(*table, key) : nullptr;
}

std::string LangManager::text(const std::string& key, const Json& selector,
                              const std::vector<Json>& args) const {
  const Json* table = currentTable();
  return table ? LanguageTable::text(*table, key, selector, args) : std::string();
}

}  // namespace qv
