#pragma once

#include <string>
#include <vector>

namespace qv {

// Problems found while loading skins, each naming its file or skin and where in it.
class SkinErrors {
 public:
  explicit SkinErrors(std::string subject = {}) : subject_(std::move(subject)) {}

  // Errors reported through the returned object name this subject ("skin 'AlertWindow'").
  SkinErrors about(std::string subject) const { return SkinErrors(std::move(subject), list_); }
  void add(const std::string& where, const std::string& what) const;

  bool empty() const { return list_->empty(); }
  const std::vector<std::string>& list() const { return *list_; }

 private:
  SkinErrors(std::string subject, std::shared_ptr<std::vector<std::string>> list)
      : subject_(std::move(subject)), list_(std::move(list)) {}

  std::string subject_;
  std::shared_ptr<std::vector<std::string>> list_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace qv
