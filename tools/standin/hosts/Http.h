#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct HttpRequest {
    // `head` is the request line with the header lines. Absent for anything but a GET.
    static std::optional<HttpRequest> parse(std::string_view head);

    // Both are empty for a missing key.
    std::string parameter(const std::string& key) const;
    std::string cookie(const std::string& key) const;

    std::string path;
    std::map<std::string, std::string> query; // percent-decoded
    std::map<std::string, std::string> cookies;
};

struct HttpResponse {
    static HttpResponse redirect(const std::string& location, const std::string& cookie = {});

    std::string bytes() const;

    std::string status = "200 OK";
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
    std::string headers; // further lines, each with its line end
};

std::string escapeHtml(std::string_view text);

} // namespace standin
