set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-add would make a fight come out differently from one processor to the next.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(CINDERGALE_STRICT)
    add_compile_options(-Werror)
endif()

# -O1 builds in half the time of -O2. The engine, where a frame's time goes, asks for more.
add_compile_options(-O1)

if(CINDERGALE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The instrumentation makes GCC see uninitialised reads inside the standard library.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
    add_library(sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
    link_libraries(sanitizer_support)
endif()
