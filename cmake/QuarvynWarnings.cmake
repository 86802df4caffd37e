# Project-wide compile flags, applied to every target through quarvyn_options.
add_library(quarvyn_options INTERFACE)
target_compile_options(quarvyn_options INTERFACE
  -Wall -Wextra -Werror
  # Designated initialisers of a derived Config leave base fields out on purpose.
  -Wno-missing-field-initializers
  # GCC 12's false warnings, all here: impossible std::string copy sizes at -O3 in libstdc++, and
  # "maybe uninitialized" for std::optional and std::function members once inlining is on
  # (Release and RelWithDebInfo builds of the tests).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-array-bounds
                           -Wno-maybe-uninitialized>)
if(QUARVYN_SANITIZE)
  target_compile_options(quarvyn_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(quarvyn_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUARVYN_FUZZ)
  # Server numbers cast to integers are what the fuzz targets look for: clang checks the casts.
  target_compile_options(quarvyn_options INTERFACE -fsanitize=float-cast-overflow)
  target_link_options(quarvyn_options INTERFACE -fsanitize=float-cast-overflow)
endif()
