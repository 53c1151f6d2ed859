#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace zoltary {

/// A location as the flows read it. Nothing is percent-decoded.
struct WebAddress {
    explicit WebAddress(std::string_view location);

    /// Whether this is the named page of the game's web server.
    bool isGamePage(std::string_view name) const;

    /// All before the first "?".
    std::string address;
    /// The pairs between the first "?" and the second; a piece without exactly one "=" is left out.
    std::map<std::string, std::string, std::less<>> query;
};

using QueryPair = std::pair<std::string_view, std::string>;

/// The values go in as they are.
std::string withQuery(std::string address, std::initializer_list<QueryPair> query);
/// Leaves only letters, digits and - _ . ! ~ * ' ( ) as they are.
std::string percentEncoded(std::string_view text);

/// The address of a page such as "check_login.html" on the game's web server.
std::string gamePage(std::string_view name);

} // namespace zoltary
