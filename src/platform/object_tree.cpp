/*
 * Builds the fixed objects at the top, makes objects and indexes them by full name, hands out
 * frame time and carries retained objects across a scene reset. A reset is a pair of calls:
 * beginSceneReset() destroys the scene's objects but spares retained ones, create() claims those
 * back by full name, and finishSceneReset() destroys what nobody claimed. clearScene() instead
 * empties the scene root, retained objects included. advance() walks a ticker list whose slots are
 * blanked rather than erased, so objects may join or leave while it runs.
 */
#include "platform/object_tree.h"

#include <algorithm>
#include <charconv>

#include "platform/error.h"

namespace platform {

namespace {

Table named(const char* name) {
    Table t;
    t.set(Value("name"), name);
    return t;
}

std::string composeName(const std::string& ns, const std::string& name) {
    return ns.empty() ? name : ns + "." + name;
}

}  // namespace

ObjectTree::ObjectTree() {
    top_ = std::make_shared<Object>(*this, "Container");
    top_->name_ = "top";
    // The top has no parent to be attached to, so it is put in the index by hand.
    indexAdd(*top_, "top");
    root_ = &create("Container", *top_, named("root"));
    root_->setNamespace("ui");
    viewport_ = &create("Container", *root_, named("viewport"));
    // Below the default z-order of 0, so that interface objects placed directly under the root are
    // drawn over the scene.
    viewport_->set("z_order", -1);
    scene_root_ = &create("Container", *viewport_, named("scene_root"));
    // Created as "ui.scene_root", it becomes plain "scene_root" here: an empty namespace still
    // cuts it off from "ui".
    scene_root_->setNamespace("");
}

ObjectTree::~ObjectTree() {
    // Objects leave the index and the count as they go: free them while both still exist.
    unclaimed_retained_.clear();
    // Waiting objects hang under no parent, so releasing the top would not free them.
    waiting_retained_.clear();
    top_.reset();
}

void ObjectTree::registerKind(const std::string& kind, Factory factory) {
    factories_[kind] = std::move(factory);
}

bool ObjectTree::hasKind(std::string_view kind) const {
    return factories_.count(std::string(kind)) != 0;
}

void ObjectTree::setFocus(Object* object) {
    // Null when the focused object is gone, which then gets no "FocusLost".
    Object* before = focus_.get();
    if (before == object) return;
    focus_ = ObjectRef(object);
    if (before) before->raise("FocusLost");
    if (object) object->raise("FocusGained");
}

Object& ObjectTree::create(std::string_view kind, Object& parent, const Table& properties) {
    if (parent.destroyed()) throw ScriptError("cannot create an object under a destroyed object");
    Value name_value = properties.get("name");
    std::string name = name_value.isNil() ? std::string() : name_value.toString();
    if (name.empty()) name = generatedName();
    last_create_reused_ = false;
    const bool retained = name.ends_with("__retain");
    if (retained) {
        // A retained object comes back as it was: the kind and properties passed in are ignored.
        // The key is the full name, so "lamp__retain" under namespace "chapter1" is looked up as
        // "chapter1.lamp__retain".
        if (std::shared_ptr<Object> kept =
                claimRetained(composeName(parent.treeNamespace(), name))) {
            kept->reparent(parent);
            last_create_reused_ = true;
            return *kept;
        }
    }
    std::string kind_name(kind);
    auto factory = factories_.find(kind_name);
    std::shared_ptr<Object> object = factory != factories_.end()
                                         ? factory->second(*this, kind_name)
                                         : std::make_shared<Object>(*this, kind_name);
    if (!object) throw ScriptError("no object could be made of kind '" + kind_name + "'");
    object->name_ = std::move(name);
    object->retained_ = retained;
    if (retained) ++retained_count_;
    object->setAll(properties);  // a bad property throws before the object joins the tree
    object->attachTo(&parent);
    try {
        object->onCreated(properties);
    } catch (...) {
        object->destroy();  // nothing stays of a creation that failed
        throw;
    }
    return *object;
}

Object* ObjectTree::find(std::string_view full_name) const {
    return index_.find(full_name);
}

ObjectRef ObjectTree::findRef(std::string_view full_name) const {
    return ObjectRef(find(full_name));
}

void ObjectTree::setSceneLayer(Object& object, bool layer) {
    // The map is keyed by address, so a destroyed object is not entered, even when a layer is
    // asked for.
    if (layer && !object.destroyed())
        scene_layers_[&object] = true;
    else
        scene_layers_.erase(&object);
}

bool ObjectTree::isSceneLayer(const Object& object) const {
    return scene_layers_.count(&object) != 0;
}

void ObjectTree::clearScene() {
    // Runs first, while the destructors and their parents still hang in the scene.
    runSceneSwitchDestructors();
    unclaimed_retained_.clear();
    auto waiting = std::move(waiting_retained_);
    waiting_retained_.clear();
    for (auto& entry : waiting) entry.second->destroy();
    scene_root_->destroyChildren();
}

void ObjectTree::beginSceneReset() {
    // A copy, because resetChild() takes objects out of the list being walked.
    std::vector<std::shared_ptr<Object>> children = scene_root_->children();
    for (const std::shared_ptr<Object>& child : children) resetChild(*child);
}

void ObjectTree::finishSceneReset() {
    std::vector<ObjectRef> unclaimed = std::move(unclaimed_retained_);
    unclaimed_retained_.clear();
    for (const ObjectRef& ref : unclaimed)
        if (Object* object = ref.get()) object->destroy();
    auto waiting = std::move(waiting_retained_);
    waiting_retained_.clear();
    // One that code moved back into the tree by hand is in use again.
    for (auto& entry : waiting)
        if (!entry.second->parent()) entry.second->destroy();
}

void ObjectTree::resetChild(Object& child) {
    if (child.isRetained()) {
        // It stays attached with its whole subtree; only a claim by create() takes it off this
        // list before finishSceneReset().
        unclaimed_retained_.push_back(child.ref());
        return;
    }
    if (isSceneLayer(child)) {
        // The layer itself survives and only its content is reset, nested layers likewise.
        std::vector<std::shared_ptr<Object>> content = child.children();
        for (const std::shared_ptr<Object>& c : content) resetChild(*c);
        return;
    }
    // Retained descendants must be detached before the destroy, which would take them along. The
    // count saves walking the subtree when no retained object exists.
    if (retained_count_ != 0) saveRetained(child);
    child.destroy();
}

void ObjectTree::saveRetained(Object& going) {
    // Walked in place: a retained child leaves the list, the others stay where they are.
    const std::vector<std::shared_ptr<Object>>& children = going.children();
    // The index moves on only past children that stay. With a, b__retain, c: a is walked,
    // b__retain leaves from index 1, and c, now at index 1, is seen next.
    for (std::size_t i = 0; i < children.size();) {
        if (!children[i]->isRetained()) {
            saveRetained(*children[i++]);
            continue;
        }
        std::shared_ptr<Object> child = children[i];
        // Read before detaching, since the namespace comes from the objects above.
        std::string full_name = child->fullName();
        child->detachFromParent();
        std::shared_ptr<Object>& slot = waiting_retained_[full_name];
        // Of two retained objects with the same full name, the one met later wins.
        if (slot) slot->destroy();
        slot = std::move(child);
    }
}

std::shared_ptr<Object> ObjectTree::claimRetained(const std::string& full_name) {
    auto waiting = waiting_retained_.find(full_name);
    if (waiting != waiting_retained_.end()) {
        std::shared_ptr<Object> object = std::move(waiting->second);
        waiting_retained_.erase(waiting);
        if (!object->destroyed()) return object;
    }
    Object* in_place = find(full_name);
    if (!in_place) return nullptr;
    // Taken off the list by serial, so that finishSceneReset() leaves it alone. Outside a reset
    // the list holds nothing for it, and a second creation under a retained name returns the
    // existing object.
    std::erase(unclaimed_retained_, ObjectRef(in_place));
    return in_place->shared_from_this();
}

// --- Time ---

void ObjectTree::advance(double dt, bool program_paused) {
    ++advance_count_;
    Tick tick{dt, program_paused, holders_ > 0};
    std::string errors;
    const std::size_t count = tickers_.size();  // those joining now start at the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Object* object = tickers_[i];
        // Skips slots blanked by removeTicker() and detached objects, such as retained ones
        // waiting to be claimed: their time stands still.
        if (!object || !object->parent_) continue;
        try {
            object->tick(tick);
        } catch (const std::exception& e) {
            // One object's failure does not cost the others their frame; the messages are joined
            // and thrown together after the loop.
            if (!errors.empty()) errors += "; ";
            errors += "'" + object->fullName() + "': " + e.what();
        }
    }
    compactTickers();
    if (!errors.empty()) throw ScriptError(errors);
}

