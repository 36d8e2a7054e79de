/*
 * Turns a web query into a callable that its owner calls repeatedly until it gives a response, so
 * that the caller need not block on the network. The constructor sets the options up front; each
 * call then lets libcurl do what it can at once, with body bytes arriving through a callback on
 * the way. The result carries either status, headers and body, or just an error text. The
 * reachability check is separate and asks the local interfaces.
 */
#include "engine/platform/CurlTransport.h"

#include <cmath>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

constexpr long MOST_REDIRECTS = 10;
// Also for redirects, so that no server can point a request at a local file.
constexpr const char* PROTOCOLS = "http,https";

// Requests are rare, so each has a multi handle of its own and owes nothing to the others.
class CurlTransfer {
public:
    explicit CurlTransfer(const WebQuery& query) : onBody(query.onBody) {
        curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_NOBODY, query.method == WebQuery::Method::HEAD ? 1L : 0L);
        // In milliseconds, so 2.5 seconds become 2500. The limit covers the whole transfer,
        // redirects included, and libcurl takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(query.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (query.range) {
            // Both ends are inclusive: 0 and 99 give "0-99", while 100 without a last gives
            // "100-", the rest from byte 100 on.
            const std::string last = query.range->last ? std::to_string(*query.range->last) : "";
            curl_easy_setopt(easy, CURLOPT_RANGE, fmt::format("{}-{}", query.range->first, last).c_str());
        }
        curl_multi_add_handle(multi, easy);
    }

    // Cuts off a transfer that is still under way. The easy handle must leave the multi handle
    // before either is cleaned up.
    ~CurlTransfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    std::optional<WebResponse> Advance() {
        int count = 0;
        if (const CURLMcode result = curl_multi_perform(multi, &count); result != CURLM_OK) {
            return WebResponse{.error = curl_multi_strerror(result)};
        }
        const CURLMsg* finished = curl_multi_info_read(multi, &count);
        if (finished == nullptr) {
            return std::nullopt;
        }
        // Only a failed transfer is an error here: a 404 ends with CURLE_OK and comes back as a
        // response with that status.
        if (finished->data.result != CURLE_OK) {
            return WebResponse{.error = curl_easy_strerror(finished->data.result)};
        }
        return TakeResponse();
    }

private:
    static std::size_t Append(const char* bytes, std::size_t size, std::size_t count, CurlTransfer* self) {
        const std::string_view piece(bytes, size * count);
        // With a receiver, the response's own body stays empty. The status goes along so that a
        // 206 part can be told from a 200 whole.
        if (self->onBody) {
            self->onBody(self->Status(), piece);
        } else {
            self->body += piece;
        }
        // Any other count would make libcurl abort the transfer.
        return piece.size();
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    WebResponse TakeResponse() {
        // Selects the last request, so that headers of the redirects before it are left out.
        constexpr int AFTER_REDIRECTS = -1;
        WebResponse response{.status = Status(), .body = std::move(body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy, CURLH_HEADER, AFTER_REDIRECTS, header)) != nullptr) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::string body;
    decltype(WebQuery::onBody) onBody;
};

} // namespace

bool CurlTransport::IsReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) {
            return true;
        }
    }
    return false;
}

WebTransport::Transfer CurlTransport::Start(const WebQuery& query) {
    // Copies of the callable share one transfer, which is destroyed with the last of them.
    return [transfer = std::make_shared<CurlTransfer>(query)] { return transfer->Advance(); };
}

} // namespace engine
