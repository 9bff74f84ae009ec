/*
 * Turns the command line into a run: options are parsed first, then the input script is loaded,
 * and both go to either the headless runner or the window host. The exit status is 0 for help, 2
 * for bad options or a script that fails to load, and otherwise whatever the chosen run answers.
 */
#include "host/HostMain.h"

#include <SDL.h>

#include <cstdio>

#include "engine/Log.h"
#include "host/HeadlessRunner.h"
#include "host/HostOptions.h"
#include "host/InputScript.h"
#include "host/WindowHost.h"

namespace host {

namespace {

// Options reach the headless game only through this copy, so a new one has to be added here too.
// Answers 1 when the session cannot start or a screenshot fails.
int runHeadless(const HostOptions& options, const InputScript& script) {
    HeadlessConfig config;
    config.frameWidth = options.frameWidth;
    config.frameHeight = options.frameHeight;
    config.assetsDir = options.assetsDir;
    config.saveDir = options.saveDir;
    config.content = options.platformScene ? Content::PlatformScene : Content::Game;
    config.dayGiven = options.dayGiven;
    config.day = options.day;
    HeadlessRunner runner(config);
    if (!runner.ok()) return 1;
    bool ok = runner.run(script, options.screenshots, options.frames);
    // The save stands before "&& ok" so that the final picture is attempted even after a failed
    // run.
    if (!options.finalScreenshot.empty()) ok = runner.session().saveScreenshot(options.finalScreenshot) && ok;
    eng::log("host: %d frames shown", runner.frame());
    return ok ? 0 : 1;
}

}  // namespace

int hostMain(int argc, const char* const* argv) {
    HostOptions options;
    std::string error;
    switch (parseHostOptions(argc, argv, options, error)) {
        case ParseOutcome::Help:
            std::fputs(hostUsage(argv[0]).c_str(), stdout);
            return 0;
        case ParseOutcome::Error:
            std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), hostUsage(argv[0]).c_str());
            return 2;
        case ParseOutcome::Run:
            break;
    }
    InputScript script;
    // Without a script file the script stays empty and the run goes on.
    if (!options.scriptFile.empty() && !loadInputScript(options.scriptFile, script, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 2;
    }
    if (options.headless) return runHeadless(options, script);
    return runWindow(options, script);
}

}  // namespace host
