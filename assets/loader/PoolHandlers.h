#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/loader/ContentTransfer.h"

namespace qv {

// The handlers a pool hooks to one of its transfer objects. Each holds the pool while it runs, since
// a listener it notifies may drop the pool; a pool that is gone hears nothing.
template <class Pool, class Transfer>
ContentTransfer::Handlers poolHandlers(std::weak_ptr<Pool> weak, Transfer* transfer) {
  return {
      .progress =
          [weak, transfer](ContentTransfer&, std::uint64_t loaded, std::uint64_t total) {
            if (auto pool = weak.lock()) pool->onProgress(transfer, loaded, total);
          },
      .httpStatus =
          [weak, transfer](ContentTransfer&, long status) {
            if (auto pool = weak.lock()) pool->onHttpStatus(transfer, status);
          },
      .complete =
          [weak, transfer](ContentTransfer&) {
            if (auto pool = weak.lock()) pool->onTransferComplete(*transfer);
          },
      .ioError =
          [weak, transfer](ContentTransfer&, const std::string&) {
            if (auto pool = weak.lock()) pool->onIoError(*transfer);
          },
      .securityError =
          [weak, transfer](ContentTransfer&, const std::string&) {
            if (auto pool = weak.lock()) pool->onSecurityError(*transfer);
          },
  };
}

}  // namespace qv
