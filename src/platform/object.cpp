/*
 * Holds a node of the object tree: its place among parent and children, its properties, tweens,
 * transform, hit test and event handlers. A parent owns its children through shared pointers while
 * a child points back with a plain one, so code that detaches an object or runs a handler first
 * takes a reference of its own. Attaching and detaching keep the tree's name index in step for the
 * whole subtree. Reads and writes by name ask the subclass hooks first, then the typed fields,
 * then the free property table. Destroying detaches the object and then retires its subtree, which
 * gives back what the tree counts or lists for it.
 */
#include "platform/object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/error.h"
#include "platform/object_tree.h"
#include "platform/property_checks.h"
#include "platform/tweens.h"

namespace platform {

namespace {

using namespace std::string_view_literals;

// treeNamespace() returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoNamespace;

enum class Prop {
    X,
    Y,
    W,
    H,
    PivotX,
    PivotY,
    ScaleX,
    ScaleY,
    Angle,
    Alpha,
    Visible,
    Enabled,
    ZOrder,
    HitTestMode,
    Tag,
    None
};

struct PropName {
    std::string_view name;
    Prop prop;
};

// propertyNames() lists these names first and in this order; a name missing here is stored in the
// free property table instead of a field.
constexpr std::array<PropName, 15> kTypedProps{{{"x", Prop::X},
                                                {"y", Prop::Y},
                                                {"w", Prop::W},
                                                {"h", Prop::H},
                                                {"pivot_x", Prop::PivotX},
                                                {"pivot_y", Prop::PivotY},
                                                {"scale_x", Prop::ScaleX},
                                                {"scale_y", Prop::ScaleY},
                                                {"angle", Prop::Angle},
                                                {"alpha", Prop::Alpha},
                                                {"visible", Prop::Visible},
                                                {"enabled", Prop::Enabled},
                                                {"z_order", Prop::ZOrder},
                                                {"hit_test", Prop::HitTestMode},
                                                {"tag", Prop::Tag}}};

// The order must match the values of HitTest: requireHitTest() casts a place in this list to the
// enum, and get() uses the enum as the place.
constexpr std::array<std::string_view, 4> kHitTestNames{"enabled", "disabled", "children_only",
                                                        "disabled_recursive"};

// propOf() turns away longer names unread, so a longer name added to the table needs this raised
// too.
constexpr std::size_t kLongestTypedProp = 8;  // "hit_test"

// Every object creation asks this for each of its properties: names that cannot be typed
// (by length or first letter) are passed over without a comparison of the whole text.
Prop propOf(std::string_view name) {
    if (name.empty() || name.size() > kLongestTypedProp) return Prop::None;
    for (const PropName& p : kTypedProps)
        if (p.name.size() == name.size() && p.name[0] == name[0] && p.name == name) return p.prop;
    return Prop::None;
}

// Layouts write flags as booleans or as 0/1.
bool requireFlag(std::string_view name, const Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumber()) return value.asNumber() != 0;
    throw ScriptError("property " + quoted(name) + " takes a boolean, not a " + value.typeName());
}

HitTest requireHitTest(const Value& value) {
    for (std::size_t i = 0; i < kHitTestNames.size(); ++i)
        if (value.isText() && value.asText() == kHitTestNames[i]) return static_cast<HitTest>(i);
    throw ScriptError(
        "property 'hit_test' takes \"enabled\", \"disabled\", \"children_only\" or "
        "\"disabled_recursive\", not " +
        quoted(value.toString()));
}

std::string composeName(const std::string& ns, const std::string& name) {
    // An object "ok" in the namespace "menu" is "menu.ok"; without a namespace it is plain "ok".
    return ns.empty() ? name : ns + "." + name;
}

}  // namespace

Object::Object(ObjectTree& tree, std::string kind)
    : tree_(tree), kind_(std::move(kind)), serial_(tree.nextSerial()) {
    // Balanced by the -1 in retire(), which runs its body once per object.
    tree_.countObject(1);
}

Object::~Object() {
    // Does nothing after destroy(); it is for an object that is freed without having been
    // destroyed.
    retire();
    // Children kept alive by a running handler must not see a freed parent.
    for (const std::shared_ptr<Object>& child : children_) child->parent_ = nullptr;
}

