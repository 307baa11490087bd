# The browser build: Emscripten, with the libraries built here from Debian's sources (scripts/web fetches them).
# Each library sets the same two variables that pkg-config would, so the engine wraps it the same way.
set(KESTRELBAY_WEB_SOURCES "" CACHE PATH "The directory that holds the libraries' unpacked Debian sources")
set(KESTRELBAY_BAKE_FONT "" CACHE FILEPATH "A bake_font built for this machine, which the browser build cannot run")
if(NOT IS_DIRECTORY "${KESTRELBAY_WEB_SOURCES}" OR NOT EXISTS "${KESTRELBAY_BAKE_FONT}")
  message(FATAL_ERROR "the browser build needs KESTRELBAY_WEB_SOURCES and KESTRELBAY_BAKE_FONT: use scripts/web")
endif()
enable_language(C)

# Exceptions are rare here and stay within the module; the browser's own are much cheaper than emulated ones.
set(web_flags -fwasm-exceptions)
add_compile_options(${web_flags})
add_link_options(${web_flags})
# Its standard library has coroutines only under std::experimental, which its compiler calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(web_source_directory variable package)
  file(GLOB found LIST_DIRECTORIES true ${KESTRELBAY_WEB_SOURCES}/${package}-*)
  list(FILTER found EXCLUDE REGEX "\\.(dsc|tar\\..*)$")
  if(NOT found)
    message(FATAL_ERROR "there are no sources of ${package} in ${KESTRELBAY_WEB_SOURCES}")
  endif()
  list(GET found 0 directory)
  set(${variable} ${directory} PARENT_SCOPE)
endfunction()

# web_library(<name> ROOT <directory> SOURCES <glob>... [INCLUDES <directory>...] [OPTIONS <option>...])
function(web_library name)
  cmake_parse_arguments(arg "" "ROOT" "SOURCES;INCLUDES;OPTIONS" ${ARGN})
  list(TRANSFORM arg_SOURCES PREPEND ${arg_ROOT}/)
  file(GLOB sources ${arg_SOURCES})
  add_library(${name} STATIC ${sources})
  # Third-party code: its warnings are not ours to mend.
  target_compile_options(${name} PRIVATE -O2 -w ${arg_OPTIONS})
  target_include_directories(${name} SYSTEM PRIVATE ${arg_INCLUDES})
endfunction()

# Headers that Debian installs for this machine and that carry no compiled code: each is staged on its own,
# since the whole of /usr/include would bring this machine's C library along.
set(staged ${PROJECT_BINARY_DIR}/staged)
file(MAKE_DIRECTORY ${staged})
foreach(header fmt glm nlohmann)
  file(CREATE_LINK /usr/include/${header} ${staged}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${staged})
add_library(fmt_headers INTERFACE)
target_compile_definitions(fmt_headers INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS fmt_headers)

