#include "platform/native/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/log/Log.h"

namespace qv {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // Local: its symbols resolve only its own users' lookups; never unloaded, as its callbacks
    // may be called until the end.
    handle_ = dlopen(name, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_) {
      error_.clear();
      return;
    }
    const char* reason = dlerror();
    error_ = reason ? reason : std::string("cannot open ") + name;
  }
}

std::string SharedLibrary::failure(const std::string& what) const {
  if (isOpen() && error_.empty()) return {};
  std::string why = what + " cannot be loaded: " + error_;
  Log::error(why);
  return why;
}

void* SharedLibrary::address(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = std::string("no ") + name + " in the library";
  return found;
}

}  // namespace qv
