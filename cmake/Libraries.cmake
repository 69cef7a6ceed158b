# Finds the third-party libraries and lists them in QUORBY_LIBRARIES.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Recast REQUIRED)
pkg_check_modules(Native REQUIRED IMPORTED_TARGET bullet egl freetype2 glesv2 openal sdl2 SDL2_image)

set(QUORBY_LIBRARIES
    CLI11::CLI11 fmt::fmt glm::glm nlohmann_json::nlohmann_json PkgConfig::Native Recast::Recast Threads::Threads)
