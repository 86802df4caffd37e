#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/event/CallableTraits.h"

namespace qv {

class TweenTrack;

// One numeric property of one object, read and written through accessors. The object is held
// weakly: once it is gone (or reports destroyed()), the property is dead and tweens leave it.
// Two descriptors with the same object and name are the same property, for the rule that a
// newer tween of a property takes it over from an older one.
class TweenProperty {
 public:
  // How values between the start and the end are made.
  enum class Blend {
    Number,  // plain interpolation
    Rgb,     // a packed 0xAARRGGBB colour, channel by channel
  };

  using Getter = std::function<double()>;
  using Setter = std::function<void(double)>;

  // The general form: get and set may only be called while owner is alive; destroyed, when
  // given, tells whether a live owner no longer takes updates.
  TweenProperty(std::weak_ptr<const void> owner, const void* identity, std::string name, Getter get,
                Setter set, Blend blend = Blend::Number, std::function<bool()> destroyed = {});

  // Accessors of a shared object: get is double(const T&) or a const member function, set is
  // void(T&, double) or a member function taking the value.
  template <class T, class Get, class Set>
  static TweenProperty accessor(const std::shared_ptr<T>& target, std::string name, Get get, Set set,
                                Blend blend = Blend::Number) {
    T* raw = target.get();
    return TweenProperty(
        std::weak_ptr<const void>(target), raw, std::move(name),
        [raw, get = std::move(get)] { return static_cast<double>(std::invoke(get, *raw)); },
        [raw, set = std::move(set)](double value) { std::invoke(set, *raw, value); }, blend,
        [raw] { return detail::isDestroyed(*raw); });
  }

  // A numeric data member of a shared object, such as a plain struct's field.
  template <class T, class M>
  static TweenProperty field(const std::shared_ptr<T>& target, std::string name, M T::*member) {
    static_assert(std::is_arithmetic_v<M>, "only numeric fields can be tweened");
    return accessor(
        target, std::move(name), [member](const T& object) { return static_cast<double>(object.*member); },
        [member](T& object, double value) {
          if constexpr (std::is_integral_v<M>)
            object.*member = static_cast<M>(value < 0 ? value - 0.5 : value + 0.5);
          else
            object.*member = static_cast<M>(value);
        });
  }

  // A colour given as a packed 0xAARRGGBB (or 0xRRGGBB) number, blended channel by channel.
  template <class T, class Get, class Set>
  static TweenProperty color(const std::shared_ptr<T>& target, std::string name, Get get, Set set) {
    return accessor(
        target, std::move(name),
        [get = std::move(get)](const T& object) {
          return static_cast<double>(static_cast<std::uint32_t>(std::invoke(get, object)));
        },
        [set = std::move(set)](T& object, double value) {
          std::invoke(set, object, static_cast<std::uint32_t>(value));
        },
        Blend::Rgb);
  }

  // The tracks a tween is made of: to a value from wherever the property stands when the tween
  // begins, between two values, or by a change from where it stands.
  TweenTrack to(double value) const;
  TweenTrack fromTo(double from, double to) const;
  TweenTrack by(double delta) const;

  const void* identity() const { return identity_; }
  const std::string& name() const { return name_; }
  Blend blend() const { return blend_; }

  // Keeps the owner alive for a read or write; empty when the owner is gone or destroyed.
  std::shared_ptr<const void> lock() const;
  double read() const { return get_(); }
  void write(double value) const { set_(value); }

  // The value a fraction of the way from one value to another, under this property's blend.
  double interpolate(double from, double to, double fraction) const;

 private:
  std::weak_ptr<const void> owner_;
  const void* identity_;
  std::string name_;
  Getter get_;
  Setter set_;
  Blend blend_;
  std::function<bool()> destroyed_;
};

// One property of a tween with where it goes.
class TweenTrack {
 public:
  TweenTrack(TweenProperty property, std::optional<double> from, double to, bool relative);

  const TweenProperty& property() const { return property_; }
  // The start value: the given one, else where the property stands now.
  double startValue() const;
  double endValue(double start) const { return relative_ ? start + to_ : to_; }

 private:
  TweenProperty property_;
  std::optional<double> from_;
  double to_;
  bool relative_;
};

}  // namespace qv
