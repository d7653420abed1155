#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace idle {

// A binary min-heap. Unlike std::priority_queue it can be searched and re-sorted, and the order in
// which equal items leave, which decides between equally good paths, is the same everywhere.
template <class T, class Less = std::less<T>>
class BinaryHeap {
 public:
  explicit BinaryHeap(Less less = {}) : less_(std::move(less)) {}

  bool Empty() const { return items_.empty(); }
  std::size_t Count() const { return items_.size(); }
  const T& Peek() const { return items_.at(0); }
  bool Contains(const T& item) const { return std::ranges::find(items_, item) != items_.end(); }
  const std::vector<T>& ToList() const { return items_; }

 protected:
  void Append(T item) {
    items_.push_back(std::move(item));
    MoveUp(items_.size() - 1);
  }

  // Takes the root and puts the last item in its place, still to be sorted in.
  T TakeRoot() {
    T root = Peek();
    items_.front() = items_.back();
    items_.pop_back();
    return root;
  }

  std::size_t MoveUp(std::size_t at) {
    for (; at > 0 && less_(items_[at], items_[(at - 1) / 2]); at = (at - 1) / 2) {
      std::swap(items_[at], items_[(at - 1) / 2]);
    }
    return at;
  }

  // Along the smaller children: all the way to a leaf, or only while the child is smaller.
  std::size_t MoveDown(std::size_t at, bool toLeaf) {
    for (std::size_t child = 2 * at + 1; child < items_.size(); child = 2 * at + 1) {
      if (child + 1 < items_.size() && less_(items_[child + 1], items_[child])) ++child;
      if (!toLeaf && !less_(items_[child], items_[at])) break;
      std::swap(items_[at], items_[child]);
      at = child;
    }
    return at;
  }

 private:
  std::vector<T> items_;
  Less less_;
};

namespace PathFinc {

template <class T, class Less = std::less<T>>
class PriorityQueue : public BinaryHeap<T, Less> {
 public:
  using BinaryHeap<T, Less>::BinaryHeap;

  void Enqueue(T item) { this->Append(std::move(item)); }
  T Dequeue() {
    T first = this->TakeRoot();
    this->MoveDown(0, false);
    return first;
  }
};

}  // namespace PathFinc

namespace NewAstar {

template <class T, class Less = std::less<T>>
class Heap : public BinaryHeap<T, Less> {
 public:
  using BinaryHeap<T, Less>::BinaryHeap;

  void Push(T item) { this->Append(std::move(item)); }
  T Pop() {
    T first = this->TakeRoot();
    if (!this->Empty()) Resort(0);
    return first;
  }
  // Sorts an item in again after its key has changed.
  void UpdateItem(const T& item) {
    const auto& items = this->ToList();
    const auto found = std::ranges::find(items, item);
    if (found != items.end()) Resort(found - items.begin());
  }

 private:
  void Resort(std::size_t at) { this->MoveUp(this->MoveDown(at, true)); }
};

}  // namespace NewAstar
}  // namespace idle
