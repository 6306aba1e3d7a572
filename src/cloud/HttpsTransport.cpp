/*
 * Runs HTTP calls and long-lived watches on a worker thread and brings their outcomes back to the
 * main thread. Send and Watch build a Transfer and queue it in `handedOver`; the worker adds it to
 * the libcurl multi handle, moves it on, and queues its values and its ending in `deliveries`,
 * from which Poll runs the callbacks. One mutex guards both queues. The destructor has to stop and
 * join the worker before it cleans up the multi handle.
 */
#include "cloud/HttpsTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "cloud/EventStream.h"
#include "cloud/ServerAddress.h"

namespace cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A little over the client's own time-out: this one only frees the connection.
constexpr long callSeconds = 20;
// The server pings a watch every 15 s.
constexpr auto longestSilence = 45s;
// Bounds how late the worker notices a cancelled or silent watch or a changed network, since none
// of these wakes it.
constexpr auto longestSleep = 500ms;
constexpr size_t largestAnswer = 8 << 20;

// One call or watch. The callbacks are the main thread's, and the rest the worker's once it has been handed over.
struct Transfer {
    ~Transfer() {
        // libcurl does not copy the header list, so the list has to outlive the handle that uses
        // it.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    Transport::OnResponse done;
    Transport::OnValue onValue;
    bool isWatch = false;
    std::atomic<bool> cancelled = false;

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string received;
    // Starts at creation, so a watch that gets no first byte also runs into `longestSilence`.
    Clock::time_point lastHeard = Clock::now();
};

// libcurl's write callback, run on the worker during curl_multi_perform. The unnamed parameter is
// the item size, which is always 1, so `count` is in bytes. Returning less than `count` makes
// libcurl break off the transfer, so an answer above `largestAnswer` ends as an error with status
// 0.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    transfer.lastHeard = Clock::now();
    transfer.received.append(bytes, count);
    return transfer.received.size() <= largestAnswer ? count : 0;
}

Response ResponseOf(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) return {0, curl_easy_strerror(result)};
    Response response{static_cast<int>(transfer.Status()), std::move(transfer.received)};
    // A watch is meant to stay open, so even an orderly end after a 200 becomes status 0, which
    // Response::IsPassing counts as worth another try.
    if (transfer.isWatch && response.Ok()) return {0, "the server closed the watch"};
    if (curl_header* etag = nullptr; curl_easy_header(transfer.easy, "ETag", 0, CURLH_HEADER, -1, &etag) == CURLHE_OK) {
        response.etag = etag->value;
    }
    if (curl_header* wait = nullptr;
        curl_easy_header(transfer.easy, "Retry-After", 0, CURLH_HEADER, -1, &wait) == CURLHE_OK) {
        // atoi turns "120" into 120, and the header's date form, which begins with a weekday, into
        // 0.
        response.retryAfter = std::max(0, std::atoi(wait->value));
    }
    return response;
}

// All network work is on a thread of its own, since even a TLS handshake can outlast a frame.
class HttpsTransport : public Transport {
public:
    HttpsTransport(ServerAddress address, std::string caFile) : address(std::move(address)), caFile(std::move(caFile)) {
        // Started in the body, when the members that Work uses have been built.
        worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    ~HttpsTransport() override {
        worker.request_stop();
        curl_multi_wakeup(multi);
        // Joined by hand, because the member's own destructor would run only after this body, when
        // `multi` is already gone.
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Send(Request request, OnResponse done) override {
        ++unanswered;
        const auto transfer = Prepare(request);
        transfer->done = [this, done](const Response& response) {
            // Counted down first, so that IsBusy no longer includes this call when `done` asks.
            --unanswered;
            done(response);
        };
        // Only a call gets a limit on its whole duration; a watch may last as long as it keeps
        // hearing something.
        curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT, callSeconds);
        HandOver(transfer);
    }

    std::shared_ptr<void> Watch(Request request, OnValue onValue, OnResponse onEnd) override {
        const auto transfer = Prepare(request);
        transfer->isWatch = true;
        transfer->onValue = std::move(onValue);
        transfer->done = std::move(onEnd);
        HandOver(transfer);
        // Letting go of the result deletes nothing: the deleter raises the flag, and its own copy
        // of the shared pointer keeps the Transfer alive until then. The worker drops the transfer
        // on a later round.
        return {transfer.get(), [transfer](void*) { transfer->cancelled = true; }};
    }

    void Poll() override {
        // Take empties the queue and releases the mutex before the first callback, so a callback
        // can call Send or Watch without a deadlock.
        for (const Delivery& delivery : Take(deliveries)) {
            const Transfer& transfer = *delivery.transfer;
            // Asked for each delivery, since an earlier callback of the same batch may have let go
            // of this watch.
            if (transfer.cancelled) continue;
            if (delivery.isValue) {
                transfer.onValue(delivery.response.body);
            } else {
                transfer.done(delivery.response);
            }
        }
    }

    bool IsBusy() const override { return unanswered > 0; }
    bool IsReachable() const override { return reachable; }

private:
    struct Delivery {
        std::shared_ptr<Transfer> transfer;
        Response response;
        bool isValue = false;
    };

    std::shared_ptr<Transfer> Prepare(const Request& request) const {
        const auto transfer = std::make_shared<Transfer>();
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, (address.Base() + request.target).c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        // The raw pointer stays good because `handedOver`, and then `running`, hold the Transfer
        // while libcurl works on it.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // A proxy on another machine would take a loopback address for its own.
        if (address.IsLoopback()) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        if (!caFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
            // Clears the default directory of authorities, so that `caFile` alone decides.
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }

        const auto addHeader = [&](const std::string& line) {
            transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        };
        for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
        if (request.method != "GET") {
            addHeader("Content-Type: application/json");
            // A header with nothing after its colon is left out by libcurl; this avoids the wait
            // for a "100 Continue" before a body is sent.
            addHeader("Expect:");
            // Has to come before the body: COPYPOSTFIELDS copies this many bytes, and without a
            // size would stop at the first null byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        return transfer;
    }

    void HandOver(std::shared_ptr<Transfer> transfer) {
        Give(handedOver, std::move(transfer));
        curl_multi_wakeup(multi);
    }

    template <class T>
    void Give(std::vector<T>& queue, T item) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(item));
    }

