#pragma once

#include <memory>
#include <string>

#include "heroes/organizer/CardCollectionOrganizer.h"
#include "platform/value/Json.h"
#include "platform/value/Params.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Hero;
class ProgressWindow;
class RpcPool;

// What the four organizer pages share: the load call behind a loading window, the card pictures
// preloaded, the organizer shown full-screen, and the leave check that asks before unsaved moves
// are dropped. None stays in the page history; each leaves to the page its opener named.
class OrganizerPage : public WindowPage {
 public:
  explicit OrganizerPage(const Config& config);

  void displayPage() override;
  bool executeBeforeExitPageCallback() override;
  void closeContent() override;
  void destroy() override;

  const std::shared_ptr<CardCollectionOrganizer>& organizer() const { return organizer_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool loadingShown() const { return loading_ != nullptr; }
  bool savingShown() const { return saving_ != nullptr; }

 protected:
  struct Load {
    std::string procedure;
    Json params = Json::object();
    bool followDownloads = true;  // the loading window follows the picture downloads
  };
  virtual Load load() const = 0;
  // The reply's rows for both zones (the call's data; null when it failed).
  virtual void loaded(const Json& data) = 0;
  virtual CardCollectionOrganizer::Config organizerConfig() = 0;
  // After the organizer is on screen: the page's tips.
  virtual void shown() {}
  // Whether the page has anything to show once loaded; false leaves at once.
  virtual bool worthShowing() const { return true; }
  // Where the page goes when it is done with.
  virtual void leave();
  // A save the server took, before the page leaves.
  virtual void saveTaken(const Json& data) { (void)data; }

  // The hero pages: a saving window while the save runs, leaving once it succeeded.
  void leaveAfterSave(CardCollectionOrganizer::Config& config, const std::string& savingHeading);
  void leaveOnDone(CardCollectionOrganizer::Config& config);
  void leaveOnCancel(CardCollectionOrganizer::Config& config);
  int heroId() const;

  Json rightRows_ = Json::array();
  Json leftRows_ = Json::array();

 private:
  std::shared_ptr<Window> makeWindow() override;
  void loadComplete(const Json& reply);
  void renderWindow();
  void closeLoading();
  void closeSaving();

  std::shared_ptr<Hero> hero_;
  std::string backPage_;
  std::shared_ptr<Params> backPageParams_;
  std::shared_ptr<ProgressWindow> loading_;
  std::shared_ptr<ProgressWindow> saving_;
  std::shared_ptr<RpcPool> pool_;
  Json reply_;
  std::shared_ptr<CardCollectionOrganizer> organizer_;
  bool skipCheck_ = false;
  bool closing_ = false;
};

}  // namespace qv
