#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// A promotion from the server, as large as its text. Its close button takes it off its holder.
class StockPopup : public UIComponent {
public:
    /// In the markup of TLFTextField.
    explicit StockPopup(std::string stockText) : stockText_(std::move(stockText)) {}

protected:
    void createChildren() override;

private:
    std::string stockText_;
};

} // namespace zoltary
