/*
 * Runs the defined game in a window and returns its result as the exit code.
 */
#include "content/Install.h"
#include "engine/host/WindowHost.h"

int main(int argumentCount, char** arguments)
{
    return Engine::RunInWindow(Content::DefineGame(), argumentCount, arguments);
}
