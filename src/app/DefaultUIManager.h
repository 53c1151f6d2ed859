#pragma once

#include "app/InitialLoader.h"

namespace zoltary {

/// Puts what the preloader is drawn with into a first file system, under the files' bare names, and then
/// sends "complete".
class DefaultUIManager : public EventSource {
protected:
    void construct() override;

private:
    void addLoadedFile();

    std::shared_ptr<Directory> root_;
    InitialLoader loader_;
};

} // namespace zoltary