// --- Identity ---

std::string Object::fullName() const {
    return composeName(treeNamespace(), name_);
}

const std::string& Object::treeNamespace() const {
    // The nearest namespace root wins, this object included, and its namespace replaces those
    // further up instead of being joined to them. A root with an empty namespace therefore cuts
    // off what its ancestors would give.
    for (const Object* o = this; o; o = o->parent_)
        if (o->namespace_root_) return o->namespace_;
    return kNoNamespace;
}

void Object::setNamespace(std::string ns) {
    bool indexed = indexed_;
    // The full names of the subtree depend on the namespace, so its entries leave the index before
    // the change and return under the new names. Keeping their order means that find() prefers the
    // same one among namesakes as before.
    if (indexed) indexSubtree(false);
    namespace_ = std::move(ns);
    namespace_root_ = true;
    if (indexed) indexSubtree(true, true);
}

// --- Tree ---

std::vector<Object*> Object::childrenInDrawOrder() const {
    return drawOrder();  // a copy: callers may change the tree while they walk it
}

const std::vector<Object*>& Object::drawOrder() const {
    // The sorted list is cached as plain pointers, so whatever changes children_ or a child's
    // z-order must call drawOrderChanged(); otherwise the list could point to a freed child. The
    // returned reference shows new contents after the next rebuild.
    if (!draw_order_stale_) return draw_order_;
    draw_order_.clear();
    draw_order_.reserve(children_.size());
    for (const std::shared_ptr<Object>& child : children_) draw_order_.push_back(child.get());
    // A stable sort keeps siblings of equal z-order in child order, so the last child is drawn
    // last among them, which is what moveToLastChild() relies on.
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Object* a, const Object* b) { return a->z_order_ < b->z_order_; });
    draw_order_stale_ = false;
    return draw_order_;
}

Object* Object::child(std::string_view name) const {
    // Compares the bare name without a namespace, among direct children; of namesakes the first in
    // child order is returned.
    for (const std::shared_ptr<Object>& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool Object::isAncestorOf(const Object& other) const {
    for (const Object* p = other.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Object::reparent(Object& new_parent) {
    // The checks come before any change, so a refused move leaves both parents as they were. The
    // position is not converted: x and y now count in the new parent's space.
    if (destroyed_ || new_parent.destroyed_)
        throw ScriptError("cannot move " + quoted(name_) + ": an object is destroyed");
    if (tree_.isStructural(*this))
        throw ScriptError(quoted(fullName()) + " belongs to the tree and cannot be moved");
    // A move under itself or a descendant would close a ring of parents, and the walks up the tree
    // would not end.
    if (&new_parent == this || isAncestorOf(new_parent))
        throw ScriptError("cannot move " + quoted(fullName()) + " under itself");
    // The old parent may hold the last reference, and detaching drops it.
    std::shared_ptr<Object> keep = shared_from_this();
    if (parent_) detachFromParent();
    attachTo(&new_parent);
}

void Object::moveToLastChild() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::shared_ptr<Object>& c) { return c.get() == this; });
    // Moves this one to the end and closes the gap: of A, B, C, moving B gives A, C, B.
    std::rotate(it, it + 1, siblings.end());
    parent_->drawOrderChanged();
    // find() prefers the highest index order, so the moved subtree must count as attached last,
    // just as after a real detach and attach.
    renewIndexOrder();
}

// Gives the result of calling moveToLastChild() on the objects in turn, but passes over each
// parent's children once instead of once per object. Null entries and objects without a parent are
// skipped, and the objects may have different parents.
void Object::moveToLastChildren(const std::vector<Object*>& objects) {
    // Each object's place in the list: where it ends, behind the siblings that stay. One
    // given twice ends where its last move puts it.
    std::vector<std::pair<const Object*, std::size_t>> rank;
    std::vector<Object*> parents;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i] || !objects[i]->parent_) continue;
        rank.emplace_back(objects[i], i);
        parents.push_back(objects[i]->parent_);
    }
    if (rank.empty()) return;
    // Sorted by object and then by place, so the entry just before the upper bound is the object's
    // last mention. For a, b, a the places are 2 for a and 1 for b, and the list ends with b, a.
    std::sort(rank.begin(), rank.end());
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    auto lastRank = [&rank](const Object* child) -> std::optional<std::size_t> {
        auto after = std::upper_bound(rank.begin(), rank.end(), child,
                                      [](const Object* c, const auto& r) { return c < r.first; });
        if (after == rank.begin() || std::prev(after)->first != child) return std::nullopt;
        return std::prev(after)->second;
    };
    std::vector<std::pair<std::size_t, std::shared_ptr<Object>>> moved;
    for (Object* parent : parents) {
        auto& children = parent->children_;
        std::size_t kept = 0;
        moved.clear();
        // Closes up the children that stay, in their old order, while the moved ones are taken
        // out. With p, q, r and q moving, r goes to place 1, the list is cut to two, and q is
        // added behind. The test against i avoids moving a pointer onto itself.
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (auto at = lastRank(children[i].get()))
                moved.emplace_back(*at, std::move(children[i]));
            else if (kept++ != i)
                children[kept - 1] = std::move(children[i]);
        }
        std::sort(moved.begin(), moved.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        children.resize(kept);
        for (auto& [at, child] : moved) children.push_back(std::move(child));
        parent->drawOrderChanged();
    }
    // The index as the moves in turn leave it.
    for (Object* object : objects)
        if (object && object->parent_) object->renewIndexOrder();
}

