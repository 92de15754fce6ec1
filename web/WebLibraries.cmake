# The libraries of the web build: tools/web-libs built them from Debian's source packages as static
# libraries into one prefix (CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH), where each installs its
# targets under a -static name.

# Threads (web workers over shared memory) and C++ exceptions are compiled into every object alike.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
# Standard headers this libc++ (13) lacks or lacks parts of: <coroutine> and float from_chars. Its
# clang (14) finds the coroutine machinery under std::experimental and says that is deprecated.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

find_package(SDL2 REQUIRED CONFIG)
# The image library reads PNG with its built-in stb_image, yet its package file asks for libpng: an
# empty stand-in target answers that, and nothing links libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(Vorbis REQUIRED CONFIG)

foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()
add_library(busy_vorbisfile INTERFACE)
target_link_libraries(busy_vorbisfile INTERFACE Vorbis::vorbisfile)
