/*
 * Puts a file system over an initially empty root directory into the context, then queues the four
 * start-up files. Each progress event of the loader adds one file to that directory, and the
 * loader's completion is passed on as this object's own.
 */
#include "app/DefaultUIManager.h"

#include "core/fileSystem/LocalFileSystem.h"
#include "core/ioc/Context.h"
#include "core/utils/FlashVars.h"

namespace zoltary {

void DefaultUIManager::construct() {
    root_ = make<Directory>();
    root_->name = root_->path = "/";
    const auto fileSystem = make<LocalFileSystem>();
    fileSystem->setDirectoriesList(root_);
    addToContext(fileSystem);

    // Both listeners are attached before the first addToLoad(), which already starts a fetch.
    loader_.addEventListener(Event::PROGRESS, {this, &DefaultUIManager::addLoadedFile});
    loader_.addEventListener(Event::COMPLETE, {this, [this] { dispatchEvent(Event::COMPLETE); }});
    loader_.addToLoad("./default/background.png");
    loader_.addToLoad("./default/progress.png");
    loader_.addToLoad("./default/logo.assets?version=" + FlashVars::version());
    loader_.addToLoad("./default/background.assets?version=" + FlashVars::version());
}

void DefaultUIManager::addLoadedFile() {
    // "./default/logo.assets?version=3" becomes "logo.assets". Without a query, find() gives npos
    // and the whole URL is kept.
    const std::string path = loader_.currentFile.substr(0, loader_.currentFile.find('?'));
    const std::string name = path.substr(path.rfind('/') + 1);
    root_->addItem(name, make<FsFile>(name, loader_.crrentContent));
}

} // namespace zoltary
