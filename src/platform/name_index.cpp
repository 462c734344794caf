/*
 * Files objects in the table by the hash of their full name and probes forward from the home slot
 * to the next free one. Adding, removing and looking up share one rule: no free slot may lie
 * between an entry's home and its place. Growth places the entries anew, and removal closes the
 * hole it makes.
 */
#include "platform/name_index.h"

#include <cstring>
#include <functional>

#include "platform/object.h"

namespace platform {

std::size_t NameIndex::hashOf(std::string_view full_name) {
    return std::hash<std::string_view>()(full_name);
}

NameIndex::Slot NameIndex::slotOf(Object& object) {
    const std::string& name = object.indexed_name_;
    return {static_cast<std::uint32_t>(object.indexed_hash_),
            static_cast<std::uint32_t>(name.size()), &object, name.data()};
}

void NameIndex::add(Object& object) {
    // Half full at most, so a probe is sure to meet a free slot and end: 64 slots take 32 objects,
    // the 33rd doubles them.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    place(slotOf(object));
    ++count_;
}

void NameIndex::place(const Slot& slot) {
    std::size_t i = slot.hash & mask();
    while (slots_[i].object) i = (i + 1) & mask();
    slots_[i] = slot;
}

void NameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    // The size stays a power of two, which mask() needs.
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
        if (slot.object) place(slot);
}

void NameIndex::remove(const Object& object) {
    if (slots_.empty()) return;
    std::size_t i = object.indexed_hash_ & mask();
    while (slots_[i].object && slots_[i].object != &object) i = (i + 1) & mask();
    if (!slots_[i].object) return;
    // Backward shift: later slots of the run move up unless they already sit between their
    // home slot and the hole, so that no look-up meets a free slot before its entry.
    for (std::size_t j = (i + 1) & mask(); slots_[j].object; j = (j + 1) & mask()) {
        std::size_t home = slots_[j].hash & mask();
        // The second form is for a hole before the wrap: with i = 62, j = 1, home 63 stays, home
        // 62 moves.
        bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = Slot{};
    --count_;
}

Object* NameIndex::find(std::string_view full_name) const {
    if (slots_.empty()) return nullptr;
    const auto hash = static_cast<std::uint32_t>(hashOf(full_name));
    Object* found = nullptr;
    // Walks the run to its end, since a later slot may hold a namesake attached more recently.
    for (std::size_t i = hash & mask(); slots_[i].object; i = (i + 1) & mask()) {
        const Slot& slot = slots_[i];
        if (slot.hash != hash || slot.length != full_name.size() ||
            std::memcmp(slot.name, full_name.data(), full_name.size()) != 0)
            continue;
        if (!found || slot.object->index_order_ > found->index_order_) found = slot.object;
    }
    return found;
}

}  // namespace platform
