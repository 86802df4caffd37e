#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "core/lang/TextSource.h"
#include "platform/value/Json.h"

namespace qv {

// The base of every data record. A record declares its fields in an explicit table; server data
// fills only those fields (converted to their type) and the parameter map, never an internal
// field. Hooks take over single keys; named text fields are translated from a repository of the
// language table after every update; "setData" fires after every update that is not silent.
class DataMapper {
 public:
  struct Config {
    NamedCallbacks callbacks;
    NamedCallbacks events;
  };

  explicit DataMapper(const Config& config = {});
  virtual ~DataMapper();
  DataMapper(const DataMapper&) = delete;
  DataMapper& operator=(const DataMapper&) = delete;

  virtual void setData(const Json& data, bool silent = false);
  virtual Json toJSON() const;
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  // Every key ever received, last value wins.
  const Json& params() const { return params_; }
  CallbackManager& callbackManager() { return callbacks_; }
  bool undestructable = false;

 protected:
  // Field declarations, made once in the record's constructor.
  void field(const std::string& name, bool& target);
  void field(const std::string& name, int& target);
  void field(const std::string& name, double& target);
  void field(const std::string& name, std::string& target);
  void field(const std::string& name, Json& target);
  // Takes over a key (the key names a member whose type needs more than a conversion).
  void hook(const std::string& name, std::function<void(const Json& value)> setter);
  // Takes over the translation of a multilingual field; returns its new text.
  void translateHook(const std::string& name,
                     std::function<std::string(const std::string& name, const Json& params)> translator);

  // The translation repository, the field holding the entity code, and the multilingual fields in
  // the order of their texts; the fields toJSON writes.
  void setMultilang(std::string repository, std::string codeField, std::vector<std::string> fields);
  void setProps(std::vector<std::string> props) { props_ = std::move(props); }

  virtual void translate();
  // Current value of a declared field as JSON.
  Json fieldValue(const std::string& name) const;

  // Language texts for translation; the application's current source unless set.
  void setTextSource(std::shared_ptr<const TextSource> source) { textSource_ = std::move(source); }

 private:
  struct Field {
    std::function<void(const Json&)> assign;
    std::function<Json()> read;
  };
  bool declares(const std::string& name) const;
  void assignTranslation(const std::string& name, const std::string& text);

  CallbackManager callbacks_;
  Json params_ = Json::object();
  std::map<std::string, Field> fields_;
  std::map<std::string, std::function<void(const Json&)>> hooks_;
  std::map<std::string, std::function<std::string(const std::string&, const Json&)>> translateHooks_;
  std::string multilangRepo_;
  std::string multilangRepoKey_;
  std::vector<std::string> multilangProps_;
  std::vector<std::string> props_;
  std::shared_ptr<const TextSource> textSource_;
  bool destroyed_ = false;
};

}  // namespace qv
