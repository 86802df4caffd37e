/*
 * Hands the registry a factory for the embedded image library, and gives the list-store filter a
 * loader that looks the library up at each call, so install() does not depend on a library
 * existing already.
 */
#include "assets/AssetsRegistration.h"

#include "assets/images/EmbeddedImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/store/ImageLoaderOnListStoreFilter.h"

namespace qv {

void AssetsRegistration::install() {
  AppManager::managers().define<ImageLibrary>(ManagerRegistry::Role::ImageLibrary,
                                              [] { return EmbeddedImageLibrary::create(); });
  ImageLoaderOnListStoreFilter::setDefaultLoadMore(
      [](std::vector<std::string> paths, std::function<void()> done) {
        if (auto library = AppManager::managers().get<ImageLibrary>())
          library->loadMore(paths, std::move(done));
        else if (done)
          done();  // no library (yet): nothing to wait for
      });
}

}  // namespace qv
