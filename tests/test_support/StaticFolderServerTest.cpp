/*
 * Starts a StaticFolderServer on a small site in the temp folder and talks to it over plain
 * loopback sockets, checking statuses, headers and bodies. The fixture builds the folder anew for
 * each test, with a text file beside the site and a link to it inside, so a reply holding that
 * file's text shows a read from outside the root. Each request has its own connection and reads
 * until the server closes it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/StaticFolderServer.h"

namespace gm::test {
namespace {

// One raw request, so that targets a client library would tidy up reach the server as written.
std::string exchange(int port, const std::string& requestLine) {
  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  std::string answer;
  // A failed connect leaves the answer empty, so the status check of the caller fails with the
  // target in its message.
  if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = requestLine + "\r\nHost: 127.0.0.1\r\n\r\n";
    // With MSG_NOSIGNAL, a server that has already closed the connection causes an error here and
    // not a SIGPIPE that would end the test program.
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    // A reply may come in several pieces. 0 means that the server closed the connection, a
    // negative value an error; both end the loop.
    for (ssize_t n; (n = recv(client, buffer, sizeof buffer, 0)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(client);
  return answer;
}

// Without a line end, find gives npos and the whole answer comes back, so an empty answer stays
// empty.
std::string statusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
// Needs a reply with the blank line that ends the headers; the 4 skips that "\r\n\r\n" itself.
std::string body(const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); }

class StaticFolderServerTest : public ::testing::Test {
 protected:
  StaticFolderServerTest() {
    // A process id can come round again, and create_symlink throws when the link is already there,
    // so leftovers go first.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "site" / "data");
    write(root_ / "site" / "index.html", "<p>start</p>");
    // The length is given because the bytes start with a zero, where a plain C string would end at
    // once.
    write(root_ / "site" / "game.wasm", std::string("\0asm\x01", 5));
    write(root_ / "site" / "data" / "level.bin", "level");
    write(root_ / "secret.txt", "outside");
    std::filesystem::create_symlink(root_ / "secret.txt", root_ / "site" / "leak.txt");
  }
  ~StaticFolderServerTest() override { std::filesystem::remove_all(root_); }

  static void write(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a server reads it.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  const std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("gravmoor-static-" + std::to_string(getpid()));
};

TEST_F(StaticFolderServerTest, ServesTheFolderWithItsTypes) {
  StaticFolderServer server(root_ / "site", {.extraHeaders = "Cross-Origin-Opener-Policy: same-origin\r\n"});
  struct Case {
    std::string target, body, type;
  };
  // Besides plain files: "/" stands for index.html, a query is dropped, a "." step is skipped, and
  // .bin gets the general byte type.
  const Case cases[] = {{"/", "<p>start</p>", "text/html; charset=utf-8"},
                        {"/index.html?run=1", "<p>start</p>", "text/html; charset=utf-8"},
                        {"/game.wasm", std::string("\0asm\x01", 5), "application/wasm"},
                        {"/data/./level.bin", "level", "application/octet-stream"}};
  for (const Case& c : cases) {
    const std::string answer = exchange(server.port(), "GET " + c.target + " HTTP/1.1");
    EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK") << c.target;
    EXPECT_EQ(body(answer), c.body) << c.target;
    EXPECT_NE(answer.find("Content-Type: " + c.type + "\r\n"), std::string::npos) << c.target;
    EXPECT_NE(answer.find("Cross-Origin-Opener-Policy: same-origin\r\n"), std::string::npos) << c.target;
  }
  // HEAD announces the 5 bytes that GET would send, but sends none of them.
  const std::string head = exchange(server.port(), "HEAD /game.wasm HTTP/1.1");
  EXPECT_NE(head.find("Content-Length: 5\r\n"), std::string::npos);
  EXPECT_EQ(body(head), "");
}

TEST_F(StaticFolderServerTest, NothingOutsideTheFolderIsRead) {
  StaticFolderServer server(root_ / "site");
  const std::string absolute =
      std::string("/").append((root_ / "secret.txt").string());  // "//tmp/...", absolute once the "/" goes
  const std::vector<std::string> targets{"/../secret.txt",
                                         "/data/../../secret.txt",
                                         "/leak.txt",
                                         "/%2e%2e/secret.txt",
                                         "/..\\secret.txt",
                                         "secret.txt",
                                         absolute,
                                         "/missing.js",
                                         "/data"};
  for (const std::string& target : targets) {
    const std::string answer = exchange(server.port(), "GET " + target + " HTTP/1.1");
    EXPECT_EQ(statusLine(answer), "HTTP/1.1 404 Not Found") << target;
    EXPECT_EQ(answer.find("outside"), std::string::npos) << target;
  }
  // The file exists, so it is the method alone that is refused.
  EXPECT_EQ(statusLine(exchange(server.port(), "POST /index.html HTTP/1.1")), "HTTP/1.1 405 Method Not Allowed");
}

}  // namespace
}  // namespace gm::test
