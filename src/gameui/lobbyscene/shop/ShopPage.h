#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

#include <functional>

namespace zoltary {

class Alert;

/// A surface that sells things for gold, each after a question.
class ShopPage : public UIComponent {
public:
    /// Withdraws the question that is open, so that nothing is bought.
    virtual void close();

    /// The dialog that was opened last.
    Link<Alert> alert;

protected:
    /// Asks on the component that holds the page.
    void confirm(std::function<void()> purchase);
    /// A press on the item asks, and then buys that period of a status or that pack of energy.
    void sell(DisplayNode& item, int32_t kind, int32_t value);
    /// Adds the row under the former one, with a line between them, and grows by it.
    void addRow(const std::shared_ptr<UIComponent>& row);
};

} // namespace zoltary