    template <class T>
    std::vector<T> Take(std::vector<T>& queue) {
        const std::lock_guard lock(mutex);
        return std::exchange(queue, {});
    }

    void Work(std::stop_token stop) {
        std::vector<std::shared_ptr<Transfer>> running;
        while (!stop.stop_requested()) {
            reachable = address.IsLoopback() || HasNetwork();
            for (const auto& transfer : Take(handedOver)) {
                curl_multi_add_handle(multi, transfer->easy);
                running.push_back(transfer);
            }
            const std::map<CURL*, CURLcode> results = Perform();
            std::erase_if(running, [&](const auto& transfer) { return Report(transfer, results); });
            curl_multi_poll(multi, nullptr, 0, longestSleep.count(), nullptr);
        }
        // A handle has to leave the multi handle before its own cleanup, which may follow as
        // `running` is destroyed.
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
    }

    // Moves every transfer on, and answers with those that have ended.
    std::map<CURL*, CURLcode> Perform() {
        int count = 0;
        curl_multi_perform(multi, &count);
        // Results are copied out because libcurl's messages do not survive
        // curl_multi_remove_handle, which Report calls.
        std::map<CURL*, CURLcode> results;
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            results[message->easy_handle] = message->data.result;
        return results;
    }

    // Passes on what is new; true when the transfer is over.
    bool Report(const std::shared_ptr<Transfer>& transfer, const std::map<CURL*, CURLcode>& results) {
        // Only a 200 carries events; the body of a refusal stays in `received` for ResponseOf.
        // Values are queued before the ending, so `onEnd` comes after them.
        if (transfer->isWatch && transfer->Status() == 200) {
            for (std::string& value : TakeEvents(transfer->received))
                Give(deliveries, {transfer, {200, std::move(value)}, true});
        }
        const auto result = results.find(transfer->easy);
        const bool ended = result != results.end();
        // A cancelled or silent transfer is ended here as if timed out. A watch last heard 46 s
        // ago is over the 45 s limit; one last heard 44 s ago goes on. For a cancelled one, Poll
        // discards the ending.
        if (!ended && !transfer->cancelled && Clock::now() - transfer->lastHeard < longestSilence) return false;

        Response response = ResponseOf(*transfer, ended ? result->second : CURLE_OPERATION_TIMEDOUT);
        curl_multi_remove_handle(multi, transfer->easy);
        Give(deliveries, {transfer, std::move(response)});
        return true;
    }

    const ServerAddress address;
    const std::string caFile;
    // Touched by Send and by the wrapper that Poll runs, both on the main thread, so it needs no
    // lock.
    int unanswered = 0;
    std::atomic<bool> reachable = true;

    CURLM* multi = curl_multi_init();
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> handedOver;
    std::vector<Delivery> deliveries;
    std::jthread worker;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpsTransport(const std::string& url, const std::string& caFile) {
    // A static local, so that libcurl is set up once and before the first handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<HttpsTransport>(ServerAddress(url), caFile);
}

}  // namespace cloud
