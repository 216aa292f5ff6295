#pragma once
#include <algorithm>
#include <utility>
#include <vector>

class Item;

// The pieces of a line search, keyed by cell number and kept in the order they
// were added (the order decides which piece of a line turns special). The
// pointers are good for the current frame only.
class CountedNodes {
public:
    bool ContainsKey(int cell) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == cell; });
    }
    void Add(int cell, Item* item) { entries_.emplace_back(cell, item); }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    std::vector<Item*> Values() const {
        std::vector<Item*> out;
        for (auto& e : entries_) out.push_back(e.second);
        return out;
    }

private:
    std::vector<std::pair<int, Item*>> entries_;
};
