#pragma once

#include "core/datavalue/ObjectProxy.h"
#include "platform/events/Link.h"

namespace zoltary {

/// Sits in a view, listens to one model and runs the callbacks bound to the names that changed.
class Moderator : public Object {
public:
    explicit Moderator(ObjectProxy* model = nullptr);

    void setModel(ObjectProxy& model);

    /// One callback per name; binding a name again replaces it.
    void bind(Handler callback, const std::string& fieldName);

private:
    void runCallbacks(const ProxyEvent& event);

    Link<ObjectProxy> model_;
    std::map<std::string, Handler, std::less<>> callbacks_;
};

} // namespace zoltary