web_source_directory(sdl libsdl2)
# Its own build takes minutes here; its sources with the header it ships for this platform take one.
web_library(web_sdl2 ROOT ${sdl} INCLUDES ${sdl}/include
  SOURCES src/*.c src/atomic/*.c src/audio/*.c src/audio/dummy/*.c src/audio/disk/*.c src/audio/emscripten/*.c
          src/cpuinfo/*.c src/events/*.c src/file/*.c src/filesystem/emscripten/*.c src/haptic/*.c
          src/haptic/dummy/*.c src/hidapi/*.c src/joystick/*.c src/joystick/emscripten/*.c src/joystick/virtual/*.c
          src/libm/*.c src/loadso/dlopen/*.c src/locale/*.c src/locale/emscripten/*.c src/misc/*.c
          src/misc/emscripten/*.c src/power/*.c src/power/emscripten/*.c src/render/*.c src/render/opengles2/*.c
          src/render/software/*.c src/sensor/*.c src/sensor/dummy/*.c src/stdlib/*.c src/thread/*.c
          src/thread/generic/*.c src/timer/*.c src/timer/unix/*.c src/video/*.c src/video/emscripten/*.c
          src/video/yuv2rgb/*.c)
set(for_platform_LIBRARIES web_sdl2)
set(for_platform_INCLUDE_DIRS ${sdl}/include)

web_source_directory(bullet bullet)
web_library(web_bullet ROOT ${bullet}/src INCLUDES ${bullet}/src
  SOURCES btBulletCollisionAll.cpp btBulletDynamicsAll.cpp btLinearMathAll.cpp)
set(for_physics_LIBRARIES web_bullet)
set(for_physics_INCLUDE_DIRS ${bullet}/src)

web_source_directory(ogg libogg)
set(ogg_generated ${PROJECT_BINARY_DIR}/ogg)
file(WRITE ${ogg_generated}/ogg/config_types.h.in "#pragma once
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
")
configure_file(${ogg_generated}/ogg/config_types.h.in ${ogg_generated}/ogg/config_types.h COPYONLY)
web_library(web_ogg ROOT ${ogg}/src INCLUDES ${ogg}/include ${ogg_generated} SOURCES bitwise.c framing.c)
web_source_directory(theora libtheora)
web_library(web_theora ROOT ${theora}/lib INCLUDES ${theora}/include ${ogg}/include ${ogg_generated}
  SOURCES apiwrapper.c bitpack.c decapiwrapper.c decinfo.c decode.c dequant.c fragment.c huffdec.c idct.c info.c
          internal.c quant.c state.c)
set(for_ui_LIBRARIES web_theora web_ogg)
set(for_ui_INCLUDE_DIRS ${theora}/include ${ogg}/include ${ogg_generated} /usr/include/stb)

# Emscripten brings OpenAL and WebGL 2 itself, and stb is headers only.
set(for_audio_LIBRARIES openal)
set(for_audio_INCLUDE_DIRS /usr/include/stb)
set(for_render_LIBRARIES "")
set(for_render_INCLUDE_DIRS "")

# kestrelbay_web_page(<target>)
#
# Makes the page in KESTRELBAY_WEB_PAGE: plain files that any host can serve. What the menu needs comes in one
# package before the first frame. Icons, sounds, music and preview clips stay beside it and come when they are first
# wanted; the program asks for the icons and the sounds as soon as the menu is up, so that the tiles fill in at once
# and the sounds are there by the first match.
set(KESTRELBAY_WEB_PAGE ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the browser build puts its page")
function(kestrelbay_web_page target)
  set(page ${KESTRELBAY_WEB_PAGE})
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(baked ${PROJECT_BINARY_DIR}/baked)
  set(web ${PROJECT_SOURCE_DIR}/engine/platform/web)

  file(GLOB_RECURSE later RELATIVE ${assets} CONFIGURE_DEPENDS
       ${assets}/icons/* ${assets}/music/* ${assets}/previews/* ${assets}/sounds/*)
  list(JOIN later "\n" later_lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/later.txt CONTENT "${later_lines}\n")
  set(copies "")
  foreach(file ${later})
    add_custom_command(OUTPUT ${page}/assets/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${assets}/${file} ${page}/assets/${file}
                       DEPENDS ${assets}/${file} VERBATIM)
    list(APPEND copies ${page}/assets/${file})
  endforeach()
  foreach(pair manifest.json:${web}/manifest.json icon.png:${baked}/sprites/kestrel.png
               cloud.png:${baked}/sprites/menu-cloud.png wave.png:${baked}/sprites/menu-wave.png
               quicksand.ttf:${QUICKSAND_BOLD}
               pages/privacy.html:${assets}/pages/privacy.html pages/about.html:${assets}/pages/about.html
               pages/pages.css:${assets}/pages/pages.css)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 source)
    add_custom_command(OUTPUT ${page}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page}/${name}
                       DEPENDS ${source} VERBATIM)
    list(APPEND copies ${page}/${name})
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${copies})
  add_dependencies(${target}_page baked_assets)

  set(loader ${PROJECT_BINARY_DIR}/package/load.js)
  add_custom_command(OUTPUT ${page}/${target}.data ${loader}
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${page}/${target}.data --js-output=${loader} --lz4
            --preload ${assets}/links.txt@/assets/links.txt
                      ${PROJECT_BINARY_DIR}/package/later.txt@/assets/later.txt ${baked}@/baked
    DEPENDS ${assets}/links.txt ${PROJECT_BINARY_DIR}/package/later.txt ${baked}/fonts/quicksand.font
            baked_assets
    VERBATIM)
  add_custom_command(OUTPUT ${page}/${target}.data.gz COMMAND gzip -9 -n -k -f ${page}/${target}.data
                     DEPENDS ${page}/${target}.data VERBATIM)
  add_custom_target(${target}_package DEPENDS ${page}/${target}.data ${page}/${target}.data.gz ${loader})
  add_dependencies(${target} ${target}_package)

  # The page's own script sizes the canvas and shows the progress; the probe is for the test in the browser.
  target_link_options(${target} PRIVATE --pre-js ${loader} --js-library ${web}/Page.js -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sINITIAL_MEMORY=64MB -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
    -sLZ4=1 -lopenal -sEXPORTED_FUNCTIONS=_main,_kb_probe
    -sEXPORTED_RUNTIME_METHODS=FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency,ccall)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js
                        LINK_DEPENDS "${loader};${web}/Page.js")

  # The program and the package are most of what comes before the menu, and shrink to a third as gzip: each has a
  # compressed copy beside it for a host that sends those. The rest is pictures, sounds and clips, compressed already.
  # The page's loader counts the program's bytes as they come, which a host that compresses them does not say.
  add_custom_command(OUTPUT ${page}/index.html
                     COMMAND ${CMAKE_COMMAND} -DPROGRAM=${page}/${target}.wasm -DSOURCE=${web}/index.html
                             -DOUTPUT=${page}/index.html -P ${PROJECT_SOURCE_DIR}/cmake/WebIndex.cmake
                     DEPENDS ${target} ${web}/index.html ${PROJECT_SOURCE_DIR}/cmake/WebIndex.cmake VERBATIM)
  add_custom_target(${target}_index ALL DEPENDS ${page}/index.html)

  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND gzip -9 -n -k -f ${page}/${target}.wasm ${page}/${target}.js VERBATIM)
endfunction()
