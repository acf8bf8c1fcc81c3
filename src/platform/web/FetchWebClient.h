// The web client of the browser build, over the page's fetch(). The browser
// does the transfer; Poll hands finished ones to their requests, so a request
// still becomes done only inside Poll, as with the desktop client.
//
// What the browser decides: a download from another site arrives only when
// that site allows it (CORS), a page served over https cannot fetch http,
// and redirects are followed up to the browser's own cap (none at all when
// the limits allow none). The body limit and the total time limit are ours;
// the connect limit has no counterpart and the total one covers it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/WebClient.h"

namespace platform {

class FetchWebClient final : public WebClient {
public:
    FetchWebClient();
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) override;
    void Poll() override;

    // ---- from the page, when a transfer ends
    enum class Outcome { Answered = 0, NetworkError = 1, TimedOut = 2, TooLarge = 3 };
    // Room for the body of transfer `id` (null when it is no longer wanted).
    std::uint8_t* BodyBuffer(int id, std::size_t size);
    void Ended(int id, Outcome outcome, long status);

private:
    struct Transfer {
        int id = 0;
        std::shared_ptr<WebRequest> request;
        WebLimits limits;
        std::vector<std::uint8_t> body;
        bool ended = false;
        Outcome outcome = Outcome::NetworkError;
        long status = 0;
    };
    Transfer* Find(int id);
    void Finish(Transfer& t);

    std::vector<std::unique_ptr<Transfer>> m_transfers;
    int m_nextId = 1;
};

}  // namespace platform
