/*
 * Checks that a numeric address, with or without brackets, is resolved by the time start()
 * returns.
 */
#include "platform/net/HostResolution.h"

#include <gtest/gtest.h>
#include <netinet/in.h>

namespace qv {
namespace {

TEST(HostResolutionTest, AnAddressWrittenOutIsDoneAtOnceWithoutAThread) {
  for (const char* host : {"127.0.0.1", "::1", "[::1]"}) {
    auto resolution = HostResolution::start(host, 10137);
    ASSERT_TRUE(resolution->done()) << host;
    ASSERT_TRUE(resolution->found()) << host;
    int family = resolution->address()->sa_family;
    EXPECT_EQ(family, host[0] != '1' ? AF_INET6 : AF_INET) << host;
    // The port lies at the same offset in the IPv4 and IPv6 structures, so one cast reads both.
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(resolution->address())->sin_port), 10137) << host;
  }
}

}  // namespace
}  // namespace qv
