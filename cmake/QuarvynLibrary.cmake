# quarvyn_library(<layer> [DEPENDS <targets>...] [LIBS <link libraries>...])
# Builds every .cpp under the layer's folder into the library quarvyn_<layer>.
function(quarvyn_library layer)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target quarvyn_${layer})
  if(NOT sources)
    return()  # a layer without code yet
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  # Every layer builds on the nearest layer below it that has code, whatever DEPENDS names.
  quarvyn_layer_below(${layer} below)
  target_link_libraries(${target} PUBLIC quarvyn_options ${below} ${ARG_DEPENDS} ${ARG_LIBS})
  quarvyn_precompile(${target})
endfunction()

# The heavy, stable headers every translation unit uses.
function(quarvyn_precompile target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <string> <vector> <map> <memory> <functional> <optional> <algorithm>)
endfunction()

# The layer below a given layer, so each library links the ones it builds on; a feature folder
# builds on the top layer.
function(quarvyn_layer_below layer out)
  list(FIND QUARVYN_LAYERS ${layer} index)
  if(index LESS 0 AND ${layer} IN_LIST QUARVYN_FEATURES)
    list(LENGTH QUARVYN_LAYERS index)
  endif()
  set(result "")
  while(index GREATER 0)
    math(EXPR index "${index} - 1")
    list(GET QUARVYN_LAYERS ${index} below)
    if(TARGET quarvyn_${below})
      set(result quarvyn_${below})
      break()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
