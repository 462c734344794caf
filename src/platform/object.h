#pragma once
// One node of the object tree: an interface object, a scene object or an animator. Objects
// are owned by their parent (the tree owns the top); game code holds ObjectRef handles.
//
// Coordinates: (x, y) places the object's top-left corner in its parent's space; scale and
// rotation act about the pivot (pivot_x, pivot_y), given in the object's own units from its
// top-left corner. A positive angle turns counter-clockwise on screen (y grows downwards);
// angles are in degrees.
//
// Names: a namespace root belongs to its own namespace ("ui.root"); an empty namespace
// adds no prefix ("lamp" under a scene root before its chapter is set). Typed properties
// take numbers (flags also 0/1); a value of another type raises ScriptError, alpha is
// clamped to 0..255, "name" and "type" read but cannot be set.
//
// Time: objects that change with time (animators, objects with tweens, preload containers)
// join the tree's list of tickers and get tick() once per frame, in the order they joined.
// A pausable object above an object holds it still (see pausable_object.h).
//
// Kinds: the type names and behaviours of the kinds are in object_kinds.h.
//
// Changes an object tells of, to a handler bound for them: "SizeChanged" once its size
// changed (after its anchored children followed), "TextChanged" (the new value) when its
// `text` or `text_key` property takes another value.
//
// Hit testing ("hit_test"): "enabled" (the object and its children take the pointer),
// "disabled" and "children_only" (the object itself is passed over, its children are
// not), "disabled_recursive" (the whole subtree is passed over). Invisible objects and
// objects whose on-screen alpha is 0 are passed over with their subtree.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {

class ObjectTree;
class Object;
class TweenSet;

// One frame's time as the tree hands it to its tickers.
struct Tick {
    double dt = 0;
    bool program_paused = false;   // the platform is paused
    bool holders_present = false;  // some pausable object exists: ask heldByPause()
};

// A handler gets the object that raised the event, the event's own arguments and then
// the extra arguments given when it was bound.
using EventHandler = std::function<void(Object& sender, const Args& args)>;

enum class HitTest { Enabled, Disabled, ChildrenOnly, DisabledRecursive };

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(ObjectTree& tree, std::string kind);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // --- Identity ---
    ObjectTree& tree() const { return tree_; }
    // The kind as created ("ImageBox", "ActionMap"); animators report theirs here too.
    const std::string& kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // The namespace of the tree the object hangs in, a dot and its name: "ui.btn_journal".
    std::string fullName() const;
    // The nearest namespace up the tree ("" outside every namespace).
    const std::string& treeNamespace() const;
    // Makes this object the root of a namespace ("ui", "chapter1"); renames the index.
    void setNamespace(std::string ns);
    // Grows with every object the tree makes: a later object has a larger serial.
    std::uint64_t serial() const { return serial_; }
    ObjectRef ref() { return ObjectRef(shared_from_this()); }
    // Names ending in "__retain" survive a reset of their scene.
    bool isRetained() const { return retained_; }

    // --- Tree ---
    Object* parent() const { return parent_; }
    // In child order (creation order unless re-attached).
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    // Children sorted for drawing: by z-order, ties in child order (back to front).
    std::vector<Object*> childrenInDrawOrder() const;
    Object* child(std::string_view name) const;  // direct child by plain name
    bool isAncestorOf(const Object& other) const;
    // Moves the object under another parent, keeping its local coordinates.
    void reparent(Object& new_parent);
    // Moves the object after its siblings (drawn over those of its z-order), as a move
    // under the same parent would, without leaving the index: it and its subtree count as
    // attached now, found before other objects of their full names.
    void moveToLastChild();
    // moveToLastChild on each object in turn, in one pass over each parent's children
    // rather than one a move. Objects without a parent are passed over.
    static void moveToLastChildren(const std::vector<Object*>& objects);
    // Destroys the object with its children; handles to them stop existing at once.
    void destroy();
    void destroyChildren();

    // --- Properties by name ---
    // Common properties have typed fields; any other name is kept as given.
    Value get(std::string_view name) const;
    void set(std::string_view name, const Value& value);
    void setAll(const Table& properties);  // every keyed entry but "name", "type", "children"
    bool has(std::string_view name) const;
    // The properties kept as given, by name: those without a typed field or a kind's own.
    const Table& untypedProperties() const { return properties_; }
    // Kinds with properties of their own add their names.
    virtual std::vector<std::string> propertyNames() const;
    double number(std::string_view name, double fallback = 0) const;
    std::string text(std::string_view name) const;

    double x() const { return x_; }
    double y() const { return y_; }
    double w() const { return w_; }
    double h() const { return h_; }
    void setPosition(double x, double y);
    // Children with "anchors" follow a change of size: "right" keeps the distance to the
    // right edge, "left right" stretches with the width, "bottom" and "top bottom" likewise
    // down; no anchors (or "") keeps the child where it is.
    void setSize(double w, double h);
    void setScale(double sx, double sy);
    void setAngle(double degrees);
    void setAlpha(double alpha);  // clamped to 0..255
    double pivotX() const { return pivot_x_; }
    double pivotY() const { return pivot_y_; }
    double scaleX() const { return scale_x_; }
    double scaleY() const { return scale_y_; }
    double angle() const { return angle_; }
    double alpha() const { return alpha_; }  // 0..255
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    int zOrder() const { return z_order_; }
    HitTest hitTest() const { return hit_test_; }
    const std::string& tag() const { return tag_; }

    // --- Derived values ---
    double derivedAlpha() const;  // own alpha times the parents', 0..255
    bool derivedVisible() const;  // this and every parent visible
    Affine localToParent() const;
    Affine localToTop() const;  // into the space of the tree's top object
    Point toTop(Point local) const { return localToTop().apply(local); }
    Point fromTop(Point top) const { return localToTop().inverse().apply(top); }
    // A point of this object's space in another object's space.
    Point transformPoint(Point local, const Object& to) const;
    // The rectangle in the other object's space that bounds this one's local rectangle
    // (its corners, once scales and turns of either are applied).
    Rect transformRect(Rect local, const Object& to) const;
    // Whether a point of the object's own space lies on it (its 0,0,w,h box by default).
    virtual bool containsLocal(Point local) const;
    // The topmost object of this subtree that takes the pointer at a point of the top space.
    Object* hitTestAt(Point top);

    // --- Time ---
    // Whether a pausable object above this one (its own pause, or the platform's) holds it.
    bool heldByPause(bool program_paused) const;
    // The built-in tweens of the object (tweens.h); null until the first one starts.
    TweenSet* tweens() const { return tweens_.get(); }
    // Makes the tween set on first use and joins the tickers.
    TweenSet& tweenSet();

    // --- Events ---
    // Binding again replaces the handler; `extra` is appended to the event's arguments.
    void bind(const std::string& event, EventHandler handler, Args extra = {});
    void unbind(const std::string& event);
    bool hasHandler(const std::string& event) const;
    // Runs the handler if one is bound; returns whether one was.
    bool raise(const std::string& event, const Args& args = {});
    // A click sent by code: the kind's own click behaviour, then "Click".
    void click();
    // A click at a point of the top space, as the pointer delivers it.
    void clickAt(Point top);
    // Whether a click stops here: kinds with a click behaviour of their own, and plain
    // objects with a "Click" handler. The pointer passes other clicks to the parent.
    virtual bool handlesClick() const;
    // Whether the object was destroyed (it may still be kept alive by a running handler).
    bool destroyed() const { return destroyed_; }

