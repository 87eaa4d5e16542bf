// Pictures made during painting, kept for the next paint that makes the
// same one.
#pragma once

#include <QImage>
#include <cstddef>
#include <list>
#include <utility>

namespace fmx::platform {

// The last few images made, by what they were made from (`Key`, compared
// with ==), most recently used first. It keeps at most `entries` of them and
// at most `budget` bytes of their pixels; an image beyond the budget on its
// own is not kept.
template <class Key>
class TImageMemo {
 public:
  TImageMemo(std::size_t entries, qsizetype budget) : entries_(entries), budget_(budget) {}

  // The image made from `key`, if kept (and then used most recently).
  const QImage* Find(const Key& key) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (!(it->first == key)) continue;
      if (it != kept_.begin()) kept_.splice(kept_.begin(), kept_, it);
      return &kept_.front().second;
    }
    return nullptr;
  }

  void Keep(Key key, QImage image) {
    if (image.sizeInBytes() > budget_) return;
    kept_.emplace_front(std::move(key), std::move(image));
    qsizetype bytes = 0;
    std::size_t count = 0;
    for (const auto& kept : kept_) {
      const qsizetype more = kept.second.sizeInBytes();
      if (count == entries_ || bytes + more > budget_) break;
      bytes += more;
      ++count;
    }
    kept_.resize(count);
  }

 private:
  std::size_t entries_;
  qsizetype budget_;
  std::list<std::pair<Key, QImage>> kept_;
};

}  // namespace fmx::platform
