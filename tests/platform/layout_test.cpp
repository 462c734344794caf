/*
 * Tests how a layout file becomes objects in the tree: the file is read and checked, a container
 * named after the layout is made under the given parent, and the listed objects join it with their
 * properties and children. Options change names, offset, mobile variant and which objects are let
 * in, and the handle returned gives the container and the prefix for finding objects by full name.
 * A recurring rule is that a failed attach throws and leaves the tree as it was. The fixture gives
 * each test its own folder and tree, with the scene root already in the namespace "chapter1".
 */
#include "platform/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/action_map.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/log.h"
#include "platform/object_kinds.h"
#include "platform/object_tree.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// The sample used by many of the tests: children two levels deep, a list of records, and an object
// whose own record holds a list with a null in it. The expected counts, names and positions below
// are taken from this text.
const char* kRiverside = R"({
  "name": "Riverside",
  "objects": [
    { "type": "ImageBox", "name": "lamp_box_open", "x": 1210, "y": 380, "w": 140, "h": 90,
      "image": "chapter1.riverside/lamp_box_open", "alpha": 0, "hit_test": "disabled",
      "children": [
        { "type": "Label", "name": "lamp_label", "text_key": "lamp", "visible": false,
          "children": [ { "type": "FilledRect", "name": "lamp_shade" } ] }
      ] },
    { "type": "ActionMap", "name": "amp_main", "regions": [
      { "color": "FE4848", "shape": "rect",    "x": 820, "y": 140, "w": 260, "h": 380 },
      { "color": "D76CB2", "shape": "ellipse", "x": 640, "y": 60,  "w": 160, "h": 90 } ] },
    { "type": "HiddenObject", "name": "ho_dog_leash_noose", "var": "ho_dog_leash_noose_taken",
      "item": "dog_leash_noose", "image": "items/dog_leash_noose", "x": 400, "y": 500,
      "extra": { "b": 2, "a": [1, null, 3], "flag": true } }
  ]
})";

// Gives the names of the direct children only, in their order in the tree.
std::vector<std::string> childNames(const Object& object) {
    std::vector<std::string> names;
    for (const auto& child : object.children()) names.push_back(child->name());
    return names;
}

class LayoutTest : public ::testing::Test {
protected:
    // The namespace has to be set before anything is attached, because the prefix of a layout
    // comes from its parent.
    LayoutTest() : data_(temp_.path()) {
        tree_.sceneRoot().setNamespace("chapter1");
        temp_.write("chapters/chapter1/layout/Riverside/Riverside.layout", kRiverside);
    }

    AttachedLayout attach(const std::string& path, LayoutOptions options = {}) {
        return attachLayout(tree_, data_, path, tree_.sceneRoot(), options);
    }

    // The folder comes before the data folder that is built on its path; the constructor depends
    // on this order.
    testing_support::TempDir temp_;
    DataFolder data_;
    ObjectTree tree_;
};