void Object::renewIndexOrder() {
    // The parent gets its number before its children. An object outside the index is skipped,
    // though the walk still goes on below it.
    if (indexed_) index_order_ = tree_.nextIndexOrder();
    for (const std::shared_ptr<Object>& child : children_) child->renewIndexOrder();
}

void Object::destroy() {
    if (destroyed_) return;
    // A structural object refuses before anything is touched; a second destroy() has already
    // returned quietly above.
    if (tree_.isStructural(*this))
        throw ScriptError(quoted(fullName()) + " belongs to the tree and cannot be destroyed");
    // Detaching may drop the last reference, and retire() still needs the object. The lock gives
    // null instead of throwing when no shared pointer owns it.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    if (parent_) detachFromParent();
    retire();
}

void Object::destroyChildren() {
    // Each destroy() takes its child out of children_, which would upset a loop over the list
    // itself.
    std::vector<std::shared_ptr<Object>> children = children_;
    for (const std::shared_ptr<Object>& child : children)
        if (!tree_.isStructural(*child)) child->destroy();
}

// Expects an object without a parent: reparent() detaches first, and nothing here takes it out of
// an old list.
void Object::attachTo(Object* parent) {
    // Room for a group's first few children at once: containers seldom hold just one.
    if (parent->children_.capacity() == 0) parent->children_.reserve(8);
    parent->children_.push_back(shared_from_this());
    parent->drawOrderChanged();
    parent_ = parent;
    // Comes after parent_ is set, since the inherited namespace is read through it. Under a parent
    // outside the index the subtree stays out as well, and enters once an ancestor is attached to
    // an indexed one.
    if (parent->indexed_) indexSubtree(true);
}

void Object::detachFromParent() {
    if (indexed_) indexSubtree(false);
    parent_->drawOrderChanged();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::shared_ptr<Object>& c) { return c.get() == this; });
    // Cleared before the erase, because after it this object may no longer exist to be written to.
    parent_ = nullptr;
    if (it != siblings.end()) siblings.erase(it);  // may free this: callers hold a reference
}

void Object::indexSubtree(bool add, bool keep_order) {
    // The inherited namespace is looked up once and handed down, so the walk need not climb to the
    // root again for each descendant.
    indexSubtreeIn(parent_ ? parent_->treeNamespace() : kNoNamespace, add, keep_order);
}

void Object::indexSubtreeIn(const std::string& inherited, bool add, bool keep_order) {
    // A namespace root below the starting object switches to its own namespace for itself and its
    // descendants.
    const std::string& ns = namespace_root_ ? namespace_ : inherited;
    if (add)
        tree_.indexAdd(*this, composeName(ns, name_), keep_order);
    else if (indexed_)
        tree_.indexRemove(*this);
    for (const std::shared_ptr<Object>& child : children_)
        child->indexSubtreeIn(ns, add, keep_order);
}

