#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "Routine.h"

namespace eng {

struct WebRequestOptions {
    long timeoutMs = 10000;             // the whole exchange, connection included
    size_t maxBodyBytes = 1024 * 1024;  // a longer answer fails
    // Tests only: also accept plain http:// to 127.0.0.1 (a local test server).
    bool allowLoopbackHttp = false;
};

// An HTTPS GET on a worker thread, with the peer's certificate and host name checked,
// no redirects followed, a time limit and a size limit. A routine awaits it and
// resumes in the routine stage of a frame, on the main thread:
//
//   auto r = co_await WebRequest::Get(url);
//   if (r->ok()) Use(r->body());
//
// Addresses other than https:// fail at once (done before Get returns, with an error).
class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
    // A request still running is cancelled; this waits for its thread (promptly).
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const override { return done_.load(std::memory_order_acquire); }

    // The answer, once done (before that: false, 0 and empty texts).
    bool ok() const { return isDone() && ok_; }       // complete, with a 2xx status
    long status() const { return isDone() ? status_ : 0; }  // 0: no HTTP answer
    const std::string& body() const { return isDone() ? body_ : Empty(); }
    const std::string& error() const { return isDone() ? error_ : Empty(); }  // empty when ok
    const std::string& url() const { return url_; }

private:
    struct Transfer;  // the curl handles
    WebRequest(std::string url, WebRequestOptions options);
    static const std::string& Empty();
    void Finish(bool ok, long status, std::string error);
    void Run();  // the worker thread

    std::string url_;
    WebRequestOptions options_;
    std::unique_ptr<Transfer> transfer_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    bool tooLarge_ = false;
    // Written by the worker before done_ is set, read by the main thread after.
    bool ok_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace eng
