#include "core/app/SignedInUser.h"

#include "core/records/DataMapper.h"

namespace qv {

namespace {
SignedInUser::Factory& factory() {
  static SignedInUser::Factory installed;
  return installed;
}

// A record that keeps the row's keys only, until the game registers its own.
class PlainUser : public DataMapper {
 public:
  explicit PlainUser(const Json& row) { setData(row, true); }
};
}  // namespace

void SignedInUser::registerFactory(Factory made) {
  factory() = std::move(made);
}

void SignedInUser::update(const Json& row) {
  if (!row.is_object()) {
    clear();
    return;
  }
  if (record_) {
    record_->setData(row);
    return;
  }
  record_ = factory() ? factory()(row) : nullptr;
  if (!record_) record_ = std::make_shared<PlainUser>(row);
}

void SignedInUser::clear() {
  record_.reset();
}

}  // namespace qv