TEST_F(LayoutTest, ObjectsWithPropertiesAndChildren) {
    AttachedLayout layout = attach("chapters/chapter1/layout/Riverside/Riverside.layout");
    // The container is held through a handle that can tell whether its object still exists, so
    // this is checked before the handle is dereferenced.
    ASSERT_TRUE(layout.container.exists());
    Object& container = *layout.container;
    EXPECT_EQ(container.kind(), "Container");
    EXPECT_EQ(container.name(), "Riverside");
    EXPECT_EQ(container.parent(), &tree_.sceneRoot());
    EXPECT_EQ(childNames(container),
              (std::vector<std::string>{"lamp_box_open", "amp_main", "ho_dog_leash_noose"}));
    EXPECT_EQ(layout.prefix, "chapter1.");

    // Found by full name, the namespace and then the object's name; how deep the object lies in
    // the layout plays no part, as the label further down shows.
    Object* box = tree_.find(layout.prefix + "lamp_box_open");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind(), "ImageBox");
    EXPECT_EQ(box->x(), 1210);
    EXPECT_EQ(box->h(), 90);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->hitTest(), HitTest::Disabled);
    EXPECT_EQ(box->get("image"), Value("chapter1.riverside/lamp_box_open"));
    // The list of children is turned into objects of the tree and is not kept as a property.
    EXPECT_FALSE(box->has("children"));
    EXPECT_EQ(box->get("type"), Value("ImageBox"));  // the kind, not a property

    Object* label = tree_.find(layout.prefix + "lamp_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), box);
    EXPECT_FALSE(label->visible());
    EXPECT_EQ(label->get("text_key"), Value("lamp"));
    EXPECT_EQ(childNames(*label), (std::vector<std::string>{"lamp_shade"}));

    Object* map = tree_.find(layout.prefix + "amp_main");
    ASSERT_NE(map, nullptr);
    // A list in the file becomes a table counted from 1, so get(2) is the second region, the
    // ellipse.
    TablePtr regions = map->get("regions").asTable();
    ASSERT_NE(regions, nullptr);
    ASSERT_EQ(regions->length(), 2u);
    TablePtr second = regions->get(2).asTable();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get("color"), Value("D76CB2"));
    EXPECT_EQ(second->get("shape"), Value("ellipse"));
    EXPECT_EQ(second->get("w"), Value(160));

    Object* hidden = tree_.find(layout.prefix + "ho_dog_leash_noose");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->get("var"), Value("ho_dog_leash_noose_taken"));
    TablePtr extra = hidden->get("extra").asTable();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->entries()[0].first, Value("b"));  // the file's key order
    EXPECT_EQ(extra->get("flag"), Value(true));
    TablePtr list = extra->get("a").asTable();
    ASSERT_NE(list, nullptr);
    // The null at position 2 stores nothing, so the length ends at 1 although position 3 still
    // holds a value.
    EXPECT_EQ(list->length(), 1u);  // null leaves a gap, 3 keeps its place
    EXPECT_EQ(list->get(3), Value(3));
}

TEST_F(LayoutTest, FindInLayoutByPlainName) {
    AttachedLayout layout = attach("chapters/chapter1/layout/Riverside/Riverside.layout");
    // The search takes the name as the file has it, without a namespace, and reaches objects at
    // any depth as well as the container itself.
    EXPECT_EQ(findInLayout(layout, "lamp_shade").get(), tree_.find(layout.prefix + "lamp_shade"));
    EXPECT_EQ(findInLayout(layout, "Riverside"), layout.container);
    EXPECT_FALSE(findInLayout(layout, "missing").exists());
    // Objects of the same name outside the layout are not found through it.
    Table named;
    named.set("name", "outsider");
    // Created beside the container under the same scene root, so the tree knows it but the layout
    // does not contain it.
    tree_.create("Container", tree_.sceneRoot(), named);
    EXPECT_FALSE(findInLayout(layout, "outsider").exists());
    // Once the container is gone, a search through the old handle finds nothing instead of
    // reaching a destroyed object.
    layout.container->destroy();
    EXPECT_FALSE(findInLayout(layout, "lamp_shade").exists());
}

TEST_F(LayoutTest, PrefixFollowsTheParentsNamespace) {
    std::string path = "chapters/chapter1/layout/Riverside/Riverside.layout";
    // The same file under the other root gets that root's namespace, so the prefix depends on the
    // parent and not on the folder the file lies in.
    AttachedLayout ui = attachLayout(tree_, data_, path, tree_.root());
    EXPECT_EQ(ui.prefix, "ui.");
    EXPECT_EQ(tree_.find(ui.prefix + "amp_main"), findInLayout(ui, "amp_main").get());
    ObjectTree fresh;  // a scene root before its chapter is set has no namespace
    AttachedLayout bare = attachLayout(fresh, data_, path, fresh.sceneRoot());
    // Without a namespace the prefix is empty, with no dot left over, and objects are found by
    // their bare names.
    EXPECT_EQ(bare.prefix, "");
    EXPECT_EQ(fresh.find("amp_main"), findInLayout(bare, "amp_main").get());
}

