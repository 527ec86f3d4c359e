#pragma once
// A list of at most N values kept in place, so an estimate holds its methods without allocating.
#include <array>
#include <cstddef>

namespace fvx {

template <typename T, std::size_t N>
class FixedList {
 public:
  void push_back(const T& value) { items_[size_++] = value; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  bool operator==(const FixedList&) const = default;

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace fvx
