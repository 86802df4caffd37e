#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heroes/creation/RaceAvatar.h"
#include "platform/value/Json.h"
#include "ui/layout/Region.h"
#include "ui/window/WindowPage.h"

namespace qv {

class ProgressWindow;
class Race;
class RaceSelectPanel;
class RpcPool;

// What the race and the character choice share: the records loaded behind a progress window
// that follows the picture downloads, every picture preloaded, then a full-screen window with a
// header and one picture panel per record; a tap on a panel moves on. A failed load shows the
// window with its header and no panels.
class RecordChoicePage : public WindowPage {
 public:
  static constexpr const char* kHeader = "choose_race_header";

  explicit RecordChoicePage(const Config& config);

  void displayPage() override;
  void closeContent() override;
  void destroy() override;

  const std::vector<std::shared_ptr<Race>>& records() const { return records_; }
  const std::vector<std::shared_ptr<RaceSelectPanel>>& panels() const { return panels_; }
  bool loadingShown() const { return loading_ != nullptr; }
  // The random source of the panels' cross-fades (tests make it exact).
  static RaceAvatar::Random& random();

 protected:
  struct Load {
    std::string procedure;
    Json params = Json::object();
  };
  virtual Load load() const = 0;
  virtual std::shared_ptr<Race> record(const Json& row) const = 0;
  virtual std::string descriptionKey() const = 0;
  // The region of the panel at that place among count panels.
  virtual Region::Config region(std::size_t place, std::size_t count) const = 0;
  virtual void choose(const std::shared_ptr<Race>& record) = 0;
  // The page this creation ends on, as the opener named it.
  const std::string& redirectOnHeroCreate() const { return redirect_; }

 private:
  std::shared_ptr<Window> makeWindow() override;
  void loaded(const Json& rows);
  void preload();
  void renderWindow();
  void closeLoading();
  bool gone() const { return destroyed() || closing_; }

  std::string redirect_;
  std::vector<std::shared_ptr<Race>> records_;
  std::vector<std::shared_ptr<RaceSelectPanel>> panels_;
  std::shared_ptr<ProgressWindow> loading_;
  std::shared_ptr<RpcPool> pool_;
  bool closing_ = false;
};

}  // namespace qv
