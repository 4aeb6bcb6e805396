#pragma once
#include <chrono>
#include <string>

#include "tests/support/LoopbackHttpServer.h"

namespace gm::test {

// An HTTP server on 127.0.0.1 that misbehaves on purpose, one thread per
// connection so a slow answer holds up no other. Bounded: at most 32
// connections, every answer ends within a few seconds, and everything stops
// with the test.
//   /ok              200 with "fine"
//   /drip            announces 1000 bytes, then sends one every 300 ms
//   /half            sends 3000 bytes of a body of no announced length and waits 3 s
//   /silent          accepts and never answers
//   /redirect-empty  302 with an empty Location
//   /redirect-loop   302 to itself
//   /short           announces 100 bytes, sends 10 and closes
//   /huge            announces a terabyte
//   /garbage         no HTTP at all
//   /close           closes without a word
class HostileHttpServer {
 public:
  std::string url(const std::string& path) const { return server_.url(path); }
  int connectionsSeen() const { return server_.connectionsSeen(); }

 private:
  static void answer(HttpConnection& connection) {
    const std::string& path = connection.path();
    if (path == "/ok") {
      connection.reply(200, "OK", "fine");
    } else if (path == "/redirect-empty") {
      connection.reply(302, "Found", "", "Location: \r\n");
    } else if (path == "/redirect-loop") {
      connection.reply(302, "Found", "", "Location: /redirect-loop\r\n");
    } else if (path == "/short") {
      connection.send(HttpConnection::head(200, "OK", "Content-Length: 100\r\n") + "0123456789");
    } else if (path == "/huge") {
      connection.send(HttpConnection::head(200, "OK", "Content-Length: 1000000000000\r\n") + "xx");
    } else if (path == "/garbage") {
      connection.send("\x16\x03\x01 not http at all\r\n\r\n");
    } else if (path == "/half") {
      connection.send(HttpConnection::head(200, "OK") + std::string(3000, 'h'));
      connection.pause(3000);
    } else if (path == "/silent") {
      connection.pause(5000);
    } else if (path == "/drip") {
      connection.send(HttpConnection::head(200, "OK", "Content-Length: 1000\r\n"));
      for (int i = 0; i < 20 && connection.pause(300); ++i) connection.send("x");
    } else if (path != "/close") {
      connection.reply(404, "Not Found", "");
    }
  }

  LoopbackHttpServer server_{answer,
                             {.threadPerConnection = true, .maxConnections = 32, .lifetime = std::chrono::seconds(30)}};
};

}  // namespace gm::test
