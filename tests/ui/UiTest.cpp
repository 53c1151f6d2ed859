/*
 * Sets up what a widget test needs before its body runs: flash variables and locale, then the
 * resources, then an empty root on the stage. Loading links the shipped client folder and pack
 * into a temporary application folder, starts the beans from a small main.xml written there, and
 * moves the test clock so that the scan can run. The remaining methods drive the widgets by hand,
 * through taps, root updates and an event log.
 */
#include "ui/UiTest.h"

#include "core/CoreClasses.h"
#include "core/fileSystem/LocalFileSystem.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/ioc/ClassRegistry.h"
#include "core/ioc/Context.h"
#include "core/ioc/XMLBootstrap.h"
#include "core/utils/FlashVars.h"
#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolRegistry.h"

#include <filesystem>
#include <fstream>

namespace zoltary {
namespace {

Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

UiTest::UiTest() : PlatformTest(Display::Offscreen, {.screen = ScreenSize{1024, 768}}) {
    FlashVars::vars["mobile"] = true;
    Texts::defaultLocale = "en_EN";
    loadResources();
    stage.addChild(root);
}

// The stage is reached through a shared instance and not owned, so the root is taken off it here.
UiTest::~UiTest() {
    root->removeFromParent();
}

void UiTest::loadResources() {
    const std::string shipped = application.applicationFolder() + "/";
    for (const char* entry : {"client", "fs.fs"})
        std::filesystem::create_symlink(shipped + entry, applicationFolder_.file(entry));
    // UserWidgetsTest broadcasts to the "game" scope by name, which is why it is declared even in
    // this minimal configuration.
    applicationFolder_.write("main.xml", "<beans><import resource='client/config/vfssettings.xml'/>"
                                         "<eventScope name='global'/><eventScope name='game'/></beans>");
    // `shipped` was copied out before this call, so the reads further down still reach the shipped
    // files and not the temporary folder.
    application.setApplicationFolder(applicationFolder_.path());

    addCoreClasses(ClassRegistry::instance());
    XMLBootstrap bootstrap;
    bootstrap.loadConfig("./main.xml");
    clock.advance(0);
    bean<VirtualDirectoryScaner>()->scan();
    // Ten minutes of test time, passed before the file index is read below.
    clock.advance(600'000);

    FileIndex& files = bean<LocalFileSystem>()->directoriesMap.value();
    // These files are decoded here and indexed under their bare names, without the "default/" they
    // have on disk.
    for (const std::string name : {"background.png", "progress.png"})
        files.addItem(name, make<FsFile>(name, BitmapData::decode(readFile(shipped + "default/" + name))));
    const std::string library = "background.assets";
    files.addItem(library,
                  make<FsFile>(library, AssetLibrary::load(readFile(shipped + "default/" + library))));

    SymbolRegistry::instance().registerFonts();
    StylesCollector::instance().currentStyles();
}

void UiTest::tap(Point point) {
    stage.pointerDown(point);
    stage.pointerUp(point);
}

void UiTest::update(int times) {
    // Calls the root directly and does not advance the clock, so timed behaviour needs
    // `clock.advance` as well.
    for (int frame = 0; frame < times; ++frame)
        root->update();
}

void UiTest::watch(NodeRef source, const std::vector<std::string_view>& types) {
    for (const std::string_view type : types)
        source->addEventListener(type, {this, [this](const Event& event) { log.push_back(event.type); }});
}

} // namespace zoltary
