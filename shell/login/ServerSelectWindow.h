#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class ServerStatusPanel;

// The server picker. select() fetches the server list from the coordinator (no message when that
// fails: the built-in servers are listed instead), shows one status row per server, preselects the
// fastest server that answers once every row has reported, and on OK hands the chosen host on.
// The back key does nothing here.
class ServerSelectWindow : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "ServerSelectWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"frame", "heading", "ok", "region"};
  static constexpr const char* kDefaultHeader = "Connect to server";
  static constexpr std::size_t kMaxServers = 8;
  static constexpr double kRowGap = 10;
  static constexpr double kDimmedOkAlpha = 0.3;

  struct Config : ModalWindow::Config {
    std::string header;
    // Called with the chosen host (empty when none was chosen); default: the application's
    // connectToServer.
    std::function<void(const std::string& host)> onSelect;
    // Where a server's status page is asked for; default: the host itself.
    std::function<std::string(const std::string& host)> statusHost;
    Json servers;  // the records listed ({host, name})
  };

  static void select(Config config);
  // The picker over a list of server records ({host, name}), shown at once.
  static std::shared_ptr<ServerSelectWindow> open(const Config& config, const Json& servers);
  // The records of a fetched list worth showing: objects with a plain host name (and port),
  // at most kMaxServers; the built-in servers when none is left.
  static Json usableServers(const Json& fetched);

  const std::vector<std::shared_ptr<ServerStatusPanel>>& rows() const { return rows_; }
  const std::string& selectedHost() const { return selectedHost_; }
  bool okEnabled() const { return okEnabled_; }
  void choose(ServerStatusPanel& row);
  void confirm();

 protected:
  ServerSelectWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void statusLoaded(ServerStatusPanel& row);
  void preselectFastest();
  void setOkEnabled(bool enabled);

  std::function<void(const std::string&)> onSelect_;
  std::vector<std::shared_ptr<ServerStatusPanel>> rows_;
  std::string selectedHost_;
  bool chosenByHand_ = false;
  bool okEnabled_ = false;
};

}  // namespace qv
