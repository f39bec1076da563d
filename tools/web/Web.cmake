# The browser build (emcmake, see tools/web.sh): SDL2 and its companions come as static
# libraries from TRUKKO_WEB_PREFIX (tools/web/libs.sh), the JSON headers are copied from the
# build machine, and `trukko` becomes trukko.js + trukko.wasm + trukko.data (the assets).
if(NOT TRUKKO_WEB_PREFIX)
  message(FATAL_ERROR "TRUKKO_WEB_PREFIX: the folder tools/web/libs.sh installed into")
endif()
# The assets packed into trukko.data: tools/web/stage_assets.py's lighter copy of assets/
# (fonts cut to the game's glyphs, tunes at a phone speaker's bitrate).
if(NOT TRUKKO_WEB_ASSETS)
  set(TRUKKO_WEB_ASSETS ${CMAKE_SOURCE_DIR}/assets)
endif()
list(APPEND CMAKE_PREFIX_PATH ${TRUKKO_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${TRUKKO_WEB_PREFIX})
# SDL2_image reads PNG with its own stb_image, yet its package still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
foreach(lib SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  # Ours, not the emscripten port's stand-in in its sysroot (which would download SDL2).
  find_package(${lib} REQUIRED CONFIG PATHS ${TRUKKO_WEB_PREFIX}/lib/cmake NO_DEFAULT_PATH)
  # The static-only packages name their target <lib>-static.
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# nlohmann/json is header-only: a copy of the build machine's headers, outside /usr/include
# (whose C headers must not mix with emscripten's).
find_path(TRUKKO_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  NO_DEFAULT_PATH REQUIRED)
file(COPY ${TRUKKO_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/host-include)

# The tunes' Vorbis decoder: its declarations from Debian's stb header; the code is the copy
# inside SDL2_mixer (built with its stb_vorbis), so it is not linked twice.
find_path(TRUKKO_STB_INCLUDE stb_vorbis.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH
  NO_DEFAULT_PATH REQUIRED)
file(COPY ${TRUKKO_STB_INCLUDE}/stb_vorbis.h DESTINATION ${CMAKE_BINARY_DIR}/host-include/stb)
add_library(trukko_stb_vorbis INTERFACE)
target_include_directories(trukko_stb_vorbis INTERFACE ${CMAKE_BINARY_DIR}/host-include/stb)

# Coroutines are still <experimental/coroutine> in this toolchain (platform/core/Coroutine.h),
# and its compiler takes a routine that starts a fresh one of itself for endless recursion.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-infinite-recursion -fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Links the game for the browser: the page (tools/web/index.html) loads trukko.js.
function(trukko_web_target target)
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString] -lidbfs.js
    # getifaddrs (network reachability) pulls in socket code that needs htons and ntohs; the
    # page calls the trukko ones (platform/host/RunLoop.cpp).
    -sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs,_trukkoBack,_trukkoHold,_trukkoDump]
    # SDL's JavaScript calls these (emscripten's own SDL port adds them the same way).
    # (the list is in a file: CMake would escape its dollar signs).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    --pre-js ${web}/pre.js
    --preload-file ${TRUKKO_WEB_ASSETS}@/assets --exclude-file *.md)
  # Staged assets change their key file; the data file is made when the game links.
  set(depends ${web}/pre.js)
  if(EXISTS ${TRUKKO_WEB_ASSETS}.key)
    list(APPEND depends ${TRUKKO_WEB_ASSETS}.key)
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${depends}")
endfunction()