// Ends the object's life in the tree without freeing it: a reference held elsewhere stays valid,
// but destroyed_ is set. The flag goes up first, so a repeated call, from destroy() and later the
// destructor, cannot lower the counts twice.
void Object::retire() {
    if (destroyed_) return;
    destroyed_ = true;
    if (indexed_) tree_.indexRemove(*this);
    tree_.countObject(-1);
    if (retained_) --tree_.retained_count_;
    tree_.scene_layers_.erase(this);
    // The tree must drop the object from its tickers here, as it would otherwise go on calling
    // tick() on it.
    if (ticker_slot_ != kNoSlot) tree_.removeTicker(*this);
    if (holder_) {
        holder_ = false;
        --tree_.holders_;
    }
    handlers_.clear();  // a running handler works on its own copy
    // Children are retired in place and stay in children_, so a handler that still holds this
    // object can walk them.
    for (const std::shared_ptr<Object>& child : children_) child->retire();
}

// --- Properties by name ---

Value Object::get(std::string_view name) const {
    Value own;
    // A subclass answers first and may thus replace even a typed property such as "x".
    if (getOwn(name, own)) return own;
    switch (propOf(name)) {
        case Prop::X:
            return x_;
        case Prop::Y:
            return y_;
        case Prop::W:
            return w_;
        case Prop::H:
            return h_;
        case Prop::PivotX:
            return pivot_x_;
        case Prop::PivotY:
            return pivot_y_;
        case Prop::ScaleX:
            return scale_x_;
        case Prop::ScaleY:
            return scale_y_;
        case Prop::Angle:
            return angle_;
        case Prop::Alpha:
            return alpha_;
        case Prop::Visible:
            return visible_;
        case Prop::Enabled:
            return enabled_;
        case Prop::ZOrder:
            return z_order_;
        case Prop::HitTestMode:
            return kHitTestNames[static_cast<std::size_t>(hit_test_)];
        case Prop::Tag:
            return tag_;
        case Prop::None:
            break;
    }
    // A letter first: "text", "blue" and "clip" are asked of every object drawn.
    if (name.size() == 4 && name[0] == 'n' && name == "name") return name_;
    // Tests the second letter, since "text" shares the first with "type".
    if (name.size() == 4 && name[1] == 'y' && name == "type") return kind_;
    return properties_.get(name);
}

// A value of the wrong kind throws before the field is written, so the old value stays.
void Object::set(std::string_view name, const Value& value) {
    if (setOwn(name, value)) return;
    switch (propOf(name)) {
        case Prop::X:
            x_ = requireNumber(name, value);
            return;
        case Prop::Y:
            y_ = requireNumber(name, value);
            return;
        case Prop::W:
            // Goes through setSize() so that anchored children follow and "SizeChanged" is raised;
            // writing w_ alone would do neither.
            setSize(requireNumber(name, value), h_);
            return;
        case Prop::H:
            setSize(w_, requireNumber(name, value));
            return;
        case Prop::PivotX:
            pivot_x_ = requireNumber(name, value);
            return;
        case Prop::PivotY:
            pivot_y_ = requireNumber(name, value);
            return;
        case Prop::ScaleX:
            scale_x_ = requireNumber(name, value);
            return;
        case Prop::ScaleY:
            scale_y_ = requireNumber(name, value);
            return;
        case Prop::Angle:
            angle_ = requireNumber(name, value);
            return;
        case Prop::Alpha:
            // Out of range is cut, not refused: 300 becomes 255 and -5 becomes 0.
            alpha_ = std::clamp(requireNumber(name, value), 0.0, 255.0);
            return;
        case Prop::Visible:
            visible_ = requireFlag(name, value);
            return;
        case Prop::Enabled:
            enabled_ = requireFlag(name, value);
            return;
        case Prop::ZOrder: {
            // Rounds to the nearest whole number, halves away from zero: 1.5 gives 2 and -1.5
            // gives -2.
            int z = static_cast<int>(std::lround(requireNumber(name, value)));
            // The order belongs to the parent's cache; writing the same value again leaves that
            // cache alone.
            if (z != z_order_ && parent_) parent_->drawOrderChanged();
            z_order_ = z;
            return;
        }
        case Prop::HitTestMode:
            hit_test_ = requireHitTest(value);
            return;
        case Prop::Tag:
            tag_ = value.isNil() ? std::string() : value.toString();
            return;
        case Prop::None:
            break;
    }
    // The index files an object under its name, so a change here would leave it to be found by the
    // old one.
    if (name == "name" || name == "type")
        throw ScriptError("property " + quoted(name) + " of " + quoted(fullName()) +
                          " cannot be set");
    // The comparison has to come before the store, which overwrites the old text, and is made just
    // when someone listens. The event is raised after the store, so a handler that reads the
    // property gets the new text.
    const bool text_changed = (name == "text" || name == "text_key") && hasHandler("TextChanged") &&
                              !(properties_.get(name) == value);
    properties_.set(name, value);
    if (text_changed) raise("TextChanged", {value});
}

