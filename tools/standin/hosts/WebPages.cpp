#include "standin/hosts/WebPages.h"

#include <fstream>
#include <sstream>

namespace standin {

namespace {

const std::string PAGES = "/game01/pages/";
const std::string PRESENTS = "/game01/presents/";
const std::string HOME = "/game01/index_test.html";
const std::string TOKEN_COOKIE = "standin_token";
const std::string DEFAULT_NAME = "Test Player";
constexpr size_t MAX_NAME_BYTES = 96;

// The client reads only the address of these pages.
const std::map<std::string, std::string> END_PAGES = {
    {PAGES + "answer_checkLogin.html", "Login checked"},     {PAGES + "answer_auth.html", "Signed in"},
    {PAGES + "answer_cancelAuth.html", "Sign-in cancelled"}, {PAGES + "answer_logout.html", "Signed out"},
    {PAGES + "answer_pay.html", "Payment page closed"},      {HOME, "Nothing was sent"},
};

HttpResponse page(const std::string& title, const std::string& content = {}) {
    return {.body = R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<link rel="icon" href="data:,"><title>Zoltary test page</title>
<style>
  body { margin: 0; height: 100vh; display: grid; place-items: center; text-align: center;
         background: #003B4E; color: #FFF6E0; font: 20px Lato, sans-serif }
  main { width: 380px; max-width: 90vw }
  small { color: #FCB23B; letter-spacing: 1px }
  input, button, a { display: block; box-sizing: border-box; width: 100%; margin-top: 14px; padding: 14px;
                     border: 0; border-radius: 10px; font: inherit; text-align: center }
  button, a { background: #00944C; color: #FFF; font-weight: bold; text-decoration: none }
  a.quiet { background: #0D627C }
</style>
<main><small>TEST PAGE OF THE LOCAL STAND-IN SERVER</small><h1>)" +
                    title + "</h1>" + content + "</main></html>\n"};
}

std::string link(const std::string& address, const std::string& label, const std::string& style = {}) {
    return "<a class='" + style + "' href='" + address + "'>" + label + "</a>";
}

HttpResponse signInPage() {
    return page("Sign in", "<p>Any name will do. Nothing leaves this computer.</p><form action='/sign_in'>"
                           "<input name='name' maxlength='24' autofocus aria-label='Name' placeholder='" +
                               DEFAULT_NAME + "'><button id='sign-in'>Sign in</button></form>" +
                               link(PAGES + "answer_cancelAuth.html", "Not now", "quiet"));
}

HttpResponse invitationPage(const std::string& message) {
    return page("Invite friends", "<p>" + escapeHtml(message) + "</p><p>No invitation is really sent.</p>" +
                                      link(HOME, "Close"));
}

HttpResponse paymentPage(const std::string& product) {
    return page("Payment", "<p>Nothing is charged or credited for " + escapeHtml(product) + ".</p>" +
                               link(PAGES + "answer_pay.html", "Close"));
}

HttpResponse notFound() {
    HttpResponse response = page("No such page");
    response.status = "404 Not Found";
    return response;
}

std::string queryOf(const SocialLogin& login) {
    return "accessToken=" + login.token + "&userID=" + login.userId;
}

} // namespace

HttpResponse WebPages::answer(const HttpRequest& request) {
    const std::string& path = request.path;
    if (path == PAGES + "check_login.html")
        return checkLogin(request);
    if (path == PAGES + "close_session.html")
        return signOut(request);
    if (path == "/login.php")
        return signInPage();
    if (path == "/sign_in")
        return signIn(request);
    if (path == "/dialog/apprequests" || path == "/v2.2/dialog/app_requests")
        return invitationPage(request.parameter("message"));
    if (path == "/zoltary/")
        return paymentPage(request.parameter("product"));
    if (path.starts_with(PRESENTS))
        return presentPicture(path.substr(PRESENTS.size()));
    const auto endPage = END_PAGES.find(path);
    return endPage == END_PAGES.end() ? notFound() : page(endPage->second);
}

HttpResponse WebPages::checkLogin(const HttpRequest& request) const {
    const auto login = credentials_.findByToken(request.cookie(TOKEN_COOKIE));
    return HttpResponse::redirect(
        PAGES + "answer_checkLogin.html?isLogin=" + (login ? "true&" + queryOf(*login) : "false"));
}

HttpResponse WebPages::signIn(const HttpRequest& request) {
    const std::string name = request.parameter("name");
    const SocialLogin login =
        credentials_.signIn(name.empty() || name.size() > MAX_NAME_BYTES ? DEFAULT_NAME : name);
    return HttpResponse::redirect(PAGES + "answer_auth.html?" + queryOf(login),
                                  TOKEN_COOKIE + "=" + login.token + "; Max-Age=86400");
}

HttpResponse WebPages::signOut(const HttpRequest& request) {
    credentials_.revoke(request.cookie(TOKEN_COOKIE));
    return HttpResponse::redirect(PAGES + "answer_logout.html", TOKEN_COOKIE + "=; Max-Age=0");
}

HttpResponse WebPages::presentPicture(const std::string& file) const {
    // Only a number and ".png", so that no address leads out of the folder.
    const size_t digits = file.find_first_not_of("0123456789");
    if (digits == file.npos || file.substr(digits) != ".png")
        return notFound();
    std::ifstream picture(presentsFolder_ / file, std::ios::binary);
    if (!picture)
        return notFound();
    std::ostringstream bytes;
    bytes << picture.rdbuf();
    return {.contentType = "image/png", .body = bytes.str()};
}

} // namespace standin
