/*
 * Lets an object send its events to a list of bus scopes. The base class holds the list and passes
 * each event through broadcastFor(), so a subclass that overrides that method affects both ways of
 * sending.
 */
#pragma once

#include "core/broadcasting/Bus.h"

#include <vector>

namespace zoltary {

/// An object that sends its own events to the scopes that the configuration gives it.
class IEventBroadcaster {
public:
    virtual ~IEventBroadcaster() = default;

    virtual void broadcastFor(std::string_view scope, const BusEvent& event) = 0;
    virtual void broadcast(const BusEvent& event) = 0;
    virtual void addScope(std::string scope) = 0;
    virtual void setScopes(std::vector<std::string> scopes) = 0;
    virtual const std::vector<std::string>& scopes() const = 0;
};

class AbstractEventBroadcaster : public Object, public IEventBroadcaster {
public:
    void broadcastFor(std::string_view scope, const BusEvent& event) override {
        // Qualified, because the member broadcast() hides the free function of the same name.
        zoltary::broadcast(scope, event);
    }

    void broadcast(const BusEvent& event) override {
        // Walks a copy: listeners run within the loop and may change the list through addScope()
        // or setScopes().
        for (const std::string& scope : std::vector(scopes_))
            broadcastFor(scope, event);
    }

    // Duplicates are kept, so a scope added twice gets each broadcast() twice.
    void addScope(std::string scope) override { scopes_.push_back(std::move(scope)); }
    void setScopes(std::vector<std::string> scopes) override { scopes_ = std::move(scopes); }
    const std::vector<std::string>& scopes() const override { return scopes_; }

private:
    std::vector<std::string> scopes_;
};

} // namespace zoltary
