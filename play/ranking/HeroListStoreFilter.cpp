/*
 * Turns hero rows into Hero records and gathers the avatar picture paths that the base class
 * loads. Calling apply opens a progress window before passing the rows to the base, and the window
 * closes when loading finishes, when another apply begins, or when the filter is destroyed.
 */
#include "play/ranking/HeroListStoreFilter.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/records/Hero.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"

namespace qv {

HeroListStoreFilter::~HeroListStoreFilter() {
  closeProgress();
}

void HeroListStoreFilter::apply(Json data, Done done) {
  // Without this, a second apply would overwrite progress_ and the earlier window would stay open.
  closeProgress();
  ProgressWindow::Config config;
  if (auto library = AppManager::managers().get<ImageLibrary>())
    config.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(config);
  progress_->doLayout();
  ImageLoaderOnListStoreFilter::apply(std::move(data), std::move(done));
}

Json HeroListStoreFilter::createUrlList(const Json& data) {
  records_.clear();
  dataList_ = Json::array();
  Json paths = Json::array();
  if (!data.is_array()) return paths;
  for (const Json& row : data) {
    // The cap counts records made, so rows that are not objects do not use it up.
    if (records_.size() >= kMaxHeroes) break;
    if (!row.is_object()) continue;
    auto hero = std::make_shared<Hero>(row);
    records_.push_back(hero);
    dataList_.push_back(row);
    if (hero->heroAvatar)
      for (const auto& path : hero->heroAvatar->getImageUrls()) paths.push_back(path);
  }
  return paths;
}

void HeroListStoreFilter::onFinishedLoading() {
  closeProgress();
  // The base hands the rows on only while its store still waits for them.
  ImageLoaderOnListStoreFilter::onFinishedLoading();
}

std::shared_ptr<Hero> HeroListStoreFilter::record(int heroId) const {
  for (const auto& hero : records_)
    if (hero->id == heroId) return hero;
  return nullptr;
}

void HeroListStoreFilter::closeProgress() {
  // The field is emptied before close runs, so a repeated call finds nothing to close.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void HeroListStoreFilter::destroy() {
  closeProgress();
  ImageLoaderOnListStoreFilter::destroy();
}

}  // namespace qv
