/*
 * Checks which addresses may be handed to the system's opener and how they get there. The spawn
 * tests put a small script in the opener's place; it writes its arguments to a file, which the
 * test reads back once the process has ended.
 */
#include "platform/native/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace qv {
namespace {

TEST(UrlOpenerTest, OnlyHttpHttpsAndMailtoAddressesAreAllowed) {
  for (const char* address :
       {"http://example.org", "https://example.org/pay?id=5&x=%20", "HTTPS://Example.org/",
        "mailto:help@example.org", "https://example.org:8443#top"})
    EXPECT_TRUE(UrlOpener::isAllowed(address)) << address;
  // Refused are other schemes, addresses without a host or recipient, anything starting with a
  // dash, which a program could take for an option, and anything holding blanks or control
  // characters.
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "http://",
                              "https:///path", "http://?q", "mailto:", "example.org", "-help", "--new-window",
                              "http://example.org/a b", "http://example.org/\n", "http://exa\tmple.org"})
    EXPECT_FALSE(UrlOpener::isAllowed(address)) << address;
  // The 19 characters in front push the address over the limit by just that much.
  EXPECT_FALSE(UrlOpener::isAllowed("http://example.org/" + std::string(UrlOpener::kMaxLength, 'a')));
}

class UrlOpenerSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script_ = dir_.path() / "opener";
    // The script writes the argument count and the first argument on separate lines. The stream is
    // a temporary, so the file is written out and closed at the end of this statement, before
    // anything runs it.
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir_.path() / "args").string()
                           << "'\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }
  // Gives an empty text when the script has not run; call it after waitFor().
  std::string recordedArguments() {
    std::ifstream in(dir_.path() / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Returns the raw wait status, which is 0 only for a normal exit with code 0. It stays -1 if the
  // wait itself fails.
  static int waitFor(pid_t pid) {
    int status = -1;
    waitpid(pid, &status, 0);
    return status;
  }

  test::TempDir dir_;
  std::filesystem::path script_;
};

TEST_F(UrlOpenerSpawnTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  // A shell that expanded the address would create this file.
  std::string marker = (dir_.path() / "ran").string();
  // ${IFS} takes the place of a space, since an address with a real space would be refused before
  // reaching the opener.
  std::string address = "https://example.org/?q=$(touch${IFS}" + marker + ")&a=`id`;echo|x";
  UrlOpener opener({.program = script_.string()});
  auto pid = opener.open(address);
  ASSERT_TRUE(pid);
  EXPECT_EQ(waitFor(*pid), 0);
  EXPECT_EQ(recordedArguments(), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerSpawnTest, ARefusedAddressStartsNothing) {
  UrlOpener opener({.program = script_.string()});
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "args"));
}

TEST_F(UrlOpenerSpawnTest, AMissingOpenerIsReportedAsFailure) {
  // The failure has to come from open() itself, not from a child's exit status later.
  UrlOpener opener({.program = (dir_.path() / "no-such-opener").string()});
  EXPECT_FALSE(opener.open("https://example.org"));
}

}  // namespace
}  // namespace qv
