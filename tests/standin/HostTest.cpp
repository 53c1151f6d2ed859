/*
 * Runs a host on loopback sockets and talks to its web and game ports from the same thread. No
 * second thread serves the host, so exchange alternates between reading without waiting and giving
 * the host a turn until the connection closes. The tests carry the cookie, token and user id of a
 * web sign-in over to a login on the game port, and check which paths are served.
 */
#include "standin/hosts/Host.h"
#include "standin/Rig.h"

#include <arpa/inet.h>
#include <fstream>
#include <unistd.h>

using namespace standin;
using namespace testing;

namespace {

struct Hosted : Test {
    // The process id keeps test processes that run at the same time out of each other's folder. It
    // is declared before host, whose options use it.
    std::filesystem::path folder = TempDir() + "standin-" + std::to_string(getpid());
    Host host{{.presentsFolder = folder / "presents", .rules = QUIET}, START_TIME};

    void TearDown() override { std::filesystem::remove_all(folder); }

    // Everything the host answers until it closes the connection.
    std::string exchange(uint16_t port, const std::string& request) {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Succeeds before the host is polled, because the system itself completes connections to a
        // listening socket.
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(peer, request.data(), request.size(), 0), std::ssize(request));

        std::string answer;
        char buffer[4096];
        // recv gives -1 while nothing has come, which appends nothing and lets the host work; only
        // 0, the closed connection, ends the loop. A request must therefore be one after which the
        // host closes.
        for (ssize_t size; (size = recv(peer, buffer, sizeof buffer, MSG_DONTWAIT)) != 0;) {
            answer.append(buffer, std::max<ssize_t>(size, 0));
            host.wait(10);
            host.poll(START_TIME);
        }
        close(peer);
        return answer;
    }

    std::string get(const std::string& target, const std::string& cookie = "a=b") {
        return exchange(host.webPort(), "GET " + target + " HTTP/1.1\r\ncookie: c=d; " + cookie + "\r\n\r\n");
    }

    static std::string between(const std::string& text, const std::string& before, char after) {
        const size_t start = text.find(before) + before.size();
        return text.substr(start, text.find(after, start) - start);
    }
};

} // namespace

TEST_F(Hosted, TheSocialFlowSignsInRemembersAndSignsOut) {
    const std::string check = "/game01/pages/check_login.html?randomSeed=0.5";
    EXPECT_THAT(get(check), HasSubstr("Location: /game01/pages/answer_checkLogin.html?isLogin=false\r\n"));
    EXPECT_THAT(get("/login.php?skip_api_login=1"), AllOf(HasSubstr("TEST PAGE"), HasSubstr("/sign_in")));

    const std::string signedIn = get("/sign_in?name=Ay%C5%9Fe+K");
    const std::string cookie = between(signedIn, "Set-Cookie: ", ';');
    const std::string token = between(signedIn, "/game01/pages/answer_auth.html?accessToken=", '&');
    const std::string userId = between(signedIn, "userID=", '\r');
    EXPECT_THAT(get(check, cookie), HasSubstr("accessToken=" + token + "&userID=" + userId));

    Client client{};
    // Makes the host close the game connection, without which exchange would not return. That also
    // ends the login, so signedIn is empty while the account remains.
    const std::string malformed = Frame(Packet{777}).bytes();
    client.receive(exchange(host.gamePort(), Frame(Packet::SocialLogin, userId, token).bytes() + malformed));
    EXPECT_EQ(host.server().account(client.id).name, "Ayşe K");
    EXPECT_THAT(host.server().signedIn(), IsEmpty());

    EXPECT_THAT(get("/game01/pages/close_session.html", cookie),
                HasSubstr("/game01/pages/answer_logout.html"));
    EXPECT_THAT(get(check, cookie), HasSubstr("isLogin=false"));
}

TEST_F(Hosted, ServesPagesAndPicturesAndNothingElse) {
    std::filesystem::create_directories(folder / "presents");
    std::ofstream(folder / "presents/3.png") << "picture";
    // Lies beside the served folder, where the target with two dots would lead.
    std::ofstream(folder / "3.png") << "private";

    EXPECT_THAT(get("/game01/presents/3.png"), AllOf(HasSubstr("image/png"), EndsWith("\r\n\r\npicture")));
    EXPECT_THAT(get("//game01/pages/answer_pay.html"), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(get("/dialog/apprequests?message=%3Cscript%3EJoin%20me%"),
                AllOf(HasSubstr("Join me"), Not(HasSubstr("<script>"))));
    for (const char* target :
         {"/game01/presents/../3.png", "/game01/presents/4.png", "/game01/presents/", "/"})
        EXPECT_THAT(get(target), StartsWith("HTTP/1.1 404")) << target;
    EXPECT_THAT(exchange(host.webPort(), "nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
}
