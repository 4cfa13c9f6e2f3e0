/*
 * Sends probes to a loopback server, or to none, and checks which outcomes count as reachable.
 * Time moves only through the scheduler, so each test decides when an answer can arrive.
 */
#include "backends/local/http_probe.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace dovrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpProbeTest : public testing::Test {
 protected:
  bool reaches(Probe& probe) {
    std::vector<bool> answers;
    probe.probe([&](bool reachable) { answers.push_back(reachable); });
    // The answer must not come from within the call, and exactly one must have come after 2500 ms.
    EXPECT_TRUE(answers.empty());
    scheduler.advanceTo(scheduler.now() + 2500ms);
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0);
  }

  Scheduler scheduler;
  LoopbackServer server{scheduler};
  std::vector<std::string> lines;
  Log log = [this](std::string_view line) { lines.emplace_back(line); };
  HttpProbe http{server.address(), scheduler, log};
};

TEST_F(HttpProbeTest, FollowsAServerThatStopsAndStarts) {
  EXPECT_TRUE(reaches(http));
  server.stop();
  EXPECT_FALSE(reaches(http));
  EXPECT_FALSE(reaches(http));
  EXPECT_EQ(scheduler.nextDue(), std::nullopt);
  server.start();
  // A 503 still proves that a server answered, so it counts as reachable.
  server.response = "HTTP/1.1 503 Service Unavailable\r\n\r\n";
  EXPECT_TRUE(reaches(http));
  EXPECT_THAT(server.requests, ElementsAre("HEAD / HTTP/1.1", "HEAD / HTTP/1.1"));
  // Two failures in a row leave one line in the log.
  EXPECT_THAT(lines, ElementsAre(HasSubstr(server.address())));
}

TEST_F(HttpProbeTest, SilenceOrNonsenseIsUnreachable) {
  for (const char* response : {"", "220 mail\r\n"}) {
    server.response = response;
    EXPECT_FALSE(reaches(http)) << response;
  }
}

TEST_F(HttpProbeTest, NoAddressIsReachableAndOtherProtocolsAreNot) {
  HttpProbe none("", scheduler, log);
  EXPECT_TRUE(reaches(none));
  HttpProbe file("file:///dev/null", scheduler, log);
  EXPECT_FALSE(reaches(file));
}

TEST_F(HttpProbeTest, AProbeDestroyedInFlightNeverAnswers) {
  // The temporary probe is destroyed at the end of this statement, before the scheduler runs.
  HttpProbe(server.address(), scheduler, log).probe([](bool) { ADD_FAILURE(); });
  scheduler.advanceTo(3s);
}

}  // namespace
}  // namespace dovrel
