# Script behind forbid_includes() in Layers.cmake.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} offending REGEX "^#include [<\"](${PATTERN})")
    if(offending)
        message(SEND_ERROR "${file} reaches outside its layer: ${offending}")
    endif()
endforeach()
