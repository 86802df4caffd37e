/*
 * Exercises a library that answers packaged paths from a local folder and sends the others through
 * the downloading pool. The fixture writes two small pictures, loads them as the table and gives
 * the library a client the tests answer by hand, so a request in its log means the path was not
 * taken from the package. The tests follow a picture from the path lookup through decoding to the
 * moment its memory is given back.
 */
#include "assets/images/EmbeddedImageLibrary.h"

#include <gtest/gtest.h>

#include "assets/images/ImageLibraryEvent.h"
#include "assets/images/ImageResources.h"
#include "assets/support/ManualHttpClient.h"
#include "assets/support/TestPictures.h"
#include "platform/lifetime/FreedMemory.h"
#include "support/TempDir.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

const std::string kHost = "cdn.test";
const std::string kBack = "/data/card/textures/card_back.png";
const std::string kBase = "/data/character/base/human_rouge.png";
const std::string kDownloaded = "/data/card/art/new_card.png";

class EmbeddedImageLibraryTest : public test::VirtualLoopTest {
 protected:
  EmbeddedImageLibraryTest() {
    // The folder has to be written first, because the table is loaded from it in the next
    // statement.
    test::writePackagedFolder(content.path(), {kBack, kBase});
    library = EmbeddedImageLibrary::create({.pool = {.http = http, .host = kHost}},
                                           ImageResources::load(content.path()));
  }

  test::TempDir content;
  // Made by its initializer, so it already exists when the constructor body passes it to the
  // library.
  std::shared_ptr<test::ManualHttpClient> http = std::make_shared<test::ManualHttpClient>();
  std::shared_ptr<EmbeddedImageLibrary> library;
};

TEST_F(EmbeddedImageLibraryTest, PackagedPathsAreThereAtOnceWithoutADownload) {
  int nothing = 0, calls = 0;
  auto sub = library->on(ImageLibraryEvent::ON_NOTHING_TO_LOAD, [&](ImageLibraryEvent&) { ++nothing; });
  library->loadImage(kBack, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  library->loadMore({kBack, kBase}, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(nothing, 1);
  EXPECT_TRUE(http->requested().empty());
  EXPECT_TRUE(library->hasData(kBase));
  // A packaged path counts as present through its table entry alone; decoding waits until a bitmap
  // is asked for.
  EXPECT_EQ(library->heldCount(), 0u);  // nothing decoded yet
}

TEST_F(EmbeddedImageLibraryTest, CopiesAreNewBitmapsAndTheReferenceIsDecodedOnceAndKept) {
  auto first = library->getBitmapData(kBack);
  auto second = library->getBitmapData(kBack);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Handing out copies leaves nothing held. The shared reference below is what puts a decoded
  // picture in the library.
  EXPECT_EQ(library->heldCount(), 0u);
  auto shared = library->getBitmapDataRef(kBack);
  ASSERT_TRUE(shared);
  EXPECT_EQ(library->getBitmapDataRef(kBack), shared);
  EXPECT_EQ(library->heldCount(), 1u);
  EXPECT_NE(library->getBitmapData(kBack), shared);
  EXPECT_EQ(shared->width(), 8);
}

TEST_F(EmbeddedImageLibraryTest, OtherPathsAndOtherLetterCasesAreDownloaded) {
  int calls = 0;
  // Differs from the packaged path by one capital letter. Lookup is exact, so it is fetched from
  // the host as a separate picture.
  const std::string otherCase = "/data/character/base/Human_rouge.png";
  library->loadMore({kDownloaded, otherCase, kBack}, [&] { ++calls; });
  EXPECT_EQ(http->requested(),
            (std::vector<std::string>{"http://" + kHost + kDownloaded, "http://" + kHost + otherCase}));
  http->complete("http://" + kHost + kDownloaded, test::pngBytes(5, 5));
  http->complete("http://" + kHost + otherCase, test::pngBytes(6, 6));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(library->getBitmapDataRef(kDownloaded)->width(), 5);
  EXPECT_EQ(library->getBitmapData(otherCase)->width(), 6);
}

// Packaged pictures decode again from the package at little cost; downloaded ones would need the
// network, so only the first go when freed memory goes back after a screen change.
TEST_F(EmbeddedImageLibraryTest, PicturesNothingHoldsGoWhenFreedMemoryGoesBack) {
  library->loadMore({kDownloaded});
  http->complete("http://" + kHost + kDownloaded, test::pngBytes(5, 5));
  // The result is not kept, so the library alone holds this picture and may let it go below.
  library->getBitmapDataRef(kBack);  // dropped at once
  auto shown = library->getBitmapDataRef(kBase);
  ASSERT_EQ(library->heldCount(), 3u);
  FreedMemory::returnToSystem();
  // Three pictures were held: the downloaded one, the card back and the base. Only the base still
  // has an outside holder, so one remains.
  EXPECT_EQ(library->heldCount(), 1u);
  EXPECT_NE(library->getBitmapData(kDownloaded), nullptr) << "decoded again from its file";
  EXPECT_EQ(library->getBitmapDataRef(kBase), shown) << "still shown: kept";
  EXPECT_EQ(library->getBitmapDataRef(kBack)->width(), 8) << "decoded again when asked for";
  // The log still shows the single first download, so neither picture was fetched again after
  // being let go.
  EXPECT_EQ(http->requested().size(), 1u);
}

}  // namespace
}  // namespace qv
