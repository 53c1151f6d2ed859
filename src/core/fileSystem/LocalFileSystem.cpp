/*
 * Finds an entry by its path, through the index if one is set and otherwise by walking down from
 * the root directory.
 */
#include "core/fileSystem/LocalFileSystem.h"

#include "core/ioc/ClassBuilder.h"

namespace zoltary {

void AbstractFileSystem::describeClass(ClassBuilder<AbstractFileSystem>& type) {
    type.property("directoriesList", &AbstractFileSystem::setDirectoriesList);
}

IFile* LocalFileSystem::getFile(std::string_view path) const {
    // With an index a miss is final; the tree is not searched.
    if (directoriesMap) {
        const auto* entry = directoriesMap->getItem(path);
        return entry ? entry->get() : nullptr;
    }
    IFile* found = directoriesList();
    for (size_t start = 0; found && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        // Empty parts are skipped except at the start: "a//b" finds the same entry as "a/b", but
        // "/a" first asks the root for a child with an empty name.
        if (start == 0 || end > start) {
            auto* directory = dynamic_cast<Directory*>(found);
            const auto* child = directory ? directory->getItem(path.substr(start, end - start)) : nullptr;
            found = child ? child->get() : nullptr;
        }
        start = end + 1;
    }
    return found;
}

} // namespace zoltary