protected:
    // The kind's reaction to a click (a hidden object's find, an action map's hotspot);
    // `top` is the click point in the top space. The default raises "Click".
    virtual void onClick(Point top);
    // Kinds with properties of their own read and write them here first.
    virtual bool getOwn(std::string_view name, Value& out) const;
    virtual bool setOwn(std::string_view name, const Value& value);
    // Runs once a freshly created object joined the tree (not for a retained one handed
    // back), with the properties it was created with.
    virtual void onCreated(const Table& properties);
    // One frame of time; the default advances the tweens. A tick that raises events must
    // not touch the object after a handler may have destroyed it.
    virtual void tick(const Tick& tick);
    // Whether this object holds the objects inside it still (a paused pausable object).
    virtual bool holdsInside(bool program_paused) const;
    // Joins the tree's tickers (once; leaves when destroyed).
    void startTicking();
    // Counts the object among the tree's holders, so that heldByPause() is asked.
    void markHolder();

private:
    friend class ObjectTree;
    friend class NameIndex;
    void attachTo(Object* parent);
    void detachFromParent();
    // `keep_order`: a re-index (a namespace change) keeps the object's place among
    // objects of the same full name; other additions count as attached now.
    void followAnchors(double dw, double dh);
    void indexSubtree(bool add, bool keep_order = false);
    void indexSubtreeIn(const std::string& ns, bool add, bool keep_order);
    void renewIndexOrder();  // of the subtree, as indexSubtree(true) gives it
    // Marks the subtree destroyed: out of the index and the count, handlers dropped.
    void retire();
    // Whether the subtree can hold a hit at all, asked before its transform is worked out:
    // visible, not transparent, and either hit itself or with children that may be.
    bool mayTakePointer() const;
    // The hit below this object at a point of its own space (its own checks passed).
    Object* hitTestIn(Point local);
    // The children sorted for drawing, kept until a child comes, goes or changes z-order.
    const std::vector<Object*>& drawOrder() const;
    void drawOrderChanged() { draw_order_stale_ = true; }

    ObjectTree& tree_;
    std::string kind_;
    std::string name_;
    std::string namespace_;        // set only on namespace roots
    bool namespace_root_ = false;  // "" is a namespace too: the scene root before a chapter
    bool destroyed_ = false;
    bool indexed_ = false;
    bool retained_ = false;  // named with "__retain", as the tree named it
    // The full name the index holds the object under, with its hash, while it is in it.
    std::string indexed_name_;
    std::size_t indexed_hash_ = 0;
    std::uint64_t index_order_ = 0;  // when it was last attached, for same-named lookups
    std::uint64_t serial_;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t ticker_slot_ = kNoSlot;  // place in the tree's tickers
    bool holder_ = false;
    std::unique_ptr<TweenSet> tweens_;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    mutable std::vector<Object*> draw_order_;  // see drawOrder()
    mutable bool draw_order_stale_ = true;

    double x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    double pivot_x_ = 0, pivot_y_ = 0;
    double scale_x_ = 1, scale_y_ = 1;
    double angle_ = 0;
    double alpha_ = 255;
    bool visible_ = true;
    bool enabled_ = true;
    int z_order_ = 0;
    HitTest hit_test_ = HitTest::Enabled;
    std::string tag_;
    Table properties_;  // every other property, by name

    struct Binding {
        std::string event;
        EventHandler handler;
        Args extra;
    };
    // Most objects bind nothing and the others one to a few events: a list searched in
    // order costs less to fill, ask and drop than a map.
    std::vector<Binding> handlers_;
    const Binding* handlerFor(std::string_view event) const;
};

}  // namespace platform
