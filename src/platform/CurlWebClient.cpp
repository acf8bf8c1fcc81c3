/*
 * Downloads over HTTP with libcurl's multi interface, without blocking the caller. Get checks the
 * address, sets up a Transfer and adds it to the shared multi handle; the transfer then advances
 * only while Poll is called. Poll drops abandoned transfers, lets libcurl work, and passes each
 * completed one to Finish, which turns the result into a WebResponse for the request. The multi
 * handle and m_transfers have no lock, so calls on one client must not overlap.
 */
#include "platform/CurlWebClient.h"

#include <dlfcn.h>

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

#include "platform/Log.h"

namespace platform {

namespace {

// libcurl is opened when the first transfer starts, not with the program: a
// run that downloads nothing does not load it and the many libraries it needs.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

template <class F>
bool Find(void* lib, const char* name, F& into) {
    into = reinterpret_cast<F>(dlsym(lib, name));
    return into != nullptr;
}

// The library, opened and initialised once; null (logged once) when it cannot be.
const Curl* TheCurl() {
    static std::once_flag once;
    static Curl curl;
    static bool ok = false;
    std::call_once(once, [] {
        // The handle is not closed, so the function pointers stay valid for the rest of the run.
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        // The chain stops at the first function not found, so global_init runs last and only with
        // the whole table filled. Callers get either a complete table or null.
        ok = lib && Find(lib, "curl_global_init", curl.global_init) && Find(lib, "curl_easy_init", curl.easy_init) &&
             Find(lib, "curl_easy_setopt", curl.easy_setopt) && Find(lib, "curl_easy_getinfo", curl.easy_getinfo) &&
             Find(lib, "curl_easy_cleanup", curl.easy_cleanup) && Find(lib, "curl_easy_strerror", curl.easy_strerror) &&
             Find(lib, "curl_multi_init", curl.multi_init) && Find(lib, "curl_multi_add_handle", curl.multi_add_handle) &&
             Find(lib, "curl_multi_remove_handle", curl.multi_remove_handle) &&
             Find(lib, "curl_multi_perform", curl.multi_perform) &&
             Find(lib, "curl_multi_info_read", curl.multi_info_read) &&
             Find(lib, "curl_multi_cleanup", curl.multi_cleanup) && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!ok) Log::Error("web: libcurl could not be initialised; downloads will fail");
    });
    return ok ? &curl : nullptr;
}

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

// libcurl keeps raw pointers to this object and to its errorBuffer, so it lives behind a
// unique_ptr and must keep its address while the easy handle exists. The destructor body frees
// that handle before the members go.
struct CurlWebClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    WebLimits limits;
    std::vector<std::uint8_t> body;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) TheCurl()->easy_cleanup(easy);  // made only once the library was there
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        // Compares with the room left instead of adding, so a huge n cannot overflow the sum. With
        // a limit of 100 and 60 bytes held, 40 more fit exactly, while 50 exceed the room and end
        // the transfer. The min keeps the unsigned subtraction from wrapping.
        if (n > t->limits.maxBodyBytes - std::min(t->body.size(), t->limits.maxBodyBytes)) {
            t->overCap = true;
            return 0;  // ends the transfer with a write error
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }
};

CurlWebClient::CurlWebClient() = default;