TEST_F(LayoutTest, NameAffixesAndOffsetLetOneFileServeTwice) {
    std::string path = "chapters/chapter1/layout/Riverside/Riverside.layout";
    AttachedLayout plain = attach(path);
    LayoutOptions options;
    // Two copies of one file under the same parent would have equal full names; the affixes keep
    // them apart.
    options.name_prefix = "left_";
    options.name_suffix = "_2";
    options.offset = Point{5, -10};
    AttachedLayout second = attach(path, options);
    // The prefix already contains the name prefix, but the suffix has to be added by whoever looks
    // a name up.
    EXPECT_EQ(second.prefix, "chapter1.left_");
    // The container keeps the plain name; the affixes apply to the objects inside it.
    EXPECT_EQ(second.container->name(), "Riverside");
    Object* lamp = tree_.find(second.prefix + "lamp_box_open_2");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(lamp, tree_.find(plain.prefix + "lamp_box_open"));
    // The offset is added to the place in the file: 1210 + 5 = 1215, and 380 - 10 = 370.
    EXPECT_DOUBLE_EQ(lamp->x(), 1215);
    EXPECT_DOUBLE_EQ(lamp->y(), 370);
    // The action map gives no x of its own, so the offset alone remains.
    EXPECT_DOUBLE_EQ(tree_.find("chapter1.left_amp_main_2")->x(), 5);  // from 0
    // Children keep their places inside their parents; only names change.
    Object* label = tree_.find("chapter1.left_lamp_label_2");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x(), 0);
}

TEST_F(LayoutTest, MobileVariantPreferred) {
    temp_.write("ui/layout/menu.layout", R"({ "name": "menu", "objects": [
        { "type": "Container", "name": "desktop_only" } ] })");
    // The variant has ".mobile" before the extension, while the caller goes on asking for the
    // plain path. Different object names in the two files show which one was read.
    temp_.write("ui/layout/menu.mobile.layout", R"({ "name": "menu", "objects": [
        { "type": "Container", "name": "mobile_only" } ] })");
    LayoutOptions mobile;
    mobile.mobile = true;
    AttachedLayout on_mobile = attach("ui/layout/menu.layout", mobile);
    EXPECT_TRUE(findInLayout(on_mobile, "mobile_only").exists());
    EXPECT_FALSE(findInLayout(on_mobile, "desktop_only").exists());
    AttachedLayout on_desktop = attach("ui/layout/menu.layout");
    EXPECT_TRUE(findInLayout(on_desktop, "desktop_only").exists());
    // Without a variant the file itself serves the mobile idiom.
    AttachedLayout fallback = attach("chapters/chapter1/layout/Riverside/Riverside.layout", mobile);
    EXPECT_TRUE(findInLayout(fallback, "amp_main").exists());
}

TEST_F(LayoutTest, AcceptLeavesOutObjectsAndTheirChildren) {
    std::vector<std::string> seen_types;
    LayoutOptions options;
    // The filter gets the type and the properties before the object is made, and false leaves the
    // object out.
    options.accept = [&](const std::string& type, const Table& properties) {
        seen_types.push_back(type);
        // One object is refused by its name and another by its variable, so only the action map
        // remains.
        return properties.get("name") != Value("lamp_box_open") &&
               properties.get("var") != Value("ho_dog_leash_noose_taken");
    };
    std::size_t before = tree_.objectCount();
    AttachedLayout layout = attach("chapters/chapter1/layout/Riverside/Riverside.layout", options);
    EXPECT_EQ(childNames(*layout.container), (std::vector<std::string>{"amp_main"}));
    // The label itself was not refused; it is missing because its parent is.
    EXPECT_EQ(tree_.find(layout.prefix + "lamp_label"), nullptr);
    // Counts the whole tree, so an object made and then left without a parent would show up here.
    EXPECT_EQ(tree_.objectCount(), before + 2);  // the container and the action map
    // Children of a refused object are not even offered.
    EXPECT_EQ(seen_types, (std::vector<std::string>{"ImageBox", "ActionMap", "HiddenObject"}));
}

