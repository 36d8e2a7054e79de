# Adds every source file in and below the current folder to `target`.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the library headers that nearly every file includes, and any further ones given.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()

# Fails the build of `target` when a file below the current folder includes a header whose path starts
# with `pattern`. Include paths cannot do this, since system libraries are on everybody's path. A target
# whose sources lie in several folders calls it in each.
function(forbid_includes target pattern)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    add_custom_target(${target}_${folder}_includes
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DPATTERN=${pattern}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        VERBATIM)
    add_dependencies(${target} ${target}_${folder}_includes)
endfunction()

# A tool's sources but its main.cpp, as a library that the tool and the tests link.
function(add_tool_library target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    precompile_common_headers(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
