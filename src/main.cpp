/*
 * Passes the command line to shorewatchMain and returns its result as the exit code.
 */
#include "core/CommandLine.h"
#include "core/Platform.h"

int main(int argc, char** argv) { return shorewatchMain(commandLineArguments(argc, argv)); }
