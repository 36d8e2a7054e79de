# Script behind forbid_includes() in Layers.cmake. A path with an empty, `.` or `..` part would slip past
# the pattern while the compiler still finds the header, so only plain paths are let through.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} offending REGEX "^#include [<\"](${PATTERN})")
    if(offending)
        message(SEND_ERROR "${file} reaches outside its layer: ${offending}")
    endif()
    file(STRINGS ${file} unplain REGEX "^#include [<\"]([^>\"]*/)?(\\.\\.?)?/")
    if(unplain)
        message(SEND_ERROR "${file} includes by a path that is not plain: ${unplain}")
    endif()
endforeach()