TEST_F(LayoutTest, PlacedTellsEachObjectInFileOrderAndRetainedOnesHandedBack) {
    // Holds each case once: a plain parent with a child that gets refused, a parent whose name
    // ends in "__retain", and a plain object at the end.
    temp_.write("chapters/chapter1/layout/Shelf.layout", R"({ "name": "Shelf", "objects": [
      { "type": "Container", "name": "shelf", "children": [
        { "type": "ImageBox", "name": "cup" }, { "type": "ImageBox", "name": "plate" } ] },
      { "type": "Container", "name": "drawer__retain", "children": [
        { "type": "ImageBox", "name": "knob" } ] },
      { "type": "ImageBox", "name": "lamp" } ] })");
    std::vector<std::string> placed;
    LayoutOptions options;
    options.accept = [](const std::string&, const Table& properties) {
        return properties.get("name") != Value("plate");
    };
    // The flag is true for an object made by this attach and false for one that was kept from
    // before.
    options.placed = [&](Object& object, bool made) {
        EXPECT_NE(object.parent(), nullptr) << object.name() << " told before it joined";
        placed.push_back(object.name() + (made ? "" : " (handed back)"));
    };
    attach("chapters/chapter1/layout/Shelf.layout", options);
    // Parents are told before their children, and the refused plate is not told at all.
    EXPECT_EQ(placed, (std::vector<std::string>{"shelf", "cup", "drawer__retain", "knob", "lamp"}));

    placed.clear();
    // The second attach happens between the start and the end of a scene reset, which is when a
    // retained object is handed back instead of being made anew.
    tree_.beginSceneReset();
    attach("chapters/chapter1/layout/Shelf.layout", options);
    tree_.finishSceneReset();
    // The drawer comes back as it stood: its own children are not the layout's to tell.
    EXPECT_EQ(placed,
              (std::vector<std::string>{"shelf", "cup", "drawer__retain (handed back)", "lamp"}));
}

