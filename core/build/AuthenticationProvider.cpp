/*
 * Turns the guest log-in into an ordinary Auth registration that carries a guest flag.
 */
#include "core/build/AuthenticationProvider.h"

#include "core/router/Auth.h"
#include "core/util/StringUtil.h"

namespace qv {

void AuthenticationProvider::alternativeLogin() {
  Auth::registerUser({{"guest", true}, {"pass", StringUtil::randomString(15)}});
}

}  // namespace qv
