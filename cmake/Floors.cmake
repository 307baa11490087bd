# kestrelbay_floor(<directory> [ABOVE <floor>...] [EXCLUDE <regex>])
#
# Makes a library of the sources in a directory, named after its path: games/common becomes games_common.
# Includes are written from the project's root, but the root is on nobody's include path. Each floor publishes a
# tree that holds only a link to its own directory, so a header of a floor that is not below cannot be found.
function(kestrelbay_floor directory)
  cmake_parse_arguments(arg "" "EXCLUDE" "ABOVE" ${ARGN})
  string(REPLACE "/" "_" name ${directory})

  set(published ${PROJECT_BINARY_DIR}/floors/${name})
  cmake_path(GET directory PARENT_PATH parent)
  file(MAKE_DIRECTORY ${published}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${directory} ${published}/${directory} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${published})
  target_link_libraries(${name} PUBLIC ${arg_ABOVE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