CurlWebClient::~CurlWebClient() {
    // libcurl wants this order: easy handles leave the multi handle, then they are freed (by
    // clear), and the multi handle is cleaned up last.
    for (auto& t : m_transfers) TheCurl()->multi_remove_handle(Multi(m_multi), t->easy);
    m_transfers.clear();
    if (m_multi) TheCurl()->multi_cleanup(Multi(m_multi));
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, const WebLimits& limits) {
    if (!IsAllowedUrl(url)) return Failed(url, "not an http or https address");
    const Curl* curl = TheCurl();
    // The multi handle is made on the first Get that finds the library. m_multiFailed remembers a
    // failure, so later calls neither try again nor repeat the log line.
    if (curl && !m_multi && !m_multiFailed) {
        m_multi = curl->multi_init();
        m_multiFailed = !m_multi;
        if (m_multiFailed) Log::Error("web: libcurl could not be initialised; downloads will fail");
    }
    // Covers both a missing library and a failed multi_init, so curl is not null below this point.
    if (!m_multi) return Failed(url, "libcurl is not available");
    auto t = std::make_unique<Transfer>();
    t->easy = curl->easy_init();
    if (!t->easy) return Failed(url, "libcurl could not start a transfer");
    t->limits = limits;
    t->request = std::make_shared<WebRequest>(url);
    CURL* e = t->easy;
    curl->easy_setopt(e, CURLOPT_URL, url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl follows redirects itself and IsAllowedUrl saw just the first address, so the targets
    // need their own protocol list.
    curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // easy_setopt is variadic and converts nothing, so a value must have exactly the type its
    // option reads, hence this cast and the 1L above. This option acts on a size the server
    // announces; Write counts the bytes when none is given.
    curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_USERAGENT, "puddlefern-colouring");
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    // The raw pointer stays good after the push_back below, because moving the unique_ptr does not
    // move the Transfer.
    curl->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl->easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl->multi_add_handle(Multi(m_multi), e) != CURLM_OK) return Failed(url, "libcurl could not start a transfer");
    // Copied before t is moved away. This second owner also matters to Poll, which treats a
    // request held by its transfer alone as abandoned.
    std::shared_ptr<WebRequest> request = t->request;
    m_transfers.push_back(std::move(t));
    return request;
}

void CurlWebClient::Finish(Transfer& t, int result) {
    const Curl* curl = TheCurl();  // a transfer runs: the library is there
    auto code = static_cast<CURLcode>(result);
    WebResponse r;
    long status = 0;
    curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    std::string detail = t.errorBuffer[0] ? std::string(": ") + t.errorBuffer : std::string();
    const std::string limitText = std::to_string(t.limits.maxBodyBytes) + " bytes";
    // Tested before the other codes: when Write stops the transfer, libcurl reports a plain write
    // error, and overCap is what tells the real cause.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "body larger than the limit of " + limitText;
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        r.error = "more than " + std::to_string(t.limits.maxRedirects) + " redirects";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "timed out (limits: connect " + std::to_string(t.limits.connectTimeoutMs) + " ms, total " +
                  std::to_string(t.limits.totalTimeoutMs) + " ms)" + detail;
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        r.error = "only http and https are allowed" + detail;
    } else if (code != CURLE_OK) {
        r.error = std::string(curl->easy_strerror(code)) + detail;
    } else if (status < 200 || status > 299) {
        // A completed transfer can still carry a refusal: a 404 arrives as CURLE_OK, ends here as
        // an error, and its body is not passed on.
        r.error = "HTTP status " + std::to_string(status);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    if (!r.ok) Log::Error("web: GET " + Printable(t.request->Url()) + " failed: " + r.error);
    t.request->Finish(std::move(r));
}

void CurlWebClient::Poll() {
    if (!m_multi || m_transfers.empty()) return;
    const Curl* curl = TheCurl();
    // Transfers nobody waits for any more are dropped.
    std::erase_if(m_transfers, [this, curl](const std::unique_ptr<Transfer>& t) {
        // A count of 1 means only the transfer still holds the request, so dropping the pointer
        // returned by Get cancels the download at the next Poll.
        if (t->request.use_count() > 1) return false;
        curl->multi_remove_handle(Multi(m_multi), t->easy);
        return true;
    });
    int running = 0;
    curl->multi_perform(Multi(m_multi), &running);
    int queued = 0;
    while (CURLMsg* msg = curl->multi_info_read(Multi(m_multi), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        // Reads back the Transfer pointer that Get stored with CURLOPT_PRIVATE; libcurl hands it
        // out as a char pointer.
        curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // Copied now because the message does not outlive the removal of its handle from the multi
        // handle.
        CURLcode code = msg->data.result;
        if (!t) continue;
        Finish(*t, code);
        curl->multi_remove_handle(Multi(m_multi), t->easy);
        // Comes last because it destroys t, whose easy handle Finish and multi_remove_handle still
        // use.
        std::erase_if(m_transfers, [t](const std::unique_ptr<Transfer>& x) { return x.get() == t; });
    }
}

}  // namespace platform
