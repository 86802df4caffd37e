#include "core/store/ImageLoaderOnListStoreFilter.h"

#include <string_view>

namespace qv {

namespace {

ImageLoaderOnListStoreFilter::LoadMore& installedLoadMore() {
  static ImageLoaderOnListStoreFilter::LoadMore loadMore;
  return loadMore;
}

bool isWebAddress(std::string_view path) {
  return path.starts_with("http://") || path.starts_with("https://");
}

}  // namespace

ImageLoaderOnListStoreFilter::ImageLoaderOnListStoreFilter(Config config)
    : loadMore_(std::move(config.loadMore)) {}

ImageLoaderOnListStoreFilter::~ImageLoaderOnListStoreFilter() {
  lifetime_.end();
}

void ImageLoaderOnListStoreFilter::setDefaultLoadMore(LoadMore loadMore) {
  installedLoadMore() = std::move(loadMore);
}

const ImageLoaderOnListStoreFilter::LoadMore& ImageLoaderOnListStoreFilter::defaultLoadMore() {
  return installedLoadMore();
}

std::vector<std::string> ImageLoaderOnListStoreFilter::pathsOf(const Json& imageList) {
  std::vector<std::string> paths;
  if (!imageList.is_array()) return paths;
  for (const Json& entry : imageList) {
    const Json* path = &entry;
    if (entry.is_object()) {
      auto image = entry.find("image");
      if (image == entry.end()) continue;
      path = &*image;
    }
    if (!path->is_string()) continue;
    const auto& text = path->get_ref<const std::string&>();
    if (!text.empty() && !isWebAddress(text)) paths.push_back(text);
  }
  return paths;
}

void ImageLoaderOnListStoreFilter::apply(Json data, Done done) {
  done_ = std::move(done);
  Json images = createUrlList(data);
  const LoadMore& loadMore = loadMore_ ? loadMore_ : installedLoadMore();
  auto paths = pathsOf(images);
  if (!loadMore || paths.empty()) {
    onFinishedLoading();
    return;
  }
  loadMore(std::move(paths), [this, alive = lifetime_.watch()] {
    if (alive && done_) onFinishedLoading();
  });
}

Json ImageLoaderOnListStoreFilter::createUrlList(const Json& data) {
  dataList_ = data;
  return dataList_;
}

void ImageLoaderOnListStoreFilter::onFinishedLoading() {
  auto done = std::exchange(done_, nullptr);
  if (done) done(std::move(dataList_));
  dataList_ = Json();
}

void ImageLoaderOnListStoreFilter::destroy() {
  lifetime_.end();
  done_ = nullptr;
  dataList_ = Json();
}

}  // namespace qv
