# Runs the include rule of the layers on one file per case and fails on any verdict that differs.
#   cmake -DSCRIPT=cmake/CheckIncludes.cmake -DWORK=FOLDER -P CheckIncludesTest.cmake
# Each case is an include line, whether the rule lets it through, and why.
set(cases
    "#include \"game/core/Tween.h\"|pass|below the layer"
    "#include <vector>|pass|a library header"
    "#include \"engine/a.b/c.h\"|pass|a dot inside a name"
    "#include \"game/flow/GameManager.h\"|fail|the layer above"
    "#include <game/flow/GameManager.h>|fail|the layer above, in brackets"
    "#include \"game//flow/GameManager.h\"|fail|an empty part"
    "#include \"game/core/../flow/GameManager.h\"|fail|a way back up"
    "#include \"game/./flow/GameManager.h\"|fail|a dot part"
    "#include \"../flow/GameManager.h\"|fail|a path from the file's own folder"
    "#include \"/src/game/flow/GameManager.h\"|fail|a path from the root")

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 line)
    list(GET parts 1 expected)
    list(GET parts 2 reason)
    set(folder ${WORK}/case${index})
    math(EXPR index "${index} + 1")
    file(REMOVE_RECURSE ${folder})
    file(WRITE ${folder}/inner/File.cpp "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPATTERN=game/flow/ -P ${SCRIPT}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
        set(verdict pass)
    else()
        set(verdict fail)
    endif()
    if(NOT verdict STREQUAL expected)
        message(SEND_ERROR "${line} (${reason}): expected ${expected}, got ${verdict}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures EQUAL 0)
    message(STATUS "${index} include lines judged as expected")
endif()