void Object::setAll(const Table& properties) {
    properties.forEach([this](const Value& key, const Value& value) {
        if (!key.isText()) return;
        std::string_view name = key.asText();
        // A layout table carries these beside the properties: set() would throw on the first two,
        // and "children" would be stored as a free property.
        if (name == "name"sv || name == "type"sv || name == "children"sv) return;
        set(name, value);
    });
}

bool Object::has(std::string_view name) const {
    Value own;
    if (getOwn(name, own)) return true;
    // A typed property counts as present even if it was never set.
    return propOf(name) != Prop::None || name == "name" || name == "type" || properties_.has(name);
}

std::vector<std::string> Object::propertyNames() const {
    std::vector<std::string> names;
    for (const PropName& p : kTypedProps) names.emplace_back(p.name);
    for (const auto& [key, value] : properties_.entries())
        if (key.isText()) names.emplace_back(key.asText());
    return names;
}

double Object::number(std::string_view name, double fallback) const {
    return get(name).asNumber(fallback);
}

std::string Object::text(std::string_view name) const {
    Value v = get(name);
    // A missing property reads as an empty text, not as the text form of nil.
    return v.isNil() ? std::string() : v.toString();
}

void Object::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void Object::setSize(double w, double h) {
    double dw = w - w_, dh = h - h_;
    w_ = w;
    h_ = h;
    // An unchanged size ends here, which spares the children the pass and raises no event.
    if (dw == 0 && dh == 0) return;
    followAnchors(dw, dh);
    // Raised after the children have followed, so the handler sees them in their new places; a
    // child's own "SizeChanged" therefore comes before its parent's.
    if (hasHandler("SizeChanged")) raise("SizeChanged");
}

void Object::followAnchors(double dw, double dh) {
    if (children_.empty()) return;
    // A copy: a child's "SizeChanged" handler may change this object's children.
    const std::vector<std::shared_ptr<Object>> children = children_;
    for (const std::shared_ptr<Object>& child : children) {
        // The handler of an earlier sibling may have destroyed this child, which the copy still
        // holds.
        if (child->destroyed()) continue;
        Value anchors = child->properties_.get(std::string_view("anchors"));
        if (!anchors.isText() || anchors.asText().empty()) continue;
        const std::string_view a = anchors.asText();
        auto has = [&a](std::string_view side) { return a.find(side) != std::string::npos; };
        double x = child->x_, y = child->y_, w = child->w_, h = child->h_;
        // Anchored to both sides the child stretches, to the right alone it moves, otherwise it
        // keeps its place. When the parent grows from 100 to 150, a child at x 10 with width 80
        // becomes 130 wide if anchored to both, or goes to x 60 if to the right alone.
        if (has("right") && has("left"))
            w += dw;
        else if (has("right"))
            x += dw;
        if (has("bottom") && has("top"))
            h += dh;
        else if (has("bottom"))
            y += dh;
        // The position is written first, so a handler raised by setSize() sees the final place
        // along with the size.
        child->x_ = x;
        child->y_ = y;
        child->setSize(w, h);
    }
}

void Object::setScale(double sx, double sy) {
    scale_x_ = sx;
    scale_y_ = sy;
}

void Object::setAngle(double degrees) {
    angle_ = degrees;
}

void Object::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 255.0);
}

