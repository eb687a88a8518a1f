# The browser build's libraries, from build/web-libs/prefix (made by
# tools/web-libs.sh, which the web preset names in CMAKE_FIND_ROOT_PATH):
# SDL2, Bullet and Recast/Detour compiled to WebAssembly are found as on the
# desktop; the header-only ones (glm, nlohmann-json, stb) are linked into the
# prefix's include folder, so nothing else of the machine's /usr/include
# reaches the cross compiler.
list(GET CMAKE_FIND_ROOT_PATH 0 WEB_PREFIX)
if(NOT EXISTS ${WEB_PREFIX}/.built)
  message(FATAL_ERROR "${WEB_PREFIX} holds no libraries built for WebAssembly yet: run bash tools/web-libs.sh "
                      "(bash tools/web.sh does it before building)")
endif()
find_path(WEB_HEADERS_DIR NAMES glm/glm.hpp nlohmann/json.hpp stb/stb_truetype.h REQUIRED)
foreach(target glm::glm nlohmann_json::nlohmann_json web_stb)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${WEB_HEADERS_DIR})
endforeach()
