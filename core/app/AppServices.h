#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qv {

// The running client's services below the window. Higher layers define what they keep for the
// client (the toolkit's context and window stack) at registration; they are made when the client
// starts, in the order they were defined, and are current for their class-wide lookups while it
// runs. The application object with its managers, the section manager and the server link are
// reached through their own lookups. At the end the sections go first, then the managers, the
// server link and the layers' services in reverse order; the client's member order alone fixes
// where this stands among the rest.
class AppServices {
 public:
  // Makes one service and returns what keeps it (its end undoes its installation).
  using Factory = std::function<std::shared_ptr<void>()>;
  // Defines a service the next client makes, once per key however often a layer installs; no
  // factory withdraws it.
  static void define(const void* key, Factory factory);

  AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;
  ~AppServices();

 private:
  std::vector<std::shared_ptr<void>> made_;
};

}  // namespace qv
