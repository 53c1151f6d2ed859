#pragma once

#include <deque>
#include <string>

namespace zoltary {

/// The promotion messages that wait to be shown.
class StocksController {
public:
    static StocksController& instance() {
        static StocksController& controller = *new StocksController;
        return controller;
    }

    void addStock(std::string message) { stocksData.push_back(std::move(message)); }

    /// Oldest first. Whoever shows a message takes it out.
    std::deque<std::string> stocksData;

private:
    StocksController() = default;
};

} // namespace zoltary
