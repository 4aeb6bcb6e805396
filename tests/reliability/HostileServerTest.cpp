/*
 * Sets the web client against a local server that misbehaves and checks how each request ends. The
 * tests start from one set of tight limits and raise those that would fire too early, so that the
 * behaviour under test decides the outcome. They start requests without waiting, then poll for the
 * results. One test runs through a table of failures; the others look at slow transfers beside
 * quick ones, at the byte cap shared by all transfers and at the total deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/services/WebClient.h"
#include "tests/reliability/HostileHttpServer.h"

namespace gm {
namespace {

// Waits at most 20 s: every limit under test is far shorter.
WebResult waitFor(const std::shared_ptr<WebRequest>& request) {
  // The loop ends after 2000 sleeps even if the request has not, and result() is then read as it
  // stands.
  for (int i = 0; i < 2000 && !request->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return request->result();
}

WebClient::Limits tightLimits() {
  WebClient::Limits limits;
  limits.connectSeconds = 2;
  limits.stallSeconds = 2;
  limits.totalSeconds = 1;
  limits.maxBytes = 4096;
  return limits;
}

TEST(HostileServer, EveryMisbehaviourEndsInAnErrorNeverASuccess) {
  test::HostileHttpServer server;
  WebClient::Limits limits = tightLimits();
  limits.totalSeconds = 4;  // ends the 6 s drip; leaves room for the redirects on a busy machine
  WebClient client(limits);
  struct Case {
    const char* path;
    WebResult::Status status;
    const char* error;
  };
  // /drip sends a byte every 0.3 s, so the 2 s stall limit does not end it and the 4 s total does.
  // /huge sends only two bytes of body, so its error must come from the announced length.
  const Case cases[] = {
      {"/drip", WebResult::Status::NetworkError, "gave up"},
      {"/silent", WebResult::Status::NetworkError, "gave up"},
      {"/redirect-empty", WebResult::Status::HttpError, "HTTP 302 redirect without a usable Location"},
      {"/redirect-loop", WebResult::Status::NetworkError, "redirect"},
      {"/short", WebResult::Status::NetworkError, ""},
      {"/huge", WebResult::Status::NetworkError, "larger than 4096 bytes"},
      {"/garbage", WebResult::Status::NetworkError, ""},
      {"/close", WebResult::Status::NetworkError, ""},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  // All requests are started before the first is waited for, so their waiting times can overlap
  // instead of adding up.
  for (const Case& c : cases) requests.push_back(client.get(server.url(c.path)));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const WebResult result = waitFor(requests[i]);
    EXPECT_EQ(result.status, cases[i].status) << cases[i].path << ": " << result.error;
    EXPECT_FALSE(result.error.empty()) << cases[i].path;
    // An empty expected text is found in any string, so for those rows the check above, that there
    // is some error, is the one that counts.
    EXPECT_NE(result.error.find(cases[i].error), std::string::npos) << cases[i].path << ": " << result.error;
    EXPECT_TRUE(result.body.empty()) << cases[i].path;
  }
}

TEST(HostileServer, ASlowServerHoldsUpNoOtherRequest) {
  test::HostileHttpServer server;
  WebClient::Limits limits = tightLimits();
  // Both limits outlast the server's own timing, about 6 s for /drip and 5 s for /silent, so the
  // client does not end either before /ok is answered.
  limits.totalSeconds = 10;
  limits.stallSeconds = 10;
  WebClient client(limits);
  const auto slow = client.get(server.url("/drip"));
  const auto silent = client.get(server.url("/silent"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // both are on the wire first
  const auto quick = client.get(server.url("/ok"));
  const WebResult answer = waitFor(quick);
  ASSERT_EQ(answer.status, WebResult::Status::Success) << answer.error;
  EXPECT_EQ(std::string(answer.body.begin(), answer.body.end()), "fine");
  EXPECT_FALSE(slow->isDone());
  EXPECT_FALSE(silent->isDone());
  slow->cancel();
  silent->cancel();
  EXPECT_EQ(waitFor(slow).status, WebResult::Status::Cancelled);
  EXPECT_EQ(waitFor(silent).status, WebResult::Status::Cancelled);
}

TEST(HostileServer, StalledTransfersFillingEveryPlaceHoldUpNoOtherRequest) {
  test::HostileHttpServer server;
  WebClient::Limits limits = tightLimits();
  limits.totalSeconds = 10;
  limits.stallSeconds = 10;
  WebClient client(limits);
  std::vector<std::shared_ptr<WebRequest>> silent;
  // tightLimits() leaves maxParallel at its default, and this loop starts exactly that many silent
  // requests before the quick one.
  for (int i = 0; i < limits.maxParallel; ++i) silent.push_back(client.get(server.url("/silent")));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const WebResult answer = waitFor(client.get(server.url("/ok")));
  ASSERT_EQ(answer.status, WebResult::Status::Success) << answer.error;
  for (const auto& request : silent) EXPECT_FALSE(request->isDone());  // answered before any silent one gave up
  for (const auto& request : silent) request->cancel();
}

// Four endless bodies once held four times the cap; the cap is for all of them together.
TEST(HostileServer, TheMemoryCapHoldsForAllTransfersTogether) {
  test::HostileHttpServer server;
  WebClient::Limits limits = tightLimits();  // 4096 bytes
  limits.totalSeconds = 10;
  limits.stallSeconds = 10;
  WebClient client(limits);
  // Each body is 3000 bytes, under the cap of 4096, but the two make 6000. The server holds each
  // connection open for 3 s after sending, so both transfers are unfinished at the same time.
  const auto first = client.get(server.url("/half"));
  const auto second = client.get(server.url("/half"));
  const WebResult a = waitFor(first);
  const WebResult b = waitFor(second);
  // Which transfer goes over the cap depends on timing, so the error may be on either.
  const bool capped = a.error.find("together") != std::string::npos || b.error.find("together") != std::string::npos;
  EXPECT_TRUE(capped) << a.error << " / " << b.error;
}

TEST(HostileServer, TheTotalDeadlineHoldsAgainstAServerThatNeverStalls) {
  test::HostileHttpServer server;
  WebClient client(tightLimits());  // a byte every 0.3 s never trips the 2 s stall limit
  const WebResult result = waitFor(client.get(server.url("/drip")));
  // The 1 s limit ends it; without it the drip would run its 6 s and end short.
  EXPECT_EQ(result.status, WebResult::Status::NetworkError);
  // The status alone would not show that the deadline fired, since a body that ends short is a
  // NetworkError too.
  EXPECT_NE(result.error.find("gave up"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace gm
