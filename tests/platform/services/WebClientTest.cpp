/*
 * Runs WebClient against a loopback server and checks how each outcome is reported: success, an
 * HTTP error status, or a network error. A request proceeds in the background while the caller
 * polls isDone() and then takes the result. Most tests block in waitFor; the last one waits inside
 * a task to show that engine frames keep running meanwhile.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/Waits.h"
#include "platform/services/WebClient.h"
#include "tests/support/LoopbackHttpServer.h"

namespace gm {
namespace {

// Waits at most about ten seconds, 1000 sleeps of 10 ms, so an unanswered request does not keep
// this loop going forever.
WebResult waitFor(const std::shared_ptr<WebRequest>& request) {
  for (int i = 0; i < 1000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return request->result();
}

TEST(WebClient, GetsAWholeFileOrReportsTheHttpError) {
  // The length is given because the text holds a zero byte. Without it the string would end there,
  // at 24 bytes, and lose the last two.
  const std::string zipBytes("PK\x03\x04 promotion pictures \x00\xff", 26);
  test::LoopbackHttpServer server(std::map<std::string, std::string>{{"/cp/com.gravmoor.hunt.zip", zipBytes}});
  WebClient client;

  const WebResult ok = waitFor(client.get(server.url("/cp/com.gravmoor.hunt.zip")));
  ASSERT_EQ(ok.status, WebResult::Status::Success) << ok.error;
  EXPECT_EQ(ok.httpCode, 200);
  EXPECT_EQ(std::string(ok.body.begin(), ok.body.end()), zipBytes);

  const WebResult missing = waitFor(client.get(server.url("/cp/unknown.zip")));
  EXPECT_EQ(missing.status, WebResult::Status::HttpError);
  EXPECT_EQ(missing.httpCode, 404);
  EXPECT_EQ(missing.error, "HTTP error 404");
  // The server does send a short text with its 404, but an error result must not pass that off as
  // file content.
  EXPECT_TRUE(missing.body.empty());
}

TEST(WebClient, NoServerOrAnotherSchemeIsANetworkError) {
  int closedPort = 0;
  {
    // The server is destroyed at the end of this block, which leaves a port number that was just
    // in use and now has no listener. url("") ends with the port, so cutting off the prefix leaves
    // only its digits.
    test::LoopbackHttpServer gone(std::map<std::string, std::string>{});
    closedPort = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
  }
  WebClient client;
  const WebResult refused = waitFor(client.get("http://127.0.0.1:" + std::to_string(closedPort) + "/x.zip"));
  EXPECT_EQ(refused.status, WebResult::Status::NetworkError);
  EXPECT_FALSE(refused.error.empty());

  // Only the scheme differs here: a local file must not be readable through the web client.
  const WebResult file = waitFor(client.get("file:///etc/hostname"));
  EXPECT_EQ(file.status, WebResult::Status::NetworkError);
}

TEST(WebClient, AFileLargerThanTheLimitIsAnError) {
  test::LoopbackHttpServer server(std::map<std::string, std::string>{{"/big.zip", std::string(5000, 'z')}});
  WebClient::Limits limits;
  // The served body is 5000 bytes, five times this limit.
  limits.maxBytes = 1000;
  WebClient client(limits);
  const WebResult result = waitFor(client.get(server.url("/big.zip")));
  EXPECT_EQ(result.status, WebResult::Status::NetworkError);
  EXPECT_NE(result.error.find("larger than 1000 bytes"), std::string::npos) << result.error;
}

// The url is taken by value, so the coroutine keeps its own copy. The client, the result and the
// counter are references and must outlive the task.
ResumableTask download(WebClient& client, std::string url, WebResult& out, int& framesWaited) {
  const auto request = client.get(std::move(url));
  co_await waitUntil([&] {
    ++framesWaited;
    return request->isDone();
  });
  out = request->result();
}

TEST(WebClient, ATaskWaitsForTheAnswerWhileFramesGoOn) {
  test::LoopbackHttpServer server(std::map<std::string, std::string>{{"/a.zip", "abc"}});
  WebClient client;
  Engine engine;
  WebResult result;
  int framesWaited = 0;
  // The first step runs inside start: it sends the request and suspends at the wait, so control
  // returns here before out is written.
  engine.tasks().start(download(client, server.url("/a.zip"), result, framesWaited), nullptr);
  EXPECT_EQ(result.status, WebResult::Status::Pending);  // the first step returned without the answer
  // The short sleep gives the background transfer real time between frames, and the frame limit
  // ends the loop if no answer comes.
  for (int frame = 0; frame < 2000 && result.status == WebResult::Status::Pending; ++frame) {
    engine.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(result.status, WebResult::Status::Success);
  EXPECT_EQ(std::string(result.body.begin(), result.body.end()), "abc");
  EXPECT_GE(framesWaited, 1);
}

}  // namespace
}  // namespace gm
