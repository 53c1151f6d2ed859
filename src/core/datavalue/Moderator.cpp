/*
 * Routes a model's update event to the callbacks bound to the names that changed, reading those
 * names while the model is still dispatching.
 */
#include "core/datavalue/Moderator.h"

namespace zoltary {

Moderator::Moderator(ObjectProxy* model) {
    if (model)
        setModel(*model);
}

void Moderator::setModel(ObjectProxy& model) {
    // Without this step the previous model would go on triggering callbacks, which would then look
    // at the new model's changes.
    if (model_)
        model_->removeEventListener(ProxyEvent::UPDATE_EVENT, {this, &Moderator::runCallbacks});
    model_ = &model;
    model.addEventListener(ProxyEvent::UPDATE_EVENT, {this, &Moderator::runCallbacks});
}

void Moderator::bind(Handler callback, const std::string& fieldName) {
    callbacks_.insert_or_assign(fieldName, std::move(callback));
}

void Moderator::runCallbacks(const ProxyEvent& event) {
    // Gathered first: a callback may change the model, the bindings, or end the view.
    std::vector<Handler> due;
    // A handler bound under two changed names runs twice, in the sorted order of the names.
    for (const std::string& name : model_->getUpdatedFields()) {
        if (const auto bound = callbacks_.find(name); bound != callbacks_.end())
            due.push_back(bound->second);
    }
    for (const Handler& callback : due)
        callback(event);
}

} // namespace zoltary
