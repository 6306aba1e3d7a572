# The three programs, and the layer that joins the game to an embedded backend and drives it without a window.

set(whole_game launch game cloud engine rules backend)

add_layer(launch USES game cloud engine rules backend LIBRARIES Threads::Threads PRECOMPILE ${math_headers})

add_program(quarnel SOURCES src/programs/quarnel.cpp USES ${whole_game})
add_program(quarnel-drive SOURCES src/programs/quarnel-drive.cpp USES ${whole_game})
add_program(quarnel-server SOURCES src/programs/quarnel-server.cpp USES backend rules)
