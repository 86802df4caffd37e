#pragma once

namespace qv {

// The client's content version: major, minor, revision and build. The first three are compared
// with the version the server announces.
class ContentVersion {
 public:
  static constexpr const char* VERSION = "3.4.8.382";
};

}  // namespace qv
