#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {

struct Stub : WorldDrawable {
  int order = 0;
  int SortingOrder() const override { return order; }
  bool IsVisible() const override { return true; }
  void Draw(DrawContext&) const override {}
};

// Sorting orders for `count` drawables: `distinct` of them, negative ones too, mixed up.
std::vector<Stub> Stubs(size_t count, int distinct) {
  std::vector<Stub> stubs(count);
  for (size_t i = 0; i < count; ++i) stubs[i].order = static_cast<int>((i * 7919) % distinct) - distinct / 2;
  return stubs;
}

// What the renderer drew before it counted: by sorting order, ties in the order added.
std::vector<const WorldDrawable*> StablySorted(const std::vector<Stub>& stubs) {
  std::vector<const Stub*> sorted;
  for (const Stub& s : stubs) sorted.push_back(&s);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Stub* a, const Stub* b) { return a->order < b->order; });
  return {sorted.begin(), sorted.end()};
}

TEST(DrawOrderTest, BySortingOrderThenAsAddedAcrossHowManyOrdersThereAre) {
  const int most = static_cast<int>(DrawOrder::kMostCounted);
  DrawOrder order;  // one for all, as the renderer keeps it from frame to frame
  for (int distinct : {1, 2, 7, most, most + 1, 500})
    for (size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
      std::vector<Stub> stubs = Stubs(count, distinct);
      order.Clear();
      for (const Stub& s : stubs) order.Add(s.order, &s);
      EXPECT_EQ(order.Sorted(), StablySorted(stubs)) << count << " drawables of " << distinct << " sorting orders";
    }
}

}  // namespace
}  // namespace engine
