#pragma once

#include <tuple>
#include <type_traits>

namespace qv::detail {

// The parameter types of a plain (non-generic) lambda or function object.
template <class F>
struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};

template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
  using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
  using Arguments = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Arguments = std::tuple<A...>;
};

template <class F, std::size_t I>
using ArgumentOf = std::remove_cvref_t<std::tuple_element_t<I, typename CallableTraits<F>::Arguments>>;

// Objects with a destroyed() flag are skipped by late handlers once destroyed.
template <class T>
bool isDestroyed(const T& object) {
  if constexpr (requires { object.destroyed(); })
    return object.destroyed();
  else
    return false;
}

}  // namespace qv::detail
