#pragma once

#include <optional>

#include "core/store/Store.h"
#include "ui/panel/Panel.h"

namespace qv {

// A panel bound to a list store, which it owns: rendering asks for data (shows it when the store
// holds some, else loads when autoload is on), a spinner shows while a load runs, and every data
// notice renders the rows anew. The variants draw the rows; the base only keeps the bookkeeping.
class DataPanel : public Panel {
 public:
  struct Config : Panel::Config {
    Json data;                     // a plain store over this data
    Json columns;                  // handed to that store
    std::shared_ptr<Store> store;  // wins over data
    std::shared_ptr<Panel> preloader;
    std::optional<bool> autoload;     // default true
    std::optional<bool> clearOnLoad;  // default false
  };

  static std::shared_ptr<DataPanel> create(const Config& config);
  ~DataPanel() override;

  const std::shared_ptr<Store>& store() const { return store_; }
  // On a rendered panel the listeners move to the new store.
  void setStore(std::shared_ptr<Store> store);
  const std::shared_ptr<Panel>& preloader() const { return preloader_; }
  bool preloading() const { return preloading_; }
  bool dataRendered() const { return dataRendered_; }
  bool autoload() const { return autoload_; }

  void render() override;
  void clean() override;

  virtual void onData();
  virtual void onError();
  virtual void onLoad();
  void showPreloader();
  void hidePreloader();
  virtual void clearData();
  virtual void renderData();

 protected:
  DataPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  void announceContentChange();

 private:
  void attachStore();
  void detachStore();

  std::shared_ptr<Store> store_;
  std::shared_ptr<Panel> preloader_;
  bool preloading_ = false;
  bool dataRendered_ = false;
  bool autoload_ = true;
  bool clearOnLoad_ = false;
  std::vector<Subscription> storeListeners_;
};

}  // namespace qv
