#pragma once

#include "core/CoreClasses.h"
#include "core/ioc/ClassRegistry.h"
#include "core/ioc/Context.h"
#include "core/ioc/XMLBootstrap.h"
#include "support/PlatformTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace zoltary {

/// An application folder of the test's own, with the client's configuration files under "client/config".
class CoreTest : public PlatformTest {
protected:
    explicit CoreTest(LaunchOptions options = {})
        : PlatformTest(Display::Offscreen, std::move(options)),
          shippedFolder(application.applicationFolder()) {
        addCoreClasses(ClassRegistry::instance());
        std::filesystem::create_directory_symlink(shippedFolder + "/client", folder.file("client"));
        application.setApplicationFolder(folder.path());
    }

    void writeBeans(std::string_view file, const std::string& content) {
        folder.write(file, "<beans>" + content + "</beans>");
    }

    /// Whether a main file with this content came to "complete".
    bool boot(const std::string& content) {
        writeBeans("main.xml", content);
        XMLBootstrap bootstrap;
        bool complete = false;
        bootstrap.addEventListener(Event::COMPLETE, {this, [&] { complete = true; }});
        bootstrap.loadConfig("./main.xml");
        clock.advance(0);
        return complete;
    }

    const std::string shippedFolder;
    TemporaryFolder folder;
};

} // namespace zoltary
