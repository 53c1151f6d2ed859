#pragma once

#include "platform/display/DisplayNode.h"
#include "platform/events/Link.h"

namespace zoltary {

/// A parameter that takes a node as a reference, a pointer, a link or a shared_ptr. Null is an error.
class NodeRef {
public:
    NodeRef(DisplayNode& node) : node_(&node) {}
    NodeRef(DisplayNode* node) : node_(node) {
        if (!node)
            throwAbsent(typeid(DisplayNode));
    }
    template <class T>
    NodeRef(const std::shared_ptr<T>& node) : NodeRef(node.get()) {}
    template <class T>
    NodeRef(const Link<T>& node) : NodeRef(node.get()) {}

    DisplayNode& operator*() const { return *node_; }
    DisplayNode* operator->() const { return node_; }

private:
    DisplayNode* node_;
};

} // namespace zoltary
