/*
 * The program's entry point passes its arguments straight to the host and returns its result as
 * the exit code.
 */
#include "host/HostMain.h"

int main(int argc, char** argv) { return host::hostMain(argc, argv); }
