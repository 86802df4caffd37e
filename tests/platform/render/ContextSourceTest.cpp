#include "platform/render/ContextSource.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

// A context a singular matrix has put in its error state, as an object scaled to nothing does.
struct BrokenContext {
  BrokenContext() {
    const cairo_matrix_t nothing = {0, 0, 0, 0, 0, 0};
    cairo_set_matrix(cr, &nothing);
  }
  ~BrokenContext() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(surface);
};

TEST(ContextSourceTest, AHealthyContextsSourceIsTunedAndABrokenOneGivesNothing) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, surface, 0, 0);
  ContextSource::setFilter(cr, CAIRO_FILTER_NEAREST);
  ContextSource::setExtend(cr, CAIRO_EXTEND_PAD);
  ASSERT_NE(ContextSource::current(cr), nullptr);
  EXPECT_EQ(cairo_pattern_get_filter(ContextSource::current(cr)), CAIRO_FILTER_NEAREST);
  EXPECT_EQ(cairo_pattern_get_extend(ContextSource::current(cr)), CAIRO_EXTEND_PAD);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  BrokenContext broken;
  ASSERT_NE(cairo_status(broken.cr), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(ContextSource::current(broken.cr), nullptr);
  EXPECT_EQ(ContextSource::current(nullptr), nullptr);
  // Each used to leave a pattern behind for the leak checker to find at exit.
  ContextSource::setFilter(broken.cr, CAIRO_FILTER_GOOD);
  ContextSource::setExtend(broken.cr, CAIRO_EXTEND_NONE);
}

// The painters that tune their source on a broken context draw nothing and leave nothing behind:
// a picture, and a text field recoloured through its group.
TEST(ContextSourceTest, PaintingOnABrokenContextLeavesNoPatternBehind) {
  BrokenContext broken;
  auto picture = Bitmap::create(BitmapData::create(4, 4, true, 0xFF336699));
  picture->paintContent(broken.cr, {});
  auto text = TextField::create();
  text->setText("Done");
  ColorTransform offsets;
  offsets.redOffset = 50;
  text->paintContent(broken.cr, {.colorTransform = offsets});
  EXPECT_NE(cairo_status(broken.cr), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace qv
