# A layer is one folder of src/ built as one target. It sees its own headers and those of the layers it USES and no
# others, so an include that runs the wrong way does not compile.

set(standard_headers <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h>)

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES;PRECOMPILE;OPTIONS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    # Object libraries, because components register themselves and an archive would drop them.
    add_library(${name} OBJECT ${sources})

    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})

    target_link_libraries(${name} PUBLIC ${layer_USES} fmt::fmt PRIVATE ${layer_LIBRARIES})
    target_compile_options(${name} PRIVATE ${layer_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${layer_PRECOMPILE})
endfunction()

# An executable made of the given sources, which may be patterns, and of whole layers.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${program_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_USES} ${program_LIBRARIES})
    # Programs find content/ beside themselves.
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
endfunction()
