#include "standin/hosts/Http.h"

#include <algorithm>
#include <charconv>
#include <strings.h>

namespace standin {

namespace {

// Removes the text up to the first separator, and the separator, from `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const auto piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i] == '+' ? ' ' : text[i];
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16);
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::map<std::string, std::string> pairs(std::string_view text, char separator) {
    std::map<std::string, std::string> values;
    while (!text.empty()) {
        auto pair = takeUntil(text, separator);
        pair.remove_prefix(std::min(pair.find_first_not_of(' '), pair.size()));
        const std::string key(takeUntil(pair, '='));
        values[key] = percentDecoded(pair);
    }
    return values;
}

std::string valueOr(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

std::optional<HttpRequest> HttpRequest::parse(std::string_view head) {
    auto requestLine = takeUntil(head, '\n');
    if (takeUntil(requestLine, ' ') != "GET")
        return std::nullopt;

    HttpRequest request;
    auto target = takeUntil(requestLine, ' ');
    // A base address may be set with or without its closing slash.
    while (target.starts_with("//"))
        target.remove_prefix(1);
    request.path = takeUntil(target, '?');
    request.query = pairs(target, '&');
    while (!head.empty()) {
        auto line = takeUntil(head, '\n');
        if (strcasecmp(std::string(takeUntil(line, ':')).c_str(), "Cookie") == 0)
            request.cookies = pairs(takeUntil(line, '\r'), ';');
    }
    return request;
}

std::string HttpRequest::parameter(const std::string& key) const {
    return valueOr(query, key);
}

std::string HttpRequest::cookie(const std::string& key) const {
    return valueOr(cookies, key);
}

HttpResponse HttpResponse::redirect(const std::string& location, const std::string& cookie) {
    HttpResponse response{.status = "302 Found", .headers = "Location: " + location + "\r\n"};
    if (!cookie.empty())
        response.headers += "Set-Cookie: " + cookie + "; Path=/; HttpOnly\r\n";
    return response;
}

std::string HttpResponse::bytes() const {
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (std::string_view("<>&\"'").find(c) == std::string_view::npos)
            escaped += c;
        else
            escaped += "&#" + std::to_string(int{c}) + ";";
    }
    return escaped;
}

} // namespace standin
