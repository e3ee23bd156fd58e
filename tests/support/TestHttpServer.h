/*
 * Accepts a loopback connection, reads to the end of the request headers, passes the path to the
 * test's handler, sends the handler's bytes unchanged and closes. The handler runs on the server
 * thread, so whatever it shares with the test needs its own synchronisation. Between the two
 * threads, the stop flag is atomic and the last request is guarded by a mutex. Each wait in the
 * thread is cut into short slices that check the flag, which lets the destructor join it.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for loader tests: one thread, one connection at a time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

class TestHttpServer {
public:
    // Gets the request path; returns the whole raw response, or "" to hold the connection
    // open without answering until the server stops.
    using Handler = std::function<std::string(const std::string& path)>;

    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one, for
        // url().
        addr.sin_port = 0;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("test server cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is already listening: a client may connect as soon as the
        // constructor returns.
        thread_ = std::thread([this] { serve(); });
    }
    // The join comes before the close, since the thread may still be polling the listener; closing
    // first could leave it with a dead or reused descriptor.
    ~TestHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Extra headers must each end in \r\n, because Content-Length follows them directly. A body of
    // "hi" gives Content-Length: 2.
    static std::string response(int status, const std::string& body,
                                const std::string& headers = "Content-Type: text/plain\r\n") {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }

    // The request line and headers of the last request received.
    std::string lastRequest() const {
        std::lock_guard lock(requestMutex_);
        return lastRequest_;
    }

    // A port on 127.0.0.1 where nothing listens.
    static int refusedPort() {
        // Binding without listening finds a free port; once the socket is closed, a connection to
        // that port is refused.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        const bool bound = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
                           ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        if (s >= 0) ::close(s);
        if (!bound) throw std::runtime_error("no free local port for a refused connection");
        return ntohs(addr.sin_port);
    }

private:
    // True also on a hang-up or socket error, which poll reports as an event; the accept or recv
    // that follows then deals with it. False means the server is stopping.
    bool waitReadable(int fd) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (waitReadable(listener_)) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buf[4096];
            // Headers may arrive in several pieces, so reading goes on until the blank line. A
            // body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
                ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(requestMutex_);
                lastRequest_ = request;
            }
            // For "GET /a.txt HTTP/1.1" start is 4 and the next space is at 10, giving "/a.txt".
            // If the client sent nothing, npos + 1 wraps to 0 and the handler gets an empty path.
            std::size_t start = request.find(' ') + 1;
            std::string path = request.substr(start, request.find(' ', start) - start);
            std::string out = handler_(path);
            if (out.empty()) {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::size_t sent = 0;
            while (sent < out.size()) {
                // One send may take just part of the data. MSG_NOSIGNAL turns a client that hung
                // up into an error return instead of a SIGPIPE that would end the test program.
                ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    Handler handler_;
    mutable std::mutex requestMutex_;
    std::string lastRequest_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
