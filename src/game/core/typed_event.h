#pragma once
// Records with typed fields of their own (a swipe's press point, a rotator's speed): a
// struct derived from EventRecord whose `f` and kill condition call its own `pass` and
// `kill`. recordOf() finds the typed record again behind an EventPtr, such as a running
// event found by name; it gives null for a record of another kind.

#include <memory>

#include "game/core/event_manager.h"

namespace event {

template <class Record>
struct OwnPass {
    std::weak_ptr<Record> self;  // weak: the record holds this function
    void operator()(Params& p) const {
        if (std::shared_ptr<Record> record = self.lock()) record->pass(p);
    }
};

template <class Record>
struct OwnKill {
    std::weak_ptr<Record> self;
    bool operator()(Params& p) const {
        std::shared_ptr<Record> record = self.lock();
        return !record || record->kill(p);
    }
};

// A fresh record whose f and kill condition are its own pass and kill.
template <class Record>
std::shared_ptr<Record> makeOwnRecord() {
    auto record = std::make_shared<Record>();
    record->f = OwnPass<Record>{record};
    record->kill_condition = OwnKill<Record>{record};
    return record;
}

template <class Record>
std::shared_ptr<Record> recordOf(const EventPtr& record) {
    if (!record) return nullptr;
    const auto* pass = record->f.template target<OwnPass<Record>>();
    return pass ? pass->self.lock() : nullptr;
}

}  // namespace event
