#pragma once
// The tree's objects by full name, for ObjectTree::find().
//
// An open-addressing table with linear probing, kept at most half full: an object joins and
// leaves without a heap block of its own. Each slot holds what a look-up compares (the low
// half of the name's hash, its length and its characters, which are the object's own indexed
// name and stay while the object is in the index), so that a look-up reads the object only
// once it has found it. Same-named objects take a slot each; find() gives the one attached
// last (the highest index order).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class Object;

class NameIndex {
public:
    static std::size_t hashOf(std::string_view full_name);

    // The object's indexed name and hash must be set and stay until remove().
    void add(Object& object);
    void remove(const Object& object);
    Object* find(std::string_view full_name) const;
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t hash = 0;  // the low half of the name's hash, which places the slot
        std::uint32_t length = 0;
        Object* object = nullptr;  // null: free
        const char* name = nullptr;
    };
    static Slot slotOf(Object& object);
    void grow();
    void place(const Slot& slot);
    std::size_t mask() const { return slots_.size() - 1; }

    std::vector<Slot> slots_;  // a power of two in size, or empty
    std::size_t count_ = 0;
};

}  // namespace platform
