#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/store/StoreFilter.h"
#include "platform/lifetime/LifetimeToken.h"

namespace qv {

// A filter that preloads the pictures of a data set before the store takes it. The loading goes
// through a seam: a function that loads a batch of asset paths and calls back once none of them is
// pending (the image library's loadMore). Without one installed the data passes at once.
class ImageLoaderOnListStoreFilter : public StoreFilter {
 public:
  using LoadMore = std::function<void(std::vector<std::string> paths, std::function<void()> done)>;

  struct Config {
    LoadMore loadMore;  // default: the one installed with setDefaultLoadMore
  };

  explicit ImageLoaderOnListStoreFilter(Config config = {});
  ~ImageLoaderOnListStoreFilter() override;

  // The image library installs its batch loader here at start-up.
  static void setDefaultLoadMore(LoadMore loadMore);
  static const LoadMore& defaultLoadMore();

  void apply(Json data, Done done) override;
  void destroy() override;

  // The asset paths of an image list: its text entries and the `image` text of its rows; empty
  // entries and absolute web addresses are left out.
  static std::vector<std::string> pathsOf(const Json& imageList);

 protected:
  // Sets dataList (what is handed on) and returns the image list; the base hands the data set on
  // as it is and takes it as its own image list.
  virtual Json createUrlList(const Json& data);
  // Hands dataList to done.
  virtual void onFinishedLoading();

  Json dataList_;
  Done done_;

 private:
  LoadMore loadMore_;
  LifetimeToken lifetime_;
};

}  // namespace qv