// Objects nested `depth` deep through their children, all on the first line.
std::string nestedChildren(int depth) {
    // Each step adds two JSON levels, the object and its list of children, on top of the two that
    // the layout itself takes.
    std::string text = R"({ "name": "x", "objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({ "type": "Container", "children": [)";
    for (int i = 0; i < depth; ++i) text += "] }";
    return text + "] }";
}

TEST_F(LayoutTest, ErrorsNameTheFileAndLeaveNothingAttached) {
    struct Case {
        std::string contents;
        // 0 where no line is known; the message then gives the place as a path into the document.
        int line;
        std::string message;  // after "<file>:<line>: " or "<file>: "
    };
    // The errors come from two stages. Faults of JSON itself carry a line, while faults found in
    // the parsed layout carry a path such as /objects/0/children/1/children/0, with positions
    // counted from 0.
    const Case cases[] = {
        // Once a stack overflow: refused before any object is read.
        {nestedChildren(6000), 1, "invalid JSON: lists and objects nested deeper than 128"},
        {"{ \"name\": \"x\", \"objects\": [\n { \"type\": \"Label\", \"x\": 1e999 } ] }", 2,
         "invalid JSON: number overflow parsing '1e999'"},
        {R"({ "name": "x", "objects": [ { "type": "Label", "name": "a", "x": -1e300 } ] })", 0,
         "/objects/0/x: the number -1e+300 is out of range"},
        {R"({ "name": "x", "objects": [ { "type": "ActionMap", "regions": [
            { "color": "FE4848", "x": 0, "y": 0, "w": 1e10, "h": 5 } ] } ] })",
         0, "/objects/0/regions/0/w: the number 10000000000.0 is out of range"},
        {"{\n  \"name\": \"x\",\n  \"objects\": [\n    { \"type\": \"Container\" },\n  ]\n}", 5,
         "invalid JSON: "},
        {"{ \"name\": \"x\", \"objects\": [ { \"type\": \"Container\", \"name\": \"a\" },\n"
         "  { \"name\": \"no_type\" } ] }",
         0, "/objects/1: missing \"type\""},
        {R"({ "name": "x", "objects": [ { "type": "Container", "name": "a", "children": [
            { "type": "Label" }, { "type": "Label", "children": [ { "x": 1 } ] } ] } ] })",
         0, "/objects/0/children/1/children/0: missing \"type\""},
        {R"({ "name": "x", "objects": [ { "type": "Container" }, { "type": "Label" }, 7 ] })", 0,
         "/objects/2: expected an object"},
        {R"({ "name": "x", "objects": [ { "type": 5 } ] })", 0,
         "/objects/0/type: expected the name of an object kind"},
        {R"({ "name": "x", "objects": [ { "type": "Label", "children": {} } ] })", 0,
         "/objects/0/children: expected a list of objects"},
        {R"({ "name": "x", "objects": { "type": "Label" } })", 0,
         "/objects: expected a list of objects"},
        {R"({ "objects": [] })", 0, "/name: expected the layout's name"},
        {R"([ { "type": "Label" } ])", 0, "expected a layout object"},
        {R"({ "name": "x", "objects": [ { "type": "Label", "name": "a" },
            { "type": "Label", "x": "left" } ] })",
         0, "/objects/1: "},  // the tree's own error follows
        // One name twice, side by side or at any depth: one lookup could not tell them apart.
        {R"({ "name": "x", "objects": [ { "type": "Label", "name": "a" },
            { "type": "Label", "name": "a" } ] })",
         0, "/objects/1/name: the name \"a\" is given twice (first at /objects/0)"},
        {R"({ "name": "x", "objects": [ { "type": "Container", "name": "a", "children": [
            { "type": "Label", "name": "b" } ] }, { "type": "Label", "name": "b" } ] })",
         0, "/objects/1/name: the name \"b\" is given twice (first at /objects/0/children/0)"},
    };
    // Taken once before the loop: each failing attach must bring the tree back to these numbers,
    // so one that left something behind would also fail the cases after it.
    std::size_t before = tree_.objectCount();
    std::size_t children_before = tree_.sceneRoot().children().size();
    for (const Case& c : cases) {
        std::string path = "ui/layout/bad.layout";
        // Each case overwrites the same file, so the error must concern the text as it is now and
        // not what was read for the case before.
        std::string file = temp_.write(path, c.contents).string();
        try {
            attach(path);
            ADD_FAILURE() << c.contents.substr(0, 200) << " was attached";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.line(), c.line) << c.message;
            // Builds the expected start of the message: the file with a colon and the line if
            // there is one, and just the file otherwise.
            std::string lead = file + (c.line > 0 ? ":" + std::to_string(c.line) : "") + ": ";
            // Compares only as many characters as are expected, since some messages go on with
            // details of the parser or the tree.
            EXPECT_EQ(std::string(e.what()).substr(0, lead.size() + c.message.size()),
                      lead + c.message);
        }
        EXPECT_EQ(tree_.objectCount(), before) << c.message;
        EXPECT_EQ(tree_.sceneRoot().children().size(), children_before) << c.message;
        // The names used for objects and for the container in the cases; finding one would mean
        // that a half-built layout stayed reachable.
        EXPECT_EQ(tree_.find("chapter1.a"), nullptr) << c.message;
        EXPECT_EQ(tree_.find("chapter1.x"), nullptr) << c.message;
    }
}

