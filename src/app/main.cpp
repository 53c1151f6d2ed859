/*
 * Starts the client and turns the outcome into the exit code: the result of run(), or 1 after an
 * exception, which is logged.
 */
#include "app/StartUpAir.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "platform/window/Window.h"

int main(int argc, char** argv) {
    using namespace zoltary;
    const LaunchOptions options = LaunchOptions::parseOrExit(argc, argv);
    try {
        Application application(options);
        // Declared after the application, so it is destroyed before it.
        const Window window;
        Stage::instance().addChild(make<StartUpAir>());
        return application.run();
    } catch (const std::exception& error) {
        logError(error.what());
        return 1;
    }
}
