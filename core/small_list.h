#pragma once
// A list of at most N values held in place, for the short lists a unit search builds.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

template <class T, size_t N>
class SmallList {
public:
    SmallList() = default;
    SmallList(std::initializer_list<T> values) {
        for (const T& v : values) push_back(v);
    }
    // Only the values held are copied; the rest of the room is never read.
    SmallList(const SmallList& o) : n_(o.n_) { std::copy(o.begin(), o.end(), items_.begin()); }
    SmallList& operator=(const SmallList& o) {
        n_ = o.n_;
        std::copy(o.begin(), o.end(), items_.begin());
        return *this;
    }

    void push_back(const T& v) { items_[n_++] = v; }
    void clear() { n_ = 0; }
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T& operator[](size_t k) { return items_[k]; }
    const T& operator[](size_t k) const { return items_[k]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + n_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + n_; }
    bool contains(const T& v) const { return std::find(begin(), end(), v) != end(); }
    template <size_t M>
    bool operator==(const SmallList<T, M>& o) const {
        return std::equal(begin(), end(), o.begin(), o.end());
    }

private:
    std::array<T, N> items_;  // left unset: a list starts empty and is read below n_ only
    size_t n_ = 0;
};
