/*
 * Joins parts into a line, keeps the newest 50 lines and notifies listeners after the list has
 * changed.
 */
#include "tenura/core/GameActionsLog.h"

#include "core/broadcasting/Bus.h"

namespace zoltary {

GameActionsLog& GameActionsLog::instance() {
    static GameActionsLog& log = *new GameActionsLog;
    return log;
}

void GameActionsLog::addLine(const std::vector<std::string>& parts) {
    std::string line;
    // Compares addresses and not texts, so a later part equal to the first still gets its blank.
    for (const std::string& part : parts)
        line += &part == &parts.front() ? part : ' ' + part;

    lines_.push_back(line);
    if (lines_.size() > MAX_LINES)
        lines_.pop_front();
    dispatchEvent(DataBusEvent(Event::CHANGE, line));
}

void GameActionsLog::clear() {
    lines_.clear();
    dispatchEvent(CLEAR);
}

} // namespace zoltary