TEST_F(LayoutTest, NestingUpToTheLimitAttaches) {
    // For the limit of 128 levels this gives 63 objects: 63 * 2 levels and the 2 of the layout
    // itself make exactly 128.
    temp_.write("ui/layout/deep.layout", nestedChildren(kMaxJsonDepth / 2 - 1));
    AttachedLayout layout = attach("ui/layout/deep.layout");
    int depth = 0;
    // Walks down the first children from the container and counts each step, so it shows that
    // every level was really built.
    for (Object* at = layout.container.get(); !at->children().empty();
         at = at->children().front().get())
        ++depth;
    EXPECT_EQ(depth, kMaxJsonDepth / 2 - 1);
}

// A typo in a type keeps the rest of the layout: the object is made plain and the file,
// the place and the type are told, once for the file.
TEST_F(LayoutTest, AnUnknownTypeIsToldOnceAndTheLayoutStaysWhole) {
    // With the known kinds registered, "Label" passes and only the misspelt type can cause a
    // warning.
    registerObjectKinds(tree_);
    Log log;
    log.setQuiet(true);
    tree_.setLog(&log);
    const std::string file = temp_
                                 .write("ui/layout/typo.layout", R"({ "name": "x", "objects": [
        { "type": "Label", "name": "a" },
        { "type": "Contianer", "name": "b", "children": [ { "type": "Label", "name": "c" } ] },
        { "type": "Contianer", "name": "d" } ] })")
                                 .string();
    // The misspelt type occurs twice in the file and the file is attached twice, so four chances
    // to warn must still give one entry.
    for (int i = 0; i < 2; ++i) {
        AttachedLayout layout = attach("ui/layout/typo.layout");
        // The label is a child of the object with the unknown type, so finding it shows that the
        // children are made too.
        ASSERT_NE(tree_.find(layout.prefix + "c"), nullptr);
        EXPECT_EQ(tree_.find(layout.prefix + "b")->kind(), "Contianer");
        EXPECT_NE(tree_.find(layout.prefix + "d"), nullptr);
        // Removed so that the second round can use the same names again.
        layout.container->destroy();
    }
    ASSERT_EQ(log.recent().size(), 1u);
    EXPECT_EQ(log.recent().front().level, Log::Level::Warning);
    // The path points to the first of the two objects with this type.
    EXPECT_EQ(log.recent().front().text,
              file + ": /objects/1: unknown object type 'Contianer', made as a plain object");
}

TEST_F(LayoutTest, AFailingAcceptLeavesNothingAttached) {
    LayoutOptions options;
    options.accept = [](const std::string& type, const Table&) -> bool {
        // The hidden object is the last in the file, so the filter has already let the lamp box
        // and the action map through when it throws.
        if (type == "HiddenObject") throw ScriptError("refused");
        return true;
    };
    std::size_t before = tree_.objectCount();
    EXPECT_THROW(attach("chapters/chapter1/layout/Riverside/Riverside.layout", options),
                 ScriptError);
    // What had been built by then is gone again, and the filter's own error type reaches the
    // caller.
    EXPECT_EQ(tree_.objectCount(), before);
    EXPECT_EQ(tree_.find("chapter1.Riverside"), nullptr);
}

// The file is parsed once, but each attach follows the file as it is now, and no object
// shares a table with the kept file or with another attach.
TEST_F(LayoutTest, AKeptLayoutFollowsItsFileAndSharesNoTable) {
    const std::string path = "chapters/chapter1/layout/Riverside/Riverside.layout";
    AttachedLayout first = attach(path);
    TablePtr regions = tree_.find(first.prefix + "amp_main")->get("regions").asTable();
    // Writes into the table of an object that came from the first attach. If that table belonged
    // to the kept file, the next attach would show this colour.
    regions->get(1).asTable()->set("color", Value("000000"));
    first.container->destroy();

    AttachedLayout again = attach(path);
    TablePtr kept = tree_.find(again.prefix + "amp_main")->get("regions").asTable();
    // The colour is the one from the file, so the second attach received tables of its own.
    EXPECT_EQ(kept->get(1).asTable()->get("color"), Value("FE4848"));
    again.container->destroy();

    // The same length, so only the text tells the change.
    std::string changed = kRiverside;
    // Replaces the first occurrence, which is the object's name; old and new both have 13
    // characters, so a check of the file's size alone would miss the change.
    changed.replace(changed.find("lamp_box_open"), 13, "lamp_box_shut");
    temp_.write(path, changed);
    AttachedLayout rewritten = attach(path);
    EXPECT_EQ(childNames(*rewritten.container).front(), "lamp_box_shut");
}

