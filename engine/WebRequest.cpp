/*
 * Runs one HTTPS GET with libcurl on its own thread. Get checks the address, configures the
 * handles and starts the thread; Run drives the transfer until it ends or is cancelled, and Finish
 * publishes the outcome. Before the thread starts, the calling thread owns the result fields;
 * afterwards the worker does, until done_ is set. Failures during setup go through Finish as well,
 * so callers see them like any other failed request.
 */
#include "WebRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

#include "Log.h"

namespace eng {

struct WebRequest::Transfer {
    CURLU* url = nullptr;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up. The parsed
        // address goes last because the easy handle refers to it.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        if (url) curl_url_cleanup(url);
    }
};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // Threads making their first request together wait here until curl's global setup is complete.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string UrlPart(CURLU* u, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, 0) != CURLUE_OK || !text) return {};
    // curl allocated the text, so it is copied before being handed back to curl_free.
    std::string s(text);
    curl_free(text);
    return s;
}

}  // namespace

const std::string& WebRequest::Empty() {
    static const std::string empty;
    return empty;
}

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : url_(std::move(url)), options_(options), transfer_(std::make_unique<Transfer>()) {}

WebRequest::~WebRequest() {
    // Requests that failed during setup have no thread, and perhaps no multi handle to wake.
    if (worker_.joinable()) {
        // The flag is set before the wakeup so that the woken loop sees it. Without the wakeup,
        // the worker could sleep in its poll for up to a second.
        cancel_.store(true);
        curl_multi_wakeup(transfer_->multi);
        worker_.join();
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
    InitCurlOnce();
    // The constructor is private, so std::make_shared cannot call it.
    auto req = std::shared_ptr<WebRequest>(new WebRequest(std::move(url), options));
    Transfer& t = *req->transfer_;

    // The address is parsed once, and the request goes to exactly what was checked.
    t.url = curl_url();
    if (!t.url || curl_url_set(t.url, CURLUPART_URL, req->url_.c_str(), 0) != CURLUE_OK) {
        req->Finish(false, 0, "not a valid web address: " + req->url_);
        Log::Error(Str("web request refused: ", req->error_));
        return req;
    }
    std::string scheme = UrlPart(t.url, CURLUPART_SCHEME);
    for (char& ch : scheme) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const std::string host = UrlPart(t.url, CURLUPART_HOST);
    // The host is compared as text: "localhost" does not qualify.
    const bool loopbackHttp = options.allowLoopbackHttp && scheme == "http" && host == "127.0.0.1";
    if (scheme != "https" && !loopbackHttp) {
        req->Finish(false, 0, "only https:// addresses are allowed: " + req->url_);
        Log::Error(Str("web request refused: ", req->error_));
        return req;
    }

    t.easy = curl_easy_init();
    t.multi = curl_multi_init();
    if (!t.easy || !t.multi) {
        req->Finish(false, 0, "could not set up the web request");
        return req;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_CURLU, t.url);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, loopbackHttp ? "http" : "https");
    // A redirect could lead to an address that was not checked above. A 302 therefore ends as a
    // failure with its HTTP status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals, which do not suit a transfer on a worker thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // To curl, 0 means no time limit, so zero and negative values become 1 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs > 0 ? options.timeoutMs : 1L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "cookie");
    if (loopbackHttp) curl_easy_setopt(e, CURLOPT_PROXY, "");  // a local server is never proxied
    curl_easy_setopt(e, CURLOPT_WRITEDATA, req.get());
    // The unary plus turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs.
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* self) -> size_t {
        auto* r = static_cast<WebRequest*>(self);
        size_t bytes = size * n;
        // Counts the bytes as they arrive, since an answer need not announce its length. With a
        // limit of 1000 and 900 stored, a chunk of 100 fits and one of 101 aborts.
        if (r->body_.size() + bytes > r->options_.maxBodyBytes) {
            r->tooLarge_ = true;
            return 0;  // aborts the transfer
        }
        r->body_.append(data, bytes);
        return bytes;
    });
    if (curl_multi_add_handle(t.multi, e) != CURLM_OK) {
        req->Finish(false, 0, "could not start the web request");
        return req;
    }
    // The thread only touches the request's own fields, and the destructor joins it.
    req->worker_ = std::thread([r = req.get()] { r->Run(); });
    return req;
}

void WebRequest::Run() {
    Transfer& t = *transfer_;
    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!cancel_.load()) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(t.multi, &running);
        if (mc != CURLM_OK) {
            Finish(false, 0, curl_multi_strerror(mc));
            return;
        }
        int left = 0;
        // Messages are drained before `running` is tested, because the pass that brings the count
        // to 0 also queues the result.
        while (CURLMsg* msg = curl_multi_info_read(t.multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                finished = true;
            }
        }
        if (finished || running == 0) break;
        // Sleeps until there is socket activity, a curl timeout, a wakeup or one second has
        // passed.
        curl_multi_poll(t.multi, nullptr, 0, 1000, nullptr);
    }
    if (!finished) {
        Finish(false, 0, cancel_.load() ? "cancelled" : "the transfer ended without a result");
        return;
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // Tested before the general error: the write callback's abort reaches here as a mere write
    // error, and tooLarge_ holds the real reason.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        body_.clear();
        Finish(false, status, Str("the answer is larger than ", options_.maxBodyBytes, " bytes"));
    } else if (result != CURLE_OK) {
        body_.clear();
        Finish(false, status, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result));
    } else if (status < 200 || status > 299) {
        // The body is kept, so the caller can read what the server sent with the error status.
        Finish(false, status, Str("HTTP status ", status));
    } else {
        Finish(true, status, {});
    }
}

void WebRequest::Finish(bool ok, long status, std::string error) {
    ok_ = ok;
    status_ = status;
    error_ = std::move(error);
    // Has to come last: the release store pairs with the acquire load in isDone, so a thread that
    // sees true also sees the fields written above.
    done_.store(true, std::memory_order_release);
}

}  // namespace eng
