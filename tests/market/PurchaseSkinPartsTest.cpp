/*
 * Checks that the skins of the purchase windows and the popup hint hold every part their classes
 * look up; a window class is covered once it is listed in the array.
 */
#include <gtest/gtest.h>

#include "market/provider/PopupBlockHelperWindow.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/purchase/PurchaseWindowWarning.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinPartsWalk.h"

namespace qv {
namespace {

using PurchaseSkinPartsTest = test::UiTest;
using test::skinned;

TEST_F(PurchaseSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  const test::Skinned classes[] = {skinned<PurchaseWindow>(), skinned<PurchaseWindowSmall>(),
                                   skinned<PurchaseWindowWarning>(), skinned<PopupBlockHelperWindow>()};
  test::expectEveryPartInItsSkin(classes);
}

}  // namespace
}  // namespace qv
