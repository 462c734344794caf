#pragma once
// The queue of message boxes: records queued by priority, one box shown at a time, each in
// a container of its own that the queue fades in and out. The game builds what a box shows:
// when a record becomes the active one, the queue makes its container and calls the
// builder with the container, the record's type and the record itself.
//
// Decisions:
// - The active box is the record of the highest priority, the earliest queued among equal
//   ones. A box is active from the moment it is queued; its container is made, and the
//   builder called, at the next update() (a defined point of the frame, never inside the
//   game call that queued it).
// - A record queued above the active box interrupts it: the interrupted box's container
//   fades out and goes, its record stays queued, and when it becomes the active box again
//   it gets a new container and is built again from its record.
// - A cancel takes the active record out of the queue at once; its container fades out
//   (taking no pointer) and is destroyed when the fade ends; the next box is built at the
//   next update().
// - Each container is "vantrel_messagebox<N>", N counting every container made from 1,
//   the size of its parent (the record's parent, or the interface root when it has none or
//   it is gone), anchored to all sides, at z-order kContainerZOrder. Its alpha runs from 0
//   to 255 over kFadeSeconds when it is shown and back to 0 when it goes.
// - An error of the builder passes to the caller of update() (the platform's error
//   boundary logs it); the box stays active as far as it was built.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {

class Object;
class ObjectTree;

class MessageBoxQueue {
public:
    // Builds the active box in its container.
    using Builder =
        std::function<void(Object& container, const std::string& type, const std::any& params)>;

    static constexpr int kContainerZOrder = 2000;
    static constexpr double kFadeSeconds = 0.25;
    static constexpr std::string_view kContainerPrefix = "vantrel_messagebox";

    struct Record {
        std::uint64_t serial = 0;  // order of queueing
        std::string type;
        double priority = 0;
        std::any params;  // handed back to the builder as it was queued
        ObjectRef parent;
    };

    explicit MessageBoxQueue(ObjectTree& tree);
    MessageBoxQueue(const MessageBoxQueue&) = delete;
    MessageBoxQueue& operator=(const MessageBoxQueue&) = delete;

    void setBuilder(Builder builder) { builder_ = std::move(builder); }

    void queue(std::string type, double priority, std::any params, ObjectRef parent = {});
    bool isActive() const { return active() != nullptr; }
    // The active box's type; "" when none is active.
    std::string activeType() const;
    // The active record; null when none.
    const Record* active() const;
    // The container of the active box once it is built; empty before that.
    ObjectRef activeContainer() const { return shown_; }
    // Takes the active box away (see the top); nothing when none is active.
    void cancelActive();
    // "priority" (of the active box) and "topPriority" (of the queue); nil when there is
    // none or the name is another.
    Value parameter(std::string_view name) const;
    // Queued boxes of the type, the active one included; "" counts every box.
    int count(std::string_view type) const;
    // Every queued record, in queueing order.
    const std::vector<Record>& records() const { return records_; }

    // Builds the active box when it has no container yet and ends finished fade-outs.
    void update();

private:
    void dismissShown();
    void buildActive();

    ObjectTree& tree_;
    Builder builder_;
    std::vector<Record> records_;
    std::uint64_t next_serial_ = 0;
    int next_instance_ = 0;
    std::uint64_t shown_serial_ = 0;  // the record whose container stands, 0 for none
    ObjectRef shown_;
    std::vector<ObjectRef> leaving_;  // containers fading out
};

}  // namespace platform
