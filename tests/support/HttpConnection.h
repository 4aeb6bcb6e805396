#pragma once
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

namespace gm::test {

// One accepted connection of a LoopbackHttpServer: the request line is read
// when it is made, the socket is closed when it goes. Every wait is sliced so
// a stopping server is never held up.
class HttpConnection {
 public:
  HttpConnection(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {
    readRequestLine();
  }
  ~HttpConnection() { close(socket_); }
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  const std::string& method() const { return method_; }
  // The request target as sent ("" when the client sent no request line).
  const std::string& path() const { return path_; }

  // Sends every byte or reports that the peer went away.
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // A status line and headers. Every answer closes its connection, so a
  // client never reuses one the server has dropped.
  static std::string head(int status, std::string_view reason, std::string_view headers = {}) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " ";
    text.append(reason).append("\r\nConnection: close\r\n").append(headers).append("\r\n");
    return text;
  }

  // A whole answer with its length.
  bool reply(int status, std::string_view reason, std::string_view body, std::string_view headers = {}) {
    std::string fields(headers);
    fields += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return send(head(status, reason, fields)) && send(body);
  }

  bool stopping() const { return stopping_; }

  // Waits in short slices; false when the server stops meanwhile.
  bool pause(int milliseconds) const {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      if (stopping_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !stopping_;
  }

 private:
  // Reads up to the end of the headers, for five seconds at the most.
  void readRequestLine() {
    std::string request;
    char buffer[2048];
    for (int slice = 0;
         slice < 50 && !stopping_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 16384; ++slice) {
      pollfd readable{socket_, POLLIN, 0};
      if (poll(&readable, 1, 100) <= 0) continue;
      const ssize_t n = recv(socket_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t space = request.find(' ');
    if (space == std::string::npos) return;
    method_ = request.substr(0, space);
    const std::size_t start = space + 1;
    const std::size_t end = request.find_first_of(" \r\n", start);
    path_ = request.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

  int socket_;
  const std::atomic<bool>& stopping_;
  std::string method_;
  std::string path_;
};

}  // namespace gm::test
