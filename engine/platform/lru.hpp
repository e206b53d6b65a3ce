// A bounded map from a 64-bit hash to a value, dropping the least recently used entry when full. The value
// carries its full key, so a caller compares it on a hit (two keys sharing a hash just replace each other).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace eng::platform {

// FNV-1a, chainable.
inline std::uint64_t hash_bytes(std::string_view s, std::uint64_t h = 1469598103934665603ull) {
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}
inline std::uint64_t hash_mix(std::uint64_t h, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (i * 8)) & 0xFFu;
    h *= 1099511628211ull;
  }
  return h;
}

template <class V>
class lru_map {
 public:
  using evict_fn = std::function<void(V&)>;

  explicit lru_map(std::size_t capacity, evict_fn on_evict = {}) : capacity_(capacity ? capacity : 1),
                                                                   on_evict_(std::move(on_evict)) {}
  lru_map(const lru_map&) = delete;
  lru_map& operator=(const lru_map&) = delete;
  ~lru_map() { clear(); }

  // The entry for h, now the most recent; null when absent.
  V* find(std::uint64_t h) {
    auto it = index_.find(h);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }
  // The entry for h, leaving the order as it is; null when absent.
  const V* peek(std::uint64_t h) const {
    auto it = index_.find(h);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  V* peek(std::uint64_t h) { return const_cast<V*>(std::as_const(*this).peek(h)); }
  // Stores v under h (replacing an entry with that hash), dropping the oldest entries beyond the capacity.
  V& insert(std::uint64_t h, V v) {
    erase(h);
    order_.emplace_front(h, std::move(v));
    index_[h] = order_.begin();
    while (order_.size() > capacity_) drop_oldest();
    return order_.front().second;
  }
  void erase(std::uint64_t h) {
    auto it = index_.find(h);
    if (it == index_.end()) return;
    if (on_evict_) on_evict_(it->second->second);
    order_.erase(it->second);
    index_.erase(it);
  }
  // The least recently used entry, or null when empty.
  V* oldest() { return order_.empty() ? nullptr : &order_.back().second; }
  void drop_oldest() {
    if (order_.empty()) return;
    auto& back = order_.back();
    if (on_evict_) on_evict_(back.second);
    index_.erase(back.first);
    order_.pop_back();
  }
  void clear() {
    while (!order_.empty()) drop_oldest();
  }
  // Drops every entry whose value passes the test.
  template <class Pred>
  void erase_if(Pred pred) {
    for (auto it = order_.begin(); it != order_.end();) {
      if (!pred(it->second)) {
        ++it;
        continue;
      }
      if (on_evict_) on_evict_(it->second);
      index_.erase(it->first);
      it = order_.erase(it);
    }
  }
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  std::size_t capacity_;
  evict_fn on_evict_;
  std::list<std::pair<std::uint64_t, V>> order_;
  std::unordered_map<std::uint64_t, typename std::list<std::pair<std::uint64_t, V>>::iterator> index_;
};

}  // namespace eng::platform
