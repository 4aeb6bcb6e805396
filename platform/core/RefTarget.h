#pragma once
#include <memory>

namespace gm {

template <class T>
class Ref;

// Base of everything a Ref<T> can point at. The token dies when the target is
// destroyed, so every handle to it reads as empty from then on.
class RefTarget {
 public:
  RefTarget() : token_(std::make_shared<char>(0)) {}
  RefTarget(const RefTarget&) : token_(std::make_shared<char>(0)) {}
  RefTarget& operator=(const RefTarget&) { return *this; }
  virtual ~RefTarget() = default;

  // False once destroyed, even while the memory is still held until the sweep.
  bool alive() const { return token_ != nullptr; }

 protected:
  void expireRefs() { token_.reset(); }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<char> token_;
};

}  // namespace gm
