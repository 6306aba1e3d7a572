// A blocking connection to a server on loopback, which sends exactly the bytes that it is given.
#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace backend::test {

class Wire {
public:
    struct Answer {
        // 0 when the connection ended first.
        int status = 0;
        // The status line and the headers.
        std::string head;
        std::string body;
    };

    // The server's certificate is not checked.
    explicit Wire(int port, bool tls = false);
    Wire(const Wire&) = delete;
    ~Wire();

    bool Send(std::string_view bytes);
    // Sends what the connection takes now, in the clear, and says how much that was.
    std::size_t SendSome(std::string_view bytes);
    // The text up to the marker, which is dropped; empty when the connection ends first.
    std::string ReadUntil(std::string_view marker);
    Answer Receive();
    // Waits for the server to close the connection; false when it sends something or keeps it open.
    bool Ends();
    // Waits for the server to close the connection, whatever it sends first; false when it keeps it open.
    bool Drains();

    // Takes a player's token for the calls that follow.
    void SignIn(const std::string& device);
    // Each of the extra headers ends with its line break.
    Answer Call(std::string_view method, std::string_view target, std::string_view body = "",
                std::string_view headers = "");
    std::string Record() const { return "/db/unique-static-a/UserData/" + uid; }
    // Turns the connection into a watch of the player's DeviceID, and gives the first event.
    std::string Watch();

    std::string uid;
    std::string token;

private:
    bool Fill();

    int descriptor;
    std::unique_ptr<SSL, void (*)(SSL*)> ssl{nullptr, SSL_free};
    std::string input;
};

}  // namespace backend::test
