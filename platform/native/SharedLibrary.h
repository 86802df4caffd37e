#pragma once

#include <initializer_list>
#include <string>

namespace qv {

// A shared library opened when first needed instead of at the program's start: its own
// dependencies stay out of the start-up's linking, and out of the symbol lookups of every library
// loaded after it (the GL driver's among them). Kept loaded for the life of the process.
class SharedLibrary {
 public:
  // The first of the names that opens; closed (false) with the loader's reason otherwise.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  // Empty when it opened with every function asked for; otherwise why "what" cannot be used,
  // logged once here.
  std::string failure(const std::string& what) const;

  // The named function, typed as its declaration (decltype(&name)); null when missing, which
  // closes nothing but is noted in error().
  template <class Function>
  Function function(const char* name) {
    return reinterpret_cast<Function>(address(name));
  }

 private:
  void* address(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace qv
