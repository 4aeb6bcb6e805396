#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/LoopbackHttpServer.h"

namespace gm::test {

// Serves the files of one folder on 127.0.0.1, for a browser run: "/" is
// index.html, a query string is ignored, and nothing outside the folder is
// ever read (a ".." step, a link out of it or an unknown method is a 404 or
// 405). One thread per connection, as a browser opens several at once.
class StaticFolderServer {
 public:
  struct Options {
    std::chrono::milliseconds lifetime{std::chrono::minutes(5)};
    int maxConnections = 4096;
    std::string extraHeaders;  // each line ends in "\r\n", e.g. cross-origin isolation
  };

  explicit StaticFolderServer(std::filesystem::path folder) : StaticFolderServer(std::move(folder), Options{}) {}
  StaticFolderServer(std::filesystem::path folder, Options options)
      : folder_(std::filesystem::weakly_canonical(std::move(folder))),
        extraHeaders_(std::move(options.extraHeaders)),
        server_([this](HttpConnection& connection) { answer(connection); },
                {.threadPerConnection = true, .maxConnections = options.maxConnections, .lifetime = options.lifetime}) {
  }

  int port() const { return server_.port(); }
  std::string url(const std::string& path) const { return server_.url(path); }

  static std::string contentType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{{".html", "text/html; charset=utf-8"},
                                                          {".js", "text/javascript"},
                                                          {".mjs", "text/javascript"},
                                                          {".wasm", "application/wasm"},
                                                          {".css", "text/css"},
                                                          {".json", "application/json"},
                                                          {".png", "image/png"},
                                                          {".jpg", "image/jpeg"},
                                                          {".svg", "image/svg+xml"},
                                                          {".txt", "text/plain; charset=utf-8"},
                                                          {".ico", "image/x-icon"},
                                                          {".wav", "audio/wav"}};
    const auto it = types.find(file.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
  }

 private:
  // The file a request names, or nothing when it names none inside the folder.
  std::optional<std::filesystem::path> fileFor(std::string target) const {
    target = target.substr(0, target.find_first_of("?#"));
    if (!target.starts_with('/') || target.find('\\') != std::string::npos) return std::nullopt;
    if (target.ends_with('/')) target += "index.html";
    const std::filesystem::path relative = std::filesystem::path(target.substr(1)).lexically_normal();
    for (const auto& step : relative) {
      if (step == "..") return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(folder_ / relative, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const auto [folderEnd, unused] = std::mismatch(folder_.begin(), folder_.end(), file.begin(), file.end());
    if (folderEnd != folder_.end()) return std::nullopt;  // a link that leads out of the folder
    return file;
  }

  void answer(HttpConnection& connection) const {
    if (connection.method() != "GET" && connection.method() != "HEAD") {
      connection.reply(405, "Method Not Allowed", "", "Allow: GET, HEAD\r\n");
      return;
    }
    const std::optional<std::filesystem::path> file = fileFor(connection.path());
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!in.is_open()) {
      connection.reply(404, "Not Found", "not here");
      return;
    }
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string headers = "Content-Type: " + contentType(*file) + "\r\n" + extraHeaders_;
    if (connection.method() == "HEAD") {
      connection.send(
          HttpConnection::head(200, "OK", headers + "Content-Length: " + std::to_string(body.size()) + "\r\n"));
      return;
    }
    connection.reply(200, "OK", body, headers);
  }

  std::filesystem::path folder_;
  std::string extraHeaders_;
  LoopbackHttpServer server_;  // last: it stops before the rest goes
};

}  // namespace gm::test
