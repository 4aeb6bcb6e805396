/*
 * Works out from a component's class what the engine needs to handle it without knowing that
 * class: which callbacks it overrides, how to copy it and how to repoint the copy's references.
 * componentTypeInfo<T>() gathers this in one record per class, and components carry a pointer to
 * it. The engine reads the record to choose callback lists and to drive instantiate.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackSet.h"
#include "platform/core/ReferenceList.h"

namespace gm {

// What the runtime knows of a component class, filled once per class.
struct ComponentTypeInfo {
  std::string name;  // class name without namespaces
  std::uint32_t callbacks = 0;
  bool isBehaviour = false;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  // Points a copy's references into the copied tree: the class's references() list.
  void (*remapReferences)(Component&, const CloneMap&) = nullptr;
};

// The class name of a type, demangled and without its namespaces.
std::string shortTypeName(const std::type_info& type);

// The type of a member pointer names the class that declares the member, so &T::onFrame is a void
// (Behaviour::*)() until T, or a class between the two, declares its own. Overriding onFrame and
// onGui gives 1 | 8 = 9. An override must be accessible here and not overloaded, or the decltype
// does not compile.
template <class T>
std::uint32_t overriddenCallbacks() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    std::uint32_t bits = 0;
    if (!std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>) bits |= kOnFrame;
    if (!std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>) bits |= kOnPhysicsStep;
    if (!std::is_same_v<decltype(&T::onLateFrame), void (Behaviour::*)()>) bits |= kOnLateFrame;
    if (!std::is_same_v<decltype(&T::onGui), void (Behaviour::*)(Gui&)>) bits |= kOnGui;
    if (!std::is_same_v<decltype(&T::onFirstFrame), void (Behaviour::*)()>) bits |= kOnFirstFrame;
    using ContactFn = void (Behaviour::*)(const Contact&);
    if (!std::is_same_v<decltype(&T::onContactBegin), ContactFn> ||
        !std::is_same_v<decltype(&T::onContactStay), ContactFn> ||
        !std::is_same_v<decltype(&T::onContactEnd), ContactFn>) {
      bits |= kOnContact;
    }
    using TriggerFn = void (Behaviour::*)(Collider&);
    if (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerFn> ||
        !std::is_same_v<decltype(&T::onTriggerStay), TriggerFn> ||
        !std::is_same_v<decltype(&T::onTriggerExit), TriggerFn>) {
      bits |= kOnTrigger;
    }
    if (!std::is_same_v<decltype(&T::onFocusChanged), void (Behaviour::*)(bool)>) bits |= kOnFocusChanged;
    if (!std::is_same_v<decltype(&T::onPauseChanged), void (Behaviour::*)(bool)>) bits |= kOnPauseChanged;
    if (!std::is_same_v<decltype(&T::onQuit), void (Behaviour::*)()>) bits |= kOnQuit;
    return bits;
  }
}

template <class T>
std::unique_ptr<Component> cloneComponent(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(source));
  } else {
    return nullptr;  // instantiate reports a class that cannot be copied
  }
}

template <class T>
void remapComponentReferences(Component& copy, const CloneMap& map) {
  // A class that does not satisfy NamesReferences gets an empty function rather than a null
  // pointer, so instantiate calls it without a check.
  if constexpr (NamesReferences<T>) remapReferences(static_cast<T&>(copy), map);
}

template <class T>
const ComponentTypeInfo& componentTypeInfo() {
  // Built on the first call for T and kept at one address, so components can hold a pointer to it.
  // The values must follow the field order of ComponentTypeInfo.
  static const ComponentTypeInfo info{shortTypeName(typeid(T)), overriddenCallbacks<T>(),
                                      std::is_base_of_v<Behaviour, T>, &cloneComponent<T>,
                                      &remapComponentReferences<T>};
  return info;
}

}  // namespace gm
