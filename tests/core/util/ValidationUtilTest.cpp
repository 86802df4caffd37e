/*
 * Checks which address shapes the email test accepts.
 */
#include "core/util/ValidationUtil.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ValidationUtil, Email) {
  // The part after the last dot needs two to four characters, digits included: io, info and c0m
  // pass, c and cooom fail. Capitals are allowed on both sides of the @.
  struct Case {
    const char* address;
    bool valid;
  } cases[] = {
      {"ann@example.com", true},
      {"A.N-N_1@Mail.Example.ORG", true},
      {"x@y.io", true},
      {"x@y.info", true},
      {"x@y.c0m", true},
      {"ann@examplecom", false},
      {"ann@example.c", false},
      {"ann@example.cooom", false},
      {"an n@example.com", false},
      {"", false},
      {"@example.com", false},
      {"ann@.com", false},
      {"ann@@example.com", false},
      {"ann@exa+mple.com", false},
      {"ann@example.com.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidationUtil::email(c.address), c.valid) << c.address;
}

}  // namespace
}  // namespace qv
