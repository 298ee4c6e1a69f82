/*
 * Hands the command line to ProgramStart::Run and returns its exit code.
 */
#include "ProgramStart.h"

int main(int argc, char** argv) { return ProgramStart::Run(argc, argv); }
