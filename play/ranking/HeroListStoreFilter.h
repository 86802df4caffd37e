#pragma once

#include <memory>
#include <vector>

#include "core/store/ImageLoaderOnListStoreFilter.h"

namespace qv {

class Hero;
class ProgressWindow;

// Turns a list of hero rows into hero records and loads their avatar pictures before the store
// takes the rows, under a progress window that follows the downloads. The records live with the
// filter; the rows the store keeps name them by id.
class HeroListStoreFilter : public ImageLoaderOnListStoreFilter {
 public:
  // More heroes than a ranking shows are not made into records or downloaded.
  static constexpr std::size_t kMaxHeroes = 300;

  explicit HeroListStoreFilter(Config config = {}) : ImageLoaderOnListStoreFilter(std::move(config)) {}
  ~HeroListStoreFilter() override;

  void apply(Json data, Done done) override;
  void destroy() override;

  const std::vector<std::shared_ptr<Hero>>& records() const { return records_; }
  std::shared_ptr<Hero> record(int heroId) const;
  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }

 protected:
  Json createUrlList(const Json& data) override;
  void onFinishedLoading() override;

 private:
  void closeProgress();

  std::vector<std::shared_ptr<Hero>> records_;
  std::shared_ptr<ProgressWindow> progress_;
};

}  // namespace qv
