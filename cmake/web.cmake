# The web build: this project through Emscripten's toolchain file (scripts/web configures it).
# The libraries come from DOORS_WEB_LIBS, where scripts/web installed its own builds of them;
# what Emscripten's standard library lacks comes from platform/web/compat.

set(DOORS_WEB_LIBS "" CACHE PATH "The libraries built for the web by scripts/web")
if(NOT IS_DIRECTORY "${DOORS_WEB_LIBS}/lib")
  message(FATAL_ERROR "DOORS_WEB_LIBS must name the libraries built by scripts/web")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${DOORS_WEB_LIBS}")
list(PREPEND CMAKE_PREFIX_PATH "${DOORS_WEB_LIBS}")

# Exceptions are off by default in Emscripten; the JSON reader reports bad content with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/platform/web/compat")
# Those stand-ins take the coroutine types from where clang 14 still finds them, and say so.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The static builds' targets under the names the project links against.
macro(doors_web_static_alias name)
  if(NOT TARGET ${name} AND TARGET ${name}-static)
    add_library(${name} INTERFACE IMPORTED)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES ${name}-static)
  endif()
endmacro()
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${package} REQUIRED)
  doors_web_static_alias(${package}::${package})
endforeach()