void ObjectTree::addTicker(Object& object) {
    object.ticker_slot_ = tickers_.size();
    tickers_.push_back(&object);
}

void ObjectTree::removeTicker(Object& object) {
    // Erasing would shift later objects under a running advance(). The object must hold a slot
    // when this is called.
    tickers_[object.ticker_slot_] = nullptr;
    object.ticker_slot_ = Object::kNoSlot;
    ++dead_tickers_;
}

void ObjectTree::compactTickers() {
    // Compacting seldom keeps a frame's cost flat when many tickers come and go.
    if (dead_tickers_ == 0 || dead_tickers_ * 4 < tickers_.size()) return;
    std::size_t out = 0;
    for (Object* object : tickers_) {
        if (!object) continue;
        // Survivors keep their order, and each must learn its new slot for a later removeTicker().
        object->ticker_slot_ = out;
        tickers_[out++] = object;
    }
    tickers_.resize(out);
    dead_tickers_ = 0;
}

// --- Services the objects reach ---

void ObjectTree::registerAnimatorFunction(const std::string& name, AnimatorFunction function) {
    if (!function) {
        animator_functions_.erase(name);
        return;
    }
    // Shared, so that whoever already holds the old function keeps it valid when the name is
    // registered again or removed.
    animator_functions_[name] = std::make_shared<const AnimatorFunction>(std::move(function));
}

