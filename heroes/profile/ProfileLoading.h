#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/Rpc.h"

namespace qv {

class ProgressWindow;
class RpcPool;

// How both profile pages load: a progress box that follows the picture downloads, the page's
// calls (two at a time) once it is open, then, whatever the calls' outcomes, the pictures the
// page names, and the page's window when they are in. Cancelled, nothing more happens.
class ProfileLoading {
 public:
  ProfileLoading() = default;
  ProfileLoading(const ProfileLoading&) = delete;
  ProfileLoading& operator=(const ProfileLoading&) = delete;
  ~ProfileLoading();

  void start(std::vector<Rpc::Config> calls, std::function<std::vector<std::string>()> pictures,
             std::function<void()> ready);
  void cancel();
  bool running() const;

 private:
  void answered();

  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<RpcPool> pool_;
  std::function<std::vector<std::string>()> pictures_;
  std::function<void()> ready_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
