/*
 * Gets the program's name from the store, which may skip compiling altogether.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/ProgramStore.h"

namespace engine {

Program::Program(ProgramStore& store, const char* vertexSource, const char* fragmentSource)
    : name(store.Link(vertexSource, fragmentSource)) {}

} // namespace engine