std::shared_ptr<const AnimatorFunction> ObjectTree::animatorFunction(
    const std::string& name) const {
    auto it = animator_functions_.find(name);
    return it == animator_functions_.end() ? nullptr : it->second;
}

void ObjectTree::addSceneSwitchDestructor(Object& destructor) {
    // Dropping dead handles at each addition keeps the list from growing between scene changes.
    std::erase_if(scene_switch_destructors_, [](const ObjectRef& ref) { return !ref.exists(); });
    scene_switch_destructors_.push_back(destructor.ref());
}

void ObjectTree::runSceneSwitchDestructors() {
    // The list is emptied first, so a destructor added while these run waits for the next switch.
    // Two under one parent are fine: the second handle is dead once the parent went.
    std::vector<ObjectRef> destructors = std::move(scene_switch_destructors_);
    scene_switch_destructors_.clear();
    for (const ObjectRef& ref : destructors) {
        Object* destructor = ref.get();
        if (!destructor) continue;
        Object* parent = destructor->parent();
        // The four fixed objects must outlive every scene, so under them only the destructor goes.
        if (parent && !isStructural(*parent))
            parent->destroy();
        else
            destructor->destroy();
    }
}

std::string ObjectTree::generatedName() {
    // Written in one go, the number in base 36 so that the name stays within a string's own
    // room (no heap) for the first 60 million objects: most objects of a scene get one.
    static constexpr std::string_view kPrefix = "__unnamed_";
    // The spare 20 characters are ample: a 64-bit number takes at most 13 digits in base 36. The
    // 36th name ends in "10".
    char buf[kPrefix.size() + 20];
    std::copy(kPrefix.begin(), kPrefix.end(), buf);
    auto end = std::to_chars(buf + kPrefix.size(), buf + sizeof buf, ++generated_names_, 36).ptr;
    return std::string(buf, end);
}

void ObjectTree::indexAdd(Object& object, std::string full_name, bool keep_order) {
    // Order 0 means the object has had no place yet, so it gets one even when asked to keep it.
    if (!keep_order || object.index_order_ == 0) object.index_order_ = nextIndexOrder();
    // Hashed before the move below empties the string.
    object.indexed_hash_ = NameIndex::hashOf(full_name);
    object.indexed_name_ = std::move(full_name);
    index_.add(object);
    object.indexed_ = true;
}

void ObjectTree::indexRemove(Object& object) {
    // The entry is removed while the object still carries the name and hash it was added under.
    index_.remove(object);
    object.indexed_ = false;
    object.indexed_name_.clear();
}

bool ObjectTree::isStructural(const Object& object) const {
    return &object == top_.get() || &object == root_ || &object == viewport_ ||
           &object == scene_root_;
}

}  // namespace platform
