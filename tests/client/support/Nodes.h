#pragma once

#include "platform/display/Stage.h"
#include "platform/events/Errors.h"

namespace zoltary {

// Finding what the player sees: hidden nodes, and all that is in them, are passed over.

/// In drawing order, the root included.
std::vector<DisplayNode*> shownNodes(DisplayNode& root = Stage::instance());

template <class T>
std::vector<T*> findAll(DisplayNode& root = Stage::instance()) {
    std::vector<T*> found;
    for (DisplayNode* node : shownNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    }
    return found;
}

template <class T>
bool isShown(DisplayNode& root = Stage::instance()) {
    return !findAll<T>(root).empty();
}

/// The topmost. Throws when there is none, as the next two do.
template <class T>
T& findShown(DisplayNode& root = Stage::instance()) {
    const auto found = findAll<T>(root);
    if (found.empty())
        throw Error("No " + simpleTypeName(typeid(T)) + " is shown");
    return *found.back();
}

/// With the line breaks that a label reports, which are not those of the texts files.
std::string asShown(std::string text);

/// The label with exactly this text.
DisplayNode& findLabel(const std::string& text, DisplayNode& root = Stage::instance());
DisplayNode& findSymbol(const std::string& name, DisplayNode& root = Stage::instance());

/// One entry per label and per paragraph of rich text.
std::vector<std::string> shownTexts(DisplayNode& root = Stage::instance());
bool showsText(const std::string& part, DisplayNode& root = Stage::instance());

/// On the screen.
Point centreOf(const DisplayNode& node);

} // namespace zoltary
