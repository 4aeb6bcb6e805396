#pragma once
#include <ranges>
#include <tuple>
#include <type_traits>

#include "platform/core/CloneMap.h"
#include "platform/core/Ref.h"

namespace gm {

// A component names the references it holds once, in a public
//   auto references() { return std::tie(target, parts, marks); }
// and instantiate points each one that leads into the copied tree at its copy.
// A listed field is a Ref, a range of listed fields, or a struct that names its
// own references the same way.
template <class T>
concept NamesReferences = requires(T& owner) {
  owner.references();
};

template <class T>
void remapReferences(T& owner, const CloneMap& map);

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class Field>
void remapField(Field& field, const CloneMap& map) {
  if constexpr (IsRef<Field>::value) {
    field = map.remap(field);
  } else if constexpr (NamesReferences<Field>) {
    remapReferences(field, map);
  } else if constexpr (std::ranges::range<Field>) {
    for (auto& element : field) remapField(element, map);
  } else {
    static_assert(IsRef<Field>::value, "a listed reference is a Ref, a range of them, or names its own");
  }
}

}  // namespace detail

template <class T>
void remapReferences(T& owner, const CloneMap& map) {
  std::apply([&map](auto&... field) { (detail::remapField(field, map), ...); }, owner.references());
}

}  // namespace gm