// The subclass hook of get() and has(): true means that the value was filled in and the search
// ends. The base answers nothing, as does setOwn() for writes.
bool Object::getOwn(std::string_view, Value&) const {
    return false;
}
bool Object::setOwn(std::string_view, const Value&) {
    return false;
}

void Object::onCreated(const Table&) {}

// --- Time ---

bool Object::heldByPause(bool program_paused) const {
    // Starts at the parent: an object that holds what is inside it does not hold itself.
    for (const Object* p = parent_; p; p = p->parent_)
        if (p->holdsInside(program_paused)) return true;
    return false;
}

TweenSet& Object::tweenSet() {
    // Made at first use, as many objects may never need one. Each call also makes sure that the
    // object ticks, since advancing the tweens depends on tick().
    if (!tweens_) tweens_ = std::make_unique<TweenSet>();
    startTicking();
    return *tweens_;
}

void Object::tick(const Tick& tick) {
    if (!tweens_ || !tweens_->running()) return;
    // The walk up the ancestors is skipped while the tree has no holder at all.
    if (tick.holders_present && heldByPause(tick.program_paused)) return;
    tweens_->advance(*this, tick.dt, tree_.advanceCount());
}

bool Object::holdsInside(bool) const {
    return false;
}

void Object::startTicking() {
    // The slot test keeps an object from being listed twice, and a destroyed one is refused
    // because retire() has already run and would not take it out again.
    if (ticker_slot_ == kNoSlot && !destroyed_) tree_.addTicker(*this);
}

void Object::markHolder() {
    // An object counts once however often it is marked, matching the single decrement in retire().
    if (holder_ || destroyed_) return;
    holder_ = true;
    ++tree_.holders_;
}

// --- Derived values ---

double Object::derivedAlpha() const {
    double a = 1;
    // Multiplies the shares of the object and its ancestors: 128 inside a parent of 128 gives
    // about 64, and a single 0 hides everything below it.
    for (const Object* o = this; o; o = o->parent_) a *= o->alpha_ / 255;
    return a * 255;
}

bool Object::derivedVisible() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return true;
}

