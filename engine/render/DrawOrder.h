#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class WorldDrawable;

// The world's drawables put in the order they are drawn: by sorting order, and within one sorting
// order in the order they were added (hierarchy order). A scene uses a handful of sorting orders,
// so its drawables are counted out into their places rather than compared with each other: for
// thousands of small sprites, a comparison sort took much of the time of drawing them. Past
// kMostCounted distinct sorting orders it falls back to a stable sort.
// Kept between frames only so that its memory is reused.
class DrawOrder {
 public:
  static constexpr size_t kMostCounted = 64;

  void Clear() { added_.clear(); }
  void Add(int sortingOrder, const WorldDrawable* drawable) { added_.push_back({sortingOrder, drawable}); }
  // What was added since Clear, in drawing order.
  const std::vector<const WorldDrawable*>& Sorted();

 private:
  struct Item {
    int order;
    const WorldDrawable* drawable;
  };

  // Fills orders_ with the distinct sorting orders added; false when there are too many to count.
  bool FindOrders();
  void CountOut();
  void SortStably();

  std::vector<Item> added_;
  std::vector<int> orders_;      // ascending
  std::vector<uint32_t> layer_;  // each added drawable's place in orders_
  std::vector<size_t> next_;     // for each of orders_, where its next drawable goes in sorted_
  std::vector<const WorldDrawable*> sorted_;
};

}  // namespace engine
