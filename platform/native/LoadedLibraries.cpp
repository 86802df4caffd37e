#include "platform/native/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace qv {

void LoadedLibraries::keepMappedUntilExit() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // The main program has no name here; it is never unloaded anyway.
        if (!info->dlpi_name || !*info->dlpi_name) return 0;
        // Only libraries already loaded; the flag outlives this handle.
        if (void* handle = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
        return 0;
      },
      nullptr);
}

}  // namespace qv
