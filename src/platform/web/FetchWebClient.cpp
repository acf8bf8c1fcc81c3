/*
 * Runs HTTP GETs through the page's fetch() and hands results back on the game's side. Get records
 * a Transfer and starts the script, which later calls pf_web_fetch_body for room and then
 * pf_web_fetch_end; both reach the client through g_fetchClient. Those calls merely store the body
 * and outcome in the Transfer. Poll then completes the request, so it must be called regularly.
 * The id ties the two sides together, and each side ignores an id it no longer knows.
 */
#include "platform/web/FetchWebClient.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>

#include "platform/Log.h"

// clang-format off
// Starts a GET: the body is read piece by piece and the transfer is aborted
// as soon as it passes `maxBytes` or `timeoutMs` has passed; the end is
// reported to pf_web_fetch_end (after the body was copied into the buffer
// pf_web_fetch_body gave). A transfer aborted by pf_web_fetch_abort reports nothing.
EM_JS(void, pf_web_fetch_start, (int id, const char* url, double maxBytes, double timeoutMs, int follow), {
    var fetches = Module.pfFetches || (Module.pfFetches = {});
    var ctl = new AbortController();
    var state = { ctl: ctl, timedOut: false };
    fetches[id] = state;
    var timer = setTimeout(function () { state.timedOut = true; ctl.abort(); }, timeoutMs);
    function end(outcome, status, chunks, size) {
        clearTimeout(timer);
        // An aborted or already reported transfer has lost its entry, so it ends silently here;
        // the timer is cleared first either way.
        if (fetches[id] !== state) return;
        delete fetches[id];
        if (outcome === 0) {
            // An empty body asks for no buffer. HEAPU8 is looked up after this call because the
            // allocation may grow the heap and replace the view.
            var at = size > 0 ? Module._pf_web_fetch_body(id, size) : 0;
            if (!at && size > 0) outcome = 3;  // no room for it
            else for (var i = 0, off = 0; i < chunks.length; off += chunks[i].length, ++i) HEAPU8.set(chunks[i], at + off);
        }
        Module._pf_web_fetch_end(id, outcome, status);
    }
    var options = { signal: ctl.signal, redirect: follow ? 'follow' : 'error', credentials: 'omit' };
    fetch(UTF8ToString(url), options).then(function (response) {
        var status = response.status, chunks = [], size = 0;
        // Without a stream the size is known only once the whole body has arrived, so the limit is
        // checked late here.
        if (!response.body) {
            return response.arrayBuffer().then(function (buffer) {
                if (buffer.byteLength > maxBytes) end(3, status, null, 0);
                else end(0, status, [new Uint8Array(buffer)], buffer.byteLength);
            });
        }
        var reader = response.body.getReader();
        function next() {
            return reader.read().then(function (part) {
                if (part.done) { end(0, status, chunks, size); return; }
                size += part.value.length;
                // end must come before abort: it removes the entry, so the rejection caused by the
                // abort cannot report a second outcome.
                if (size > maxBytes) { end(3, status, null, 0); ctl.abort(); return; }
                chunks.push(part.value);
                return next();
            });
        }
        return next();
    }).catch(function () {
        // Our timeout also shows up as a rejected fetch; the flag is what tells it from a network
        // failure.
        end(state.timedOut ? 2 : 1, 0, null, 0);
    });
});
EM_JS(void, pf_web_fetch_abort, (int id), {
    var fetches = Module.pfFetches || {};
    var state = fetches[id];
    if (!state) return;
    delete fetches[id];
    state.ctl.abort();
});
// clang-format on

namespace {

platform::FetchWebClient* g_fetchClient = nullptr;

}  // namespace

// Called from script by name alone, so KEEPALIVE stops the linker from dropping it.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint8_t* pf_web_fetch_body(int id, int size) {
    if (!g_fetchClient || size < 0) return nullptr;
    return g_fetchClient->BodyBuffer(id, static_cast<std::size_t>(size));
}

