/*
 * Searches the display tree for what a player could see. A single walk lists the visible nodes,
 * parents before children, and the finders filter that list by type and by name or text. As later
 * nodes are drawn over earlier ones, the last match is the topmost, and that one is returned.
 */
#include "client/support/Nodes.h"

#include "platform/symbols/SymbolClip.h"
#include "platform/text/RichTextView.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace zoltary {
namespace {

void collect(DisplayNode& node, std::vector<DisplayNode*>& nodes) {
    // Returning here leaves out the whole subtree, even children that are themselves marked
    // visible.
    if (!node.visible())
        return;
    nodes.push_back(&node);
    // Nodes that are not sprites are taken as leaves.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& child : sprite->children())
            collect(*child, nodes);
    }
}

// Takes the getter as a member pointer, so that labels and symbols share one search. Throws when
// nothing matches, so a call alone serves as a check.
template <class T, class Name>
DisplayNode& findNamed(const std::string& name, Name nameOf, DisplayNode& root) {
    auto found = findAll<T>(root);
    std::erase_if(found, [&](const T* node) { return (node->*nameOf)() != name; });
    if (found.empty())
        throw Error("No " + simpleTypeName(typeid(T)) + " \"" + name + "\" is shown");
    return *found.back();
}

} // namespace

std::vector<DisplayNode*> shownNodes(DisplayNode& root) {
    std::vector<DisplayNode*> nodes;
    collect(root, nodes);
    return nodes;
}

std::string asShown(std::string text) {
    std::ranges::replace(text, '\r', '\n');
    return text;
}

DisplayNode& findLabel(const std::string& text, DisplayNode& root) {
    return findNamed<TextField>(asShown(text), &TextField::text, root);
}

DisplayNode& findSymbol(const std::string& name, DisplayNode& root) {
    return findNamed<SymbolClip>(name, &SymbolClip::symbolName, root);
}

std::vector<std::string> shownTexts(DisplayNode& root) {
    std::vector<std::string> texts;
    for (DisplayNode* node : shownNodes(root)) {
        if (const auto* label = dynamic_cast<const TextField*>(node))
            texts.push_back(label->text());
        if (const auto* view = dynamic_cast<const RichTextView*>(node)) {
            for (const RichParagraph& paragraph : view->paragraphs())
                texts.push_back(paragraph.text());
        }
    }
    return texts;
}

// A part of a label is enough here, while findLabel() needs the whole text.
bool showsText(const std::string& part, DisplayNode& root) {
    return std::ranges::any_of(shownTexts(root),
                               [&](const auto& text) { return text.find(asShown(part)) != text.npos; });
}

Point centreOf(const DisplayNode& node) {
    // Taken from the node's own bounds, so another node may still cover this point and receive the
    // tap.
    return node.localToGlobal(node.localBounds().centre());
}

} // namespace zoltary
