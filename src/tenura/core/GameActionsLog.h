#pragma once

#include "platform/events/EventSource.h"
#include "tenura/config/Texts.h"

#include <deque>

namespace zoltary {

/// The last lines of what happened in the game, as plain text. Sends "change" on itself, a DataBusEvent with
/// the new line, and "clear".
class GameActionsLog : public EventSource {
public:
    static constexpr std::string_view CLEAR = "clear";

    static GameActionsLog& instance();

    /// The parts make one line, with blanks between them.
    template <class... Parts>
    void log(const Parts&... parts) {
        addLine(StringFormat::toTexts(parts...));
    }

    /// Oldest first.
    const std::deque<std::string>& getLogData() const { return lines_; }
    void clear();

private:
    static constexpr size_t MAX_LINES = 50;

    GameActionsLog() = default;
    void addLine(const std::vector<std::string>& parts);

    std::deque<std::string> lines_;
};

/// Writes the text of a key to the game log.
template <class... Arguments>
void logAction(std::string_view key, const Arguments&... arguments) {
    GameActionsLog::instance().log(localized(key, arguments...));
}

} // namespace zoltary
