#pragma once
// The program: parses the command line and runs the window or the headless
// loop. Exit codes: 0 fine, 1 a run-time failure, 2 a bad command line or script.
namespace host {

int hostMain(int argc, const char* const* argv);

}  // namespace host
