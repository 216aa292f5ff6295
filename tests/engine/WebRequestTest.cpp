/*
 * Runs WebRequest against real sockets on the loopback address and checks what a coroutine gets
 * back. A test builds a LoopbackServer whose callback picks the response, starts the fixture's
 * coroutine with the server's URL, then steps engine frames until the result is stored. The server
 * works on its own thread and shares atomic counters with the test. Its callback runs on that
 * thread too, so whatever it captures by reference must outlive the server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

// A tiny HTTP server on 127.0.0.1, one connection at a time. `reply` maps the request
// path to the whole response; an empty reply holds the connection open unanswered.
// It stops when destroyed, and by itself after 20 s at the latest.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<std::string(const std::string& path)> reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the kernel picks a free one and getsockname below writes it back
        // into `a`.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        // Started last: the socket already listens, so a client may connect at once, and every
        // member, even those declared after thread_, is initialised. If the setup above failed, no
        // thread runs and port_ stays 0.
        thread_ = std::thread([this] { Serve(); });
    }
    // Joins before closing, so the thread never polls a descriptor number that has been closed and
    // perhaps reused.
    ~LoopbackServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    int accepted() const { return accepted_; }
    int holding() const { return holding_; }  // requests read and left unanswered
    bool clientLeft() const { return clientLeft_; }

private:
    bool Running() const { return !stop_ && Clock::now() < deadline_; }
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        // Waits at most 20 ms, so loops notice stop_ soon. A hang-up or error also counts as
        // readable; the recv that follows then returns 0 or less.
        return poll(&p, 1, 20) > 0;
    }
    void Serve() {
        while (Running()) {
            if (!Readable(fd_)) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++accepted_;
            Answer(c);
            // Closing also marks the end of a body sent without Content-Length.
            close(c);
        }
    }
    void Answer(int c) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && Running()) {
            if (!Readable(c)) continue;
            ssize_t n = recv(c, buf, sizeof buf, 0);
            // The size is tested before appending, so a request can reach at most 16384 + 1024
            // bytes.
            if (n <= 0 || request.size() > 16384) return;
            request.append(buf, size_t(n));
            if (request[0] == 0x16) break;  // a TLS handshake: answer in plain text at once
        }
        // For "GET /x HTTP/1.1" start is 4 and the next space is at 6, which gives "/x". With no
        // space, npos + 1 wraps to 0 and the whole request is passed on.
        auto start = request.find(' ') + 1;
        std::string response = reply_(request.substr(start, request.find(' ', start) - start));
        if (response.empty()) {
            ++holding_;
            while (Running()) {
                // recv runs only when it cannot block; otherwise a silent client would keep the
                // destructor waiting. Further data is thrown away.
                if (Readable(c) && recv(c, buf, sizeof buf, 0) <= 0) {
                    clientLeft_ = true;
                    return;
                }
            }
            return;
        }
        for (size_t sent = 0; sent < response.size();) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has already left into an error return instead of a SIGPIPE that would end the
            // test program.
            ssize_t n = send(c, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
    }

    std::function<std::string(const std::string&)> reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> holding_{0};
    std::atomic<bool> clientLeft_{false};
    const Clock::time_point deadline_ = Clock::now() + std::chrono::seconds(20);
};

// `extra` must hold complete header lines, each ending in \r\n. Without a length, the client
// learns where the body ends from the closed connection.
std::string Http(const std::string& status, const std::string& body, bool withLength = true,
                 const std::string& extra = {}) {
    std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extra;
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

struct Fetcher : Behaviour {
    std::shared_ptr<WebRequest> result;
    std::thread::id resumedOn;
    // The URL is taken by value so that the coroutine frame owns it; a reference could dangle once
    // the routine is suspended.
    Routine Fetch(std::string url, WebRequestOptions options) {
        auto r = co_await WebRequest::Get(std::move(url), options);
        resumedOn = std::this_thread::get_id();
        // Stored last, because the tests wait for `result` and then read resumedOn.
        result = r;
    }
};

struct WebRequestTest : ::testing::Test {
    // Declaration order matters: host is made from engine, and fetcher from host.
    Engine engine;
    GameObject* host = engine.CreateObject("Fetcher");
    Fetcher* fetcher = host->AddComponent<Fetcher>();
    WebRequestOptions local{.timeoutMs = 5000, .maxBodyBytes = 1000, .allowLoopbackHttp = true};

    // Runs virtual frames until `done`; the wall clock only guards against a hung worker.
    bool FramesUntil(const std::function<bool()>& done) {
        // Longer than the server's own 20 s and the 5 s request timeout in `local`, so those run
        // out first.
        const auto limit = Clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (Clock::now() > limit) return false;
            engine.Frame(1.0f / 60);
            std::this_thread::yield();
        }
        return true;
    }
    std::shared_ptr<WebRequest> Fetch(const std::string& url, WebRequestOptions options) {
        // Without this, the result of an earlier case would end the wait at once.
        fetcher->result.reset();
        fetcher->StartCoroutine(fetcher->Fetch(url, options));
        // On failure this returns null, so callers assert on the pointer before using it.
        EXPECT_TRUE(FramesUntil([&] { return fetcher->result != nullptr; })) << "no answer from the worker";
        return fetcher->result;
    }
};

TEST_F(WebRequestTest, AnswerReachesTheRoutineOnTheMainThread) {
    LoopbackServer server([](const std::string& path) {
        return path == "/gettime.php" ? Http("200 OK", "2024-05-01T10:00:00") : Http("404 Not Found", "");
    });
    auto r = Fetch(server.url("/gettime.php"), local);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->body(), "2024-05-01T10:00:00");
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(fetcher->resumedOn, std::this_thread::get_id());
}

TEST_F(WebRequestTest, StatusOtherThan2xxIsAFailureAndRedirectsAreNotFollowed) {
    struct Case {
        std::string response;
        long status;
        std::string body;
    };
    // The redirect points at port 1, so following it would lose the expected status 302.
    const std::vector<Case> cases = {
        {Http("404 Not Found", "missing"), 404, "missing"},
        {Http("302 Found", "", true, "Location: http://127.0.0.1:1/elsewhere\r\n"), 302, ""},
        {Http("500 Internal Server Error", "oops"), 500, "oops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // `c` is captured by reference; the server is joined at the end of each pass, before `c`
        // moves on.
        LoopbackServer server([&](const std::string&) { return c.response; });
        auto r = Fetch(server.url("/x"), local);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ok());
        EXPECT_EQ(r->status(), c.status);
        EXPECT_EQ(r->body(), c.body);
        EXPECT_NE(r->error().find(std::to_string(c.status)), std::string::npos) << r->error();
        EXPECT_EQ(server.accepted(), 1);
    }
}

TEST_F(WebRequestTest, AnswerOverTheSizeLimitFails) {
    struct Case {
        const char* what;
        size_t size;
        bool withLength;
        bool ok;
    };
    // The limit is the 1000 bytes in `local`, and it is inclusive. An announced 2000 can be
    // refused from the header, an unannounced 2000 only by counting what arrives.
    const std::vector<Case> cases = {
        {"announced length", 2000, true, false},
        {"unannounced length", 2000, false, false},
        {"exactly the limit", 1000, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(
            [&](const std::string&) { return Http("200 OK", std::string(c.size, 'x'), c.withLength); });
        auto r = Fetch(server.url("/big"), local);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ok(), c.ok) << r->error();
        if (c.ok) {
            EXPECT_EQ(r->body().size(), c.size);
        } else {
            // The part received before the limit is not handed over.
            EXPECT_EQ(r->body(), "");
            EXPECT_NE(r->error().find("larger than 1000 bytes"), std::string::npos) << r->error();
        }
    }
}

TEST_F(WebRequestTest, SilentServerTimesOut) {
    LoopbackServer server([](const std::string&) { return std::string(); });
    auto options = local;
    options.timeoutMs = 300;
    auto r = Fetch(server.url("/slow"), options);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status(), 0);
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, RefusedConnectionFails) {
    int port = 0;
    {
        LoopbackServer closed([](const std::string&) { return std::string(); });
        // Read inside the block, since the destructor closes the listening socket at the brace.
        port = closed.port();
    }  // nothing listens there any more
    auto r = Fetch("http://127.0.0.1:" + std::to_string(port) + "/", local);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status(), 0);
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(r->error().find("timed out"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, HttpsReallySpeaksTls) {
    // A plain-text server cannot complete the handshake.
    LoopbackServer server([](const std::string&) { return Http("200 OK", "plain"); });
    auto options = local;
    options.timeoutMs = 3000;
    auto r = Fetch("https://127.0.0.1:" + std::to_string(server.port()) + "/", options);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok());
    // Had the request fallen back to plain HTTP, the body would be "plain".
    EXPECT_EQ(r->body(), "");
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(r->error().find("timed out"), std::string::npos) << r->error();  // refused, not left waiting
}

TEST_F(WebRequestTest, AddressesOtherThanHttpsFailAtOnce) {
    struct Case {
        std::string url;
        bool allowLoopbackHttp;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"http://example.com/gettime.php", true, "only https://"},
        {"http://127.0.0.1:8080/", false, "only https://"},
        {"http://127.0.0.1:80@example.com/", true, "only https://"},  // the host is example.com
        {"http://localhost/", true, "only https://"},
        {"ftp://127.0.0.1/", true, "only https://"},
        {"file:///etc/passwd", true, "only https://"},
        {"not an address", true, "not a valid web address"},
        {"", true, "not a valid web address"},
    };
    std::vector<std::string> logged;
    Log::SetQuiet(true);
    // The sink writes to `logged`, so it is removed before that vector goes. Each refused address
    // must log exactly one error, eight in all.
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) logged.emplace_back(m);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto options = local;
        options.allowLoopbackHttp = c.allowLoopbackHttp;
        fetcher->result.reset();
        fetcher->StartCoroutine(fetcher->Fetch(c.url, options));
        ASSERT_TRUE(fetcher->result);  // done before any frame: the routine did not even wait
        EXPECT_FALSE(fetcher->result->ok());
        EXPECT_EQ(fetcher->result->status(), 0);
        EXPECT_NE(fetcher->result->error().find(c.error), std::string::npos) << fetcher->result->error();
    }
    Log::RemoveSink(sink);
    Log::SetQuiet(false);
    EXPECT_EQ(logged.size(), cases.size());
}

TEST_F(WebRequestTest, RequestDroppedMidFlightIsCancelled) {
    LoopbackServer server([](const std::string&) { return std::string(); });
    auto options = local;
    // Far longer than the 30 s frame limit, so the request's own timeout cannot be what makes the
    // client leave.
    options.timeoutMs = 60000;
    fetcher->StartCoroutine(fetcher->Fetch(server.url("/slow"), options));
    // Waits until the server has read the request, so the drop hits one that is really under way.
    ASSERT_TRUE(FramesUntil([&] { return server.holding() == 1; }));
    engine.Destroy(host);  // stops the routine, which drops the request
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(FramesUntil([&] { return server.clientLeft(); }));
}

}  // namespace