extern "C" EMSCRIPTEN_KEEPALIVE void pf_web_fetch_end(int id, int outcome, int status) {
    if (!g_fetchClient) return;
    using Outcome = platform::FetchWebClient::Outcome;
    // The script's numbers are the values of Outcome; one outside 0 to 3 counts as a network
    // error.
    Outcome o = outcome >= 0 && outcome <= 3 ? static_cast<Outcome>(outcome) : Outcome::NetworkError;
    g_fetchClient->Ended(id, o, status);
}

namespace platform {

FetchWebClient::FetchWebClient() { g_fetchClient = this; }

FetchWebClient::~FetchWebClient() {
    for (auto& t : m_transfers)
        if (!t->ended) pf_web_fetch_abort(t->id);
    // A client created later may have taken the pointer over, and then it stays.
    if (g_fetchClient == this) g_fetchClient = nullptr;
}

std::shared_ptr<WebRequest> FetchWebClient::Get(const std::string& url, const WebLimits& limits) {
    if (!IsAllowedUrl(url)) return Failed(url, "not an http or https address");
    auto t = std::make_unique<Transfer>();
    t->id = m_nextId++;
    t->request = std::make_shared<WebRequest>(url);
    t->limits = limits;
    auto request = t->request;
    // The page's callbacks come from promises, which run after this code has returned, so adding
    // the transfer afterwards is soon enough.
    pf_web_fetch_start(t->id, url.c_str(), static_cast<double>(limits.maxBodyBytes),
                       static_cast<double>(std::max(limits.totalTimeoutMs, 1L)), limits.maxRedirects > 0 ? 1 : 0);
    m_transfers.push_back(std::move(t));
    return request;
}

FetchWebClient::Transfer* FetchWebClient::Find(int id) {
    for (auto& t : m_transfers)
        if (t->id == id) return t.get();
    return nullptr;
}

// The page fills the buffer and calls Ended in one go, so the pointer is used before anything else
// can resize the body.
std::uint8_t* FetchWebClient::BodyBuffer(int id, std::size_t size) {
    Transfer* t = Find(id);
    if (!t || t->ended || size > t->limits.maxBodyBytes) return nullptr;
    t->body.resize(size);
    return t->body.data();
}

void FetchWebClient::Ended(int id, Outcome outcome, long status) {
    Transfer* t = Find(id);
    if (!t || t->ended) return;
    t->ended = true;
    t->outcome = outcome;
    t->status = status;
}

// A status of 204 is ok and moves the body out, while 404 gives an error and no body. Poll drops
// the transfer straight after, so this runs once for each.
void FetchWebClient::Finish(Transfer& t) {
    WebResponse r;
    r.status = t.status;
    switch (t.outcome) {
        case Outcome::Answered:
            r.ok = t.status >= 200 && t.status < 300;
            if (r.ok)
                r.body = std::move(t.body);
            else
                r.error = "HTTP status " + std::to_string(t.status);
            break;
        case Outcome::TooLarge:
            r.error = "body larger than the limit of " + std::to_string(t.limits.maxBodyBytes) + " bytes";
            break;
        case Outcome::TimedOut:
            r.error = "timed out (limit: total " + std::to_string(t.limits.totalTimeoutMs) + " ms)";
            break;
        case Outcome::NetworkError:
            // The browser tells no more: refused, unreachable, not allowed by the site, or a refused redirect.
            r.error = "the browser could not fetch it";
            break;
    }
    if (!r.ok) Log::Error("web: GET " + Printable(t.request->Url()) + " failed: " + r.error);
    t.request->Finish(std::move(r));
}

void FetchWebClient::Poll() {
    std::erase_if(m_transfers, [this](const std::unique_ptr<Transfer>& t) {
        if (t->ended) {
            Finish(*t);
            return true;
        }
        // A count of 1 means the transfer holds the last reference, the caller having let go.
        // Ended transfers are handled before this test, so their failures are still logged.
        if (t->request.use_count() > 1) return false;
        pf_web_fetch_abort(t->id);  // nobody waits for it any more
        return true;
    });
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
