/*
 * Checks and normalises a server's URL, and tells whether the machine has a network link. The
 * constructor lets libcurl parse the URL, judges the host first, because plain HTTP is accepted
 * only for a loopback one, and then keeps the base to which request paths are appended.
 */
#include "cloud/ServerAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <stdexcept>

namespace cloud {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // libcurl allocates the text, so curl_free has to release it; a missing part leaves it null
    // and reads as empty.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsThisMachine(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

ServerAddress::ServerAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Credentials are refused, and so is a query or fragment, since a path appended after one
    // would not be read as a path.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DISALLOW_USER) != CURLUE_OK ||
        url.find_first_of("?#") != std::string::npos) {
        throw std::invalid_argument("'" + url + "' is not a server's address");
    }
    loopback = IsThisMachine(PartOf(parsed.get(), CURLUPART_HOST));
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        throw std::invalid_argument("a server on another machine needs an https:// address");
    }
    base = PartOf(parsed.get(), CURLUPART_URL);
    base.erase(base.find_last_not_of('/') + 1);
}

bool HasNetwork() {
    ifaddrs* links = nullptr;
    // When the system will not say, the calls themselves will.
    if (getifaddrs(&links) != 0) return true;
    bool found = false;
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next) {
        // An interface can be listed without an address, hence the null check.
        const bool addressed =
            link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
        found = addressed && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(links);
    return found;
}

}  // namespace cloud
