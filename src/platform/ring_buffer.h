#pragma once
// A queue of values in one block of room that wraps around: taken from the front, added at
// the back, read in order. Room grows (doubling) when it is full and is never given back,
// so a queue that keeps about the same length, as a steady stream of particles does,
// allocates nothing once it has grown to it.

#include <cstddef>
#include <iterator>
#include <vector>

namespace platform {

template <class T>
class RingBuffer {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator() = default;
        const_iterator(const RingBuffer* ring, std::size_t at) : ring_(ring), at_(at) {}
        const T& operator*() const { return (*ring_)[at_]; }
        const T* operator->() const { return &(*ring_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }

    private:
        const RingBuffer* ring_ = nullptr;
        std::size_t at_ = 0;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The i-th value from the front.
    const T& operator[](std::size_t i) const { return room_[(head_ + i) & (room_.size() - 1)]; }
    const T& front() const { return (*this)[0]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(const T& value) {
        if (size_ == room_.size()) grow();
        room_[(head_ + size_) & (room_.size() - 1)] = value;
        ++size_;
    }
    void pop_front() {
        head_ = (head_ + 1) & (room_.size() - 1);
        --size_;
    }

private:
    void grow() {
        // A power of two: a place wraps with a mask.
        std::vector<T> bigger(room_.empty() ? 16 : 2 * room_.size());
        for (std::size_t i = 0; i < size_; ++i) bigger[i] = (*this)[i];
        room_.swap(bigger);
        head_ = 0;
    }

    std::vector<T> room_;
    std::size_t head_ = 0, size_ = 0;
};

}  // namespace platform
