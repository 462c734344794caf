/*
 * Shows one queued box at a time, the one active() picks. queue() and cancelActive() change the
 * records, and update() then brings the screen in line by comparing the active record's serial
 * with shown_serial_, so a queued box appears only at the next update(). A box interrupted by a
 * higher priority keeps its record and is built anew when its turn returns. Dismissed containers
 * wait in leaving_ until their fade ends.
 */
#include "platform/message_box_queue.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/tweens.h"

namespace platform {

MessageBoxQueue::MessageBoxQueue(ObjectTree& tree) : tree_(tree) {}

void MessageBoxQueue::queue(std::string type, double priority, std::any params, ObjectRef parent) {
    records_.push_back(
        {++next_serial_, std::move(type), priority, std::move(params), std::move(parent)});
}

const MessageBoxQueue::Record* MessageBoxQueue::active() const {
    const Record* best = nullptr;
    // The strict comparison leaves a tie to the box queued first: of priorities 1, 5, 5 the second
    // record wins. The pointer returned is good only until records_ changes.
    for (const Record& record : records_)
        if (!best || record.priority > best->priority) best = &record;
    return best;
}

std::string MessageBoxQueue::activeType() const {
    const Record* record = active();
    return record ? record->type : std::string();
}

void MessageBoxQueue::cancelActive() {
    const Record* record = active();
    if (!record) return;
    // Copied out because the erase below invalidates the record pointer.
    const std::uint64_t serial = record->serial;
    std::erase_if(records_, [serial](const Record& r) { return r.serial == serial; });
    if (shown_serial_ == serial) dismissShown();
}

Value MessageBoxQueue::parameter(std::string_view name) const {
    if (name == "priority") {
        const Record* record = active();
        return record ? Value(record->priority) : Value();
    }
    if (name == "topPriority") {
        if (records_.empty()) return {};
        double top = records_.front().priority;
        for (const Record& record : records_) top = std::max(top, record.priority);
        return top;
    }
    return {};
}

int MessageBoxQueue::count(std::string_view type) const {
    return static_cast<int>(std::ranges::count_if(
        records_, [type](const Record& r) { return type.empty() || r.type == type; }));
}

void MessageBoxQueue::update() {
    // A container already destroyed elsewhere is just dropped from the list; one still tweening
    // stays for a later update().
    std::erase_if(leaving_, [](const ObjectRef& container) {
        if (!container) return true;
        if (isTweening(*container)) return false;
        container->destroy();
        return true;
    });
    const Record* record = active();
    const std::uint64_t serial = record ? record->serial : 0;
    // Nothing to do when no box is wanted or shown, or when the right one still stands. The same
    // serial with an empty shown_ means the container was destroyed from outside, so the box is
    // built again.
    if (serial == shown_serial_ && (serial == 0 || shown_)) return;
    if (shown_serial_ != 0) dismissShown();  // interrupted, or its container went
    if (record) buildActive();
}

void MessageBoxQueue::dismissShown() {
    // Cleared before the early return, so that a lost container also leaves the state at "nothing
    // shown".
    shown_serial_ = 0;
    if (!shown_) return;
    shown_->set("hit_test", "disabled_recursive");
    fadeTo(*shown_, 0, 1 / kFadeSeconds);
    leaving_.push_back(shown_);
    shown_ = {};
}

void MessageBoxQueue::buildActive() {
    const Record& record = *active();
    Object* parent = record.parent.get();
    if (!parent) parent = &tree_.root();
    // A new number for each build keeps the name apart from that of an earlier container still
    // fading out.
    const std::string name = std::string(kContainerPrefix) + std::to_string(++next_instance_);
    Object& container = tree_.create("ImageBox", *parent,
                                     Table{{"name", name},
                                           {"x", 0},
                                           {"y", 0},
                                           {"w", parent->w()},
                                           {"h", parent->h()},
                                           {"anchors", "left,top,right,bottom"},
                                           {"z_order", kContainerZOrder},
                                           {"alpha", 0},
                                           {"hit_test", "children_only"}});
    // Both are set before the builder runs, so a cancelActive() inside it finds this box as the
    // shown one and dismisses it.
    shown_ = container.ref();
    shown_serial_ = record.serial;
    fadeTo(container, 255, 1 / kFadeSeconds);
    // The builder may queue or cancel boxes: it works on copies of what it is handed.
    const std::string type = record.type;
    const std::any params = record.params;
    if (builder_) builder_(container, type, params);
}

}  // namespace platform
