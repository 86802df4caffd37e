/*
 * Checks that libcurl is loaded at run time and that the general library wrapper reports what it
 * cannot find. The test of first use depends on a flag read during static initialisation, before
 * any test could have opened the library.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/native/SharedLibrary.h"

namespace qv {
namespace {

// Read before main, whatever tests run first in the process: the program does not link it.
const bool kLoadedAtStart = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;

TEST(CurlLibraryTest, TheHttpLibraryIsOpenedOnFirstUseWithEveryFunction) {
  EXPECT_FALSE(kLoadedAtStart) << "not linked at the start";
  const CurlLibrary& curl = CurlLibrary::instance();
  ASSERT_TRUE(curl.loaded()) << curl.error();
  CURL* easy = curl.easy_init();
  ASSERT_NE(easy, nullptr);
  // This sets an option without starting a transfer, so nothing has to listen on the port.
  EXPECT_EQ(curl.easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
  EXPECT_STREQ(curl.easy_strerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
  curl.easy_cleanup(easy);
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsReportedAndGivesNoAddress) {
  // Both names fail, and the error must mention the last one tried.
  SharedLibrary missing({"libquarvyn-none.so.1", "libquarvyn-none.so"});
  EXPECT_FALSE(missing.isOpen());
  EXPECT_NE(missing.error().find("libquarvyn-none.so"), std::string::npos) << missing.error();
  EXPECT_EQ(missing.function<int (*)()>("anything"), nullptr);

  // The first name fails, so the C library behind the second is opened.
  SharedLibrary c({"libquarvyn-none.so", "libc.so.6"});
  ASSERT_TRUE(c.isOpen()) << "the first name that opens is taken";
  auto length = c.function<std::size_t (*)(const char*)>("strlen");
  // A null address must not be called, so the test stops here if the lookup failed.
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4u);
  EXPECT_EQ(c.function<int (*)()>("quarvyn_no_such_function"), nullptr);
  EXPECT_NE(c.error().find("quarvyn_no_such_function"), std::string::npos) << c.error();
}

}  // namespace
}  // namespace qv
