# add_floor(NAME [USES floor...] [LIBRARIES library...])
#
# Makes the folder src/NAME a library. A floor can only use floors declared before it, and an
# include that reaches any other folder stops the configuration, so none goes up or in a circle.
function(add_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "USES;LIBRARIES")
  set(reach ${name})
  foreach(used IN LISTS floor_USES)
    get_target_property(below ${used} FLOOR_REACH)
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)

  file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^/]*)/.*" "\\1" folder "${line}")
      if(NOT folder IN_LIST reach)
        message(FATAL_ERROR "${file}: ${name}/ does not stand on ${folder}/ (${line})")
      endif()
    endforeach()
  endforeach()

  add_library(${name} STATIC ${files})
  set_target_properties(${name} PROPERTIES FLOOR_REACH "${reach}")
  target_include_directories(${name} PUBLIC src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${floor_USES} ${floor_LIBRARIES})
endfunction()
