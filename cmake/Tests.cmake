# Unit tests (one program for each side), scripts that play the game, and benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each suite runs as several shards, so that ctest can spread it over the cores.
function(add_suite name shards)
    add_program(${name} ${ARGN} GTest::gtest_main)
    if(NOT TARGET ${name})
        return()
    endif()
    target_include_directories(${name} PRIVATE tests)
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${math_headers} <gtest/gtest.h>)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}-${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}-${shard} PROPERTIES
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# Throw-away processes, clusters and connections for whatever exercises the server.
add_library(sandbox STATIC tests/sandbox/Sandbox.cpp tests/sandbox/Wire.cpp tests/sandbox/Flood.cpp
    tests/sandbox/Relay.cpp)
target_include_directories(sandbox PUBLIC tests)
target_link_libraries(sandbox PUBLIC fmt::fmt PkgConfig::storage)

add_suite(engine-tests 2 SOURCES tests/engine/*.cpp USES engine LIBRARIES)
add_suite(backend-tests 4 SOURCES tests/backend/*.cpp tests/rules/*.cpp USES backend rules LIBRARIES sandbox)
add_dependencies(backend-tests quarnel-server)
add_suite(game-tests 16 SOURCES tests/game/*.cpp tests/cloud/*.cpp USES ${whole_game} LIBRARIES sandbox)
add_dependencies(game-tests quarnel-server quarnel-drive)

# A script's first line may give the driver's arguments: "# args: --skip-tutorial --seed 3". One that has a line
# "# also on a server" plays a second time against a quarnel-server of its own.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.drive)
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND ${CMAKE_SOURCE_DIR}/scripts/play-script $<TARGET_FILE:quarnel-drive>
                                    ${CMAKE_SOURCE_DIR}/tests/${script})
    file(STRINGS ${CMAKE_SOURCE_DIR}/tests/${script} onServer REGEX "^# also on a server$")
    if(onServer)
        add_test(NAME server/${script} COMMAND ${CMAKE_SOURCE_DIR}/scripts/play-on-server $<TARGET_FILE:quarnel-drive>
                                               $<TARGET_FILE:quarnel-server> ${CMAKE_SOURCE_DIR}/tests/${script})
    endif()
endforeach()

add_test(NAME real-window COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" ${CMAKE_SOURCE_DIR}/tests/window/real-window
                                  $<TARGET_FILE:quarnel> $<TARGET_FILE:quarnel-drive>)
# D-Bus and the window system's GL driver never free their last blocks; the other tests look for the game's own leaks.
set_tests_properties(real-window PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

# Every file in bench/ is a program of its own, built on request: `ninja -C build bench-fight`.
file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
foreach(source ${benchmarks})
    get_filename_component(name ${source} NAME_WE)
    add_program(bench-${name} SOURCES ${source} USES ${whole_game} LIBRARIES benchmark::benchmark PkgConfig::storage)
    target_include_directories(bench-${name} PRIVATE tests)
    set_target_properties(bench-${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    list(APPEND benchmark_targets bench-${name})
endforeach()
add_program(bench-server SOURCES bench/server/*.cpp USES backend rules LIBRARIES sandbox)
add_dependencies(bench-server quarnel-server)
set_target_properties(bench-server PROPERTIES EXCLUDE_FROM_ALL ON)
add_custom_target(benchmarks DEPENDS ${benchmark_targets} bench-server)

# scripts/fuzz-server builds and runs this with clang.
if(CMAKE_CXX_FLAGS MATCHES "fuzzer-no-link")
    add_program(fuzz-server SOURCES tests/fuzz/*.cpp USES backend rules LIBRARIES sandbox -fsanitize=fuzzer)
    # With this check clang 14 cannot compile coroutines.
    target_compile_options(backend PRIVATE -fno-sanitize=function)
endif()
