#pragma once

#include "standin/hosts/Http.h"
#include "standin/rules/lobby/Credentials.h"

#include <filesystem>

namespace standin {

// The game's web server, with plain test pages in place of the social network's.
class WebPages {
public:
    WebPages(Credentials& credentials, std::filesystem::path presentsFolder)
        : credentials_(credentials), presentsFolder_(std::move(presentsFolder)) {}

    HttpResponse answer(const HttpRequest& request);

private:
    HttpResponse checkLogin(const HttpRequest& request) const;
    HttpResponse signIn(const HttpRequest& request);
    HttpResponse signOut(const HttpRequest& request);
    HttpResponse presentPicture(const std::string& file) const;

    Credentials& credentials_;
    std::filesystem::path presentsFolder_;
};

} // namespace standin