Affine Object::localToParent() const {
    // Most objects are not turned: cos 0 and sin 0 without the library's work.
    double c = 1, s = 0;
    if (angle_ != 0) {
        double rad = angle_ * std::numbers::pi / 180;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    Affine to_pivot{1, 0, 0, 1, -pivot_x_, -pivot_y_};
    Affine scale{scale_x_, 0, 0, scale_y_, 0, 0};
    // Counter-clockwise on a screen whose y grows downwards: (1, 0) turns towards (0, -1).
    Affine rotate{c, -s, s, c, 0, 0};
    Affine place{1, 0, 0, 1, x_ + pivot_x_, y_ + pivot_y_};
    // Applied from right to left: the pivot goes to the origin, the object is scaled and turned
    // about it, then put in place. With x 100, pivot 20 and scale 2, local 20 lands on 120 and
    // local 0 on 80, so the pivot does not shift under scaling.
    return place * rotate * scale * to_pivot;
}

Affine Object::localToTop() const {
    Affine m;
    // Stops at the object without a parent, whose own transform is left out: top coordinates are
    // that object's local ones. Each outer step is multiplied on the left so that it applies after
    // the inner ones.
    for (const Object* o = this; o->parent_; o = o->parent_) m = o->localToParent() * m;
    return m;
}

Point Object::transformPoint(Point local, const Object& to) const {
    // The two objects meet in top coordinates, so the result makes sense when both hang under the
    // same top object.
    return to.fromTop(toTop(local));
}

Rect Object::transformRect(Rect local, const Object& to) const {
    // A turned rectangle is not upright in the target, so its four corners give the smallest
    // upright box around it: 10 by 20 turned by 90 degrees becomes 20 by 10.
    const Point corners[4] = {{local.x, local.y},
                              {local.x + local.w, local.y},
                              {local.x, local.y + local.h},
                              {local.x + local.w, local.y + local.h}};
    Point lo = transformPoint(corners[0], to), hi = lo;
    for (const Point& corner : corners) {
        const Point p = transformPoint(corner, to);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Object::containsLocal(Point local) const {
    return Rect{0, 0, w_, h_}.contains(local);
}

Object* Object::hitTestAt(Point top) {
    // The search may start in the middle of the tree, so what ancestors forbid must be checked
    // here; hitTestIn() looks downwards and would not see it.
    if (!derivedVisible() || derivedAlpha() <= 0) return nullptr;
    for (const Object* p = parent_; p; p = p->parent_)
        if (p->hit_test_ == HitTest::DisabledRecursive) return nullptr;
    if (!mayTakePointer()) return nullptr;
    Affine to_top = localToTop();
    // Something on the way up is scaled to nothing, so the point has no local counterpart.
    if (!to_top.invertible()) return nullptr;
    return hitTestIn(to_top.inverse().apply(top));
}

bool Object::mayTakePointer() const {
    if (!visible_ || alpha_ <= 0) return false;
    switch (hit_test_) {
        case HitTest::Enabled:
            return true;
        case HitTest::DisabledRecursive:
            return false;
        case HitTest::Disabled:
        case HitTest::ChildrenOnly:
            break;
    }
    // In these two modes the object itself takes no pointer but its children may, so without
    // children the branch can be skipped.
    return !children_.empty();
}

// From the top of the drawing order down, without a copy: nothing changes the tree here.
Object* Object::hitTestIn(Point local) {
    const std::vector<Object*>& order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object* child = *it;
        if (!child->mayTakePointer()) continue;
        Affine to_parent = child->localToParent();
        if (!to_parent.invertible()) continue;  // scaled to nothing: covers no point
        Point in_child = to_parent.inverse().apply(local);
        // Children come before the object itself, as they are drawn over it. They are asked even
        // when the point is outside this object's rectangle, so a child that sticks out can still
        // be hit.
        if (Object* hit = child->hitTestIn(in_child)) return hit;
    }
    if (hit_test_ == HitTest::Enabled && containsLocal(local)) return this;
    return nullptr;
}

// --- Events ---

void Object::bind(const std::string& event, EventHandler handler, Args extra) {
    // Binding an empty handler means unbinding, so raise() does not meet an empty one to call.
    if (!handler) {
        unbind(event);
        return;
    }
    for (Binding& bound : handlers_) {
        if (bound.event != event) continue;
        // An event has one handler: binding again replaces it together with its extra arguments.
        bound.handler = std::move(handler);
        bound.extra = std::move(extra);
        return;
    }
    handlers_.push_back(Binding{event, std::move(handler), std::move(extra)});
}

void Object::unbind(const std::string& event) {
    std::erase_if(handlers_, [&event](const Binding& bound) { return bound.event == event; });
}

// The pointer is good until handlers_ changes, so raise() takes what it needs from it before it
// calls out.
const Object::Binding* Object::handlerFor(std::string_view event) const {
    for (const Binding& bound : handlers_)
        if (bound.event == event) return &bound;
    return nullptr;
}

bool Object::hasHandler(const std::string& event) const {
    return handlerFor(event) != nullptr;
}

// Returns whether a handler ran; a destroyed object raises nothing.
bool Object::raise(const std::string& event, const Args& args) {
    if (destroyed_) return false;
    const Binding* bound = handlerFor(event);
    if (!bound) return false;
    // The handler may rebind, unbind or destroy: run a copy on an object kept alive.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    EventHandler handler = bound->handler;
    if (bound->extra.empty()) {
        handler(*this, args);
    } else {
        Args all = args;
        // The bound extras follow the event's own arguments: an event with "a" and a handler bound
        // with 7 gives "a", 7. Without extras the caller's list is passed on uncopied.
        all.insert(all.end(), bound->extra.begin(), bound->extra.end());
        handler(*this, all);
    }
    return true;
}

void Object::click() {
    // Clicks the middle of the object, converted because clickAt() takes top coordinates. No hit
    // test is made, so it also reaches an object that is hidden or covered.
    clickAt(toTop({w_ / 2, h_ / 2}));
}

void Object::clickAt(Point top) {
    if (destroyed_) return;
    // A click handler may destroy the object, which must last until onClick() returns.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    onClick(top);
}

bool Object::handlesClick() const {
    return hasHandler("Click");
}

void Object::onClick(Point) {
    // The base behaviour drops the point; the handler gets the object and its bound extras.
    raise("Click");
}

}  // namespace platform