TEST_F(LayoutTest, MissingOrLeavingFiles) {
    EXPECT_THROW(attach("ui/layout/missing.layout"), DataError);
    // A path that leads out of the data folder is refused with a script error, unlike a file that
    // is merely missing.
    EXPECT_THROW(attach("../outside.layout"), ScriptError);
    LayoutOptions mobile;
    mobile.mobile = true;
    // Neither the variant nor the plain file exists, so the fallback ends in the same error as
    // without the mobile option.
    EXPECT_THROW(attach("ui/layout/missing.layout", mobile), DataError);
}

// A region's name and fixed verb are read into its record; a bad verb points at its field
// and the layout attaches nothing.
TEST_F(LayoutTest, RegionVerbsAreKeptAndABadOneNamesItsField) {
    // The kind has to be registered for the cast to ActionMap below to succeed; the callback does
    // nothing, as this test does not use it.
    registerActionMapKind(tree_, [](const std::string&) {});
    // Regions with and without each optional field stand side by side, so that a field left out
    // can be told from one given as 0 or as an empty text.
    temp_.write("ui/layout/verbs.layout", R"({ "name": "verbs", "objects": [
      { "type": "ActionMap", "name": "amp", "regions": [
        { "color": "6B2CDD", "name": "hatch", "x": 0, "y": 0, "w": 9, "h": 9,
          "zoom": { "body": "zoomHatch", "image": "zoomhatch/zoom_hatch", "x": 850, "y": 730 } },
        { "color": "FE4848", "x": 10, "y": 0, "w": 9, "h": 9,
          "walk": { "scene": "MurderScene", "cursor": "walk_n", "sound": "ui.steps_concrete" } },
        { "color": "C1C585", "x": 20, "y": 0, "w": 9, "h": 9, "say": "COMMENT_DONE" },
        { "color": "AA0000", "x": 30, "y": 0, "w": 9, "h": 9, "walk": { "scene": "Shop" } },
        { "color": "CC0000", "x": 50, "y": 0, "w": 9, "h": 9,
          "walk": { "scene": "Shop", "sound": "" } },
        { "color": "BB0000", "x": 40, "y": 0, "w": 9, "h": 9 },
        { "color": "DD0000", "x": 60, "y": 0, "w": 9, "h": 9,
          "zoom": { "body": "zoomGate", "image": "zoomgate/zoom_gate", "close_delay": 0 } } ] } ] })");
    // The layout handle lives only for this expression; the object belongs to the tree and the
    // pointer stays good afterwards.
    auto* map =
        dynamic_cast<ActionMap*>(findInLayout(attach("ui/layout/verbs.layout"), "amp").get());
    ASSERT_NE(map, nullptr);
    const std::vector<ActionRegion>& r = map->regions();
    // Stops the test if the count is wrong, since the lines below index up to 6.
    ASSERT_EQ(r.size(), 7u);
    using Kind = RegionVerb::Kind;
    EXPECT_EQ(r[0].name, "hatch");
    EXPECT_EQ(r[0].verb.kind, Kind::zoom);
    EXPECT_EQ(r[0].verb.body + " " + r[0].verb.image, "zoomHatch zoomhatch/zoom_hatch");
    EXPECT_EQ(r[0].verb.x, 850);
    EXPECT_EQ(r[0].verb.y, 730);
    EXPECT_EQ(r[0].verb.close_delay, std::nullopt) << "the game's own";
    // A delay of 0 is a value of its own and must not be taken for a missing one.
    EXPECT_EQ(r[6].verb.close_delay, 0);
    EXPECT_EQ(r[1].verb.kind, Kind::walk);
    EXPECT_EQ(r[1].verb.scene + " " + r[1].verb.cursor, "MurderScene walk_n");
    EXPECT_EQ(r[1].verb.sound, "ui.steps_concrete");
    EXPECT_EQ(r[2].verb.kind, Kind::say);
    EXPECT_EQ(r[2].verb.text, "COMMENT_DONE");
    EXPECT_EQ(r[3].verb.scene + "|" + r[3].verb.cursor, "Shop|");
    EXPECT_EQ(r[3].verb.sound, std::nullopt) << "the game's default";
    // The same distinction for sounds: an empty text is kept as given, while a region without the
    // field holds no value at all.
    EXPECT_EQ(r[4].verb.sound, "") << "none";
    EXPECT_EQ(r[5].verb.kind, Kind::none);
    EXPECT_EQ(r[5].name, "");

    struct Case {
        const char* region;   // the fields after the box
        const char* message;  // after "<file>: /objects/0/regions/0"
    };
    // A verb's own faults point at the field inside it, such as /zoom/x, while a region with two
    // verbs is reported at the region itself. Missing fields, unknown keys, wrong types and a
    // negative delay are all refused rather than ignored.
    const Case cases[] = {
        {R"("say": "A", "walk": { "scene": "B" })",
         ": a region carries at most one of zoom, walk and say"},
        {R"("zoom": { "image": "p" })", "/zoom: missing \"body\""},
        {R"("zoom": { "body": "b" })", "/zoom: missing \"image\""},
        {R"("zoom": { "body": "b", "image": "p", "z": 1 })", "/zoom/z: unknown key of the verb"},
        {R"("zoom": { "body": "b", "image": "p", "x": "left" })", "/zoom/x: expected a number"},
        {R"("zoom": "zoomHatch")", "/zoom: expected a record of body, image, x, y, close_delay"},
        {R"("zoom": { "body": "b", "image": "p", "close_delay": "soon" })",
         "/zoom/close_delay: expected a number"},
        {R"("zoom": { "body": "b", "image": "p", "close_delay": -1 })",
         "/zoom/close_delay: expected seconds, 0 or more"},
        {R"("walk": { "cursor": "walk_n" })", "/walk: missing \"scene\""},
        {R"("walk": { "scene": "B", "sound": 3 })", "/walk/sound: expected a text"},
        {R"("walk": { "scene": "B", "fade": 1 })", "/walk/fade: unknown key of the verb"},
        {R"("say": 7)", "/say: expected a text key"},
        {R"("say": "")", "/say: expected a text key"},
        {R"("name": 4, "say": "A")", "/name: expected a text"},
    };
    // The layout attached in the first half is still in the tree, so the count includes it and
    // must stay the same through all the cases.
    const std::size_t before = tree_.objectCount();
    for (const Case& c : cases) {
        // Puts the fields of the case behind a valid colour and box, so that they are the only
        // thing wrong with the region.
        const std::string file =
            temp_
                .write("ui/layout/bad_verb.layout",
                       std::string(R"({ "name": "x", "objects": [ { "type": "ActionMap", )") +
                           R"("name": "a", "regions": [ { "color": "FE4848", "x": 0, "y": 0, )" +
                           R"("w": 5, "h": 5, )" + c.region + " } ] } ] }")
                .string();
        try {
            attach("ui/layout/bad_verb.layout");
            ADD_FAILURE() << c.region << " was attached";
        } catch (const DataError& e) {
            // No line follows the file name here: the text is valid JSON and the fault is found in
            // the parsed region.
            const std::string lead = file + ": /objects/0/regions/0" + c.message;
            EXPECT_EQ(std::string(e.what()).substr(0, lead.size()), lead);
        }
        EXPECT_EQ(tree_.objectCount(), before) << c.region;
    }
}

}  // namespace
}  // namespace platform
