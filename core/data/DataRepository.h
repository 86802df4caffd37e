#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "platform/value/Json.h"

namespace qv {

class Connection;
class HttpClient;

// The reference data sets the server supplies once per run (card frames, attributes, combos,
// character icons, attribute effects and their icons), by remote call or JSON file. "allLoaded"
// fires when every load in flight has finished, successfully or not, or the calls timed out.
class DataRepository : public std::enable_shared_from_this<DataRepository> {
 public:
  struct Config {
    std::shared_ptr<Connection> connection;  // default: the application's
    std::shared_ptr<HttpClient> http;        // default: the application's
    std::string host;                        // default: the connection's host
  };
  using Source = std::pair<std::string, std::string>;  // set name, procedure or "/file.json"

  static std::shared_ptr<DataRepository> create(Config config = {});
  // The start-up list, in its order.
  static std::vector<Source> referenceSets();

  void loadMultiple(const std::vector<Source>& list, Callback callback = {});
  void loadOne(const std::string& name, const std::string& procedure, Callback callback = {});
  void loadFile(const std::string& name, const std::string& url, Callback callback = {});

  // The whole set for an empty key, else its member; null when absent.
  Json getData(const std::string& name, const std::string& key = {}) const;
  bool hasData(const std::string& name) const { return sets_.contains(name); }
  void setDataItem(const std::string& name, const Json& key, const Json& value);
  // Whether there was a member; null for a key that is none, empty or 0.
  Json removeDataItem(const std::string& name, const Json& key);
  int loading() const { return loading_; }
  // A batch of the last loadMultiple had no answer within its time-out.
  bool timedOut() const { return timedOut_; }

 private:
  explicit DataRepository(Config config) : config_(std::move(config)) {}
  void begin(const Callback& callback);
  void finished();

  Config config_;
  Json sets_ = Json::object();
  int loading_ = 0;
  bool timedOut_ = false;
  CallbackManager callbacks_;
};

}  // namespace qv
