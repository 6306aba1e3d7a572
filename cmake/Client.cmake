# The layers that run on the player's machine.

pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image fluidsynth glesv2 freetype2 fontconfig libutf8proc)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

set(math_headers <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_layer(engine
    LIBRARIES PkgConfig::media Detour DetourCrowd DetourTileCache yaml-cpp spdlog::spdlog Threads::Threads
    PRECOMPILE ${math_headers}
    OPTIONS -O2)
add_layer(cloud USES engine LIBRARIES PkgConfig::curl Threads::Threads PRECOMPILE ${math_headers})
add_layer(game USES cloud engine rules PRECOMPILE ${math_headers})
