#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <utility>

namespace engine {

const std::vector<const WorldDrawable*>& DrawOrder::Sorted() {
  sorted_.resize(added_.size());
  if (FindOrders())
    CountOut();
  else
    SortStably();
  return sorted_;
}

bool DrawOrder::FindOrders() {
  orders_.clear();
  for (size_t i = 0; i < added_.size(); ++i) {
    // Neighbours in the hierarchy mostly share their sorting order.
    if (i > 0 && added_[i].order == added_[i - 1].order) continue;
    auto at = std::lower_bound(orders_.begin(), orders_.end(), added_[i].order);
    if (at != orders_.end() && *at == added_[i].order) continue;
    if (orders_.size() == kMostCounted) return false;
    orders_.insert(at, added_[i].order);
  }
  return true;
}

// How many drawables each sorting order has gives where its first one goes; each then takes the
// next place of its own order, so those of one order stay in the order they were added.
void DrawOrder::CountOut() {
  layer_.resize(added_.size());
  next_.assign(orders_.size(), 0);
  uint32_t layer = 0;
  for (size_t i = 0; i < added_.size(); ++i) {
    if (i == 0 || added_[i].order != added_[i - 1].order)
      layer =
          static_cast<uint32_t>(std::lower_bound(orders_.begin(), orders_.end(), added_[i].order) - orders_.begin());
    layer_[i] = layer;
    ++next_[layer];
  }
  size_t start = 0;
  for (size_t& n : next_) start += std::exchange(n, start);
  for (size_t i = 0; i < added_.size(); ++i) sorted_[next_[layer_[i]]++] = added_[i].drawable;
}

void DrawOrder::SortStably() {
  std::stable_sort(added_.begin(), added_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  std::transform(added_.begin(), added_.end(), sorted_.begin(), [](const Item& item) { return item.drawable; });
}

}  // namespace engine
