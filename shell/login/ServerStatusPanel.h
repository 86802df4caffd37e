#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class JsonRequest;
class MovieClip;
class RequestEvent;

// One server of the picker: its name and host, and the answer of its status page ("/status"):
// up or down, how many players, and how fast it answered (a bar with a step per 150 ms). A row
// starts disabled (dimmed, no clicks); the picker enables the rows that answered "up".
class ServerStatusPanel : public Panel {
 public:
  static constexpr const char* kSkin = "ServerStatusPanel";
  static constexpr double kLatencyStepMs = 150;
  static constexpr double kRowHeight = 46;
  static constexpr double kDisabledAlpha = 0.3;

  struct Config : Panel::Config {
    std::string host;
    std::string name;
    std::string statusHost;  // where the status page is asked for; default: host
    bool disabled = true;
    std::function<void(ServerStatusPanel&)> statusLoaded;
    std::function<void(ServerStatusPanel&)> chosen;
  };

  static std::shared_ptr<ServerStatusPanel> create(const Config& config);

  // Asks the status page; statusLoaded follows, answered or not.
  void loadStatus();
  void setSelected(bool selected);
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  const std::string& host() const { return host_; }
  bool loaded() const { return loaded_; }
  bool up() const { return up_; }
  int latency() const { return latency_; }
  bool selected() const { return selected_; }
  // The latency bar's frame for a latency in milliseconds: one step per 150 ms, from 1 to the
  // bar's last frame.
  static int latencyFrame(int latencyMs, int frames);
  // Takes the status answer as if it had come after elapsedMs.
  void statusArrived(const Json& answer, int elapsedMs);

 protected:
  ServerStatusPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void click();

  std::string host_;
  std::string statusHost_;
  std::function<void(ServerStatusPanel&)> statusLoaded_;
  std::function<void(ServerStatusPanel&)> chosen_;
  std::shared_ptr<JsonRequest> request_;
  std::int64_t sentAtMs_ = 0;
  bool loaded_ = false;
  bool up_ = false;
  bool selected_ = false;
  bool enabled_ = false;
  int latency_ = 0;
  Subscription clickSubscription_;
};

}  // namespace qv
