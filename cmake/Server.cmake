# The backend, and the rules that it shares with the game.

pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 libpq libsodium openssl)

add_layer(rules LIBRARIES yaml-cpp)
add_layer(backend USES rules LIBRARIES PkgConfig::storage yaml-cpp spdlog::spdlog Threads::Threads
          PRECOMPILE <nlohmann/json.hpp> <filesystem> <mutex> OPTIONS -O2)
