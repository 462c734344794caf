/*
 * Checks how scene code turns a named description in the data folder into an action map in the
 * object tree. Each test writes JSON into a temporary folder, creates the map by name, then looks
 * at the object or at the error. On failure the tree's object count must be what it was before, so
 * no half-made map stays behind.
 */
#include "platform/scene_view.h"

#include <gtest/gtest.h>

#include "platform/action_map.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/object_tree.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class SceneViewTest : public ::testing::Test {
protected:
    // The folder must exist before its path is used, so dir_ is declared ahead of data_.
    SceneViewTest() : data_(dir_.path()) {
        registerActionMapKind(tree_, [this](const std::string& color) { clicked_ = color; });
        // Objects under the scene root are then found by names such as chapter1.amp_main.
        tree_.sceneRoot().setNamespace("chapter1");
    }
    testing_support::TempDir dir_;
    DataFolder data_;
    ObjectTree tree_;
    std::string clicked_;
};

TEST_F(SceneViewTest, ANamedActionMapTakesItsRegionsFromData) {
    // The dot in chapter1.Riverside becomes a folder level in the path. The second colour is in
    // lower case and comes back in upper case.
    dir_.write("actionmaps/chapter1/Riverside.json",
               R"({ "regions": [ { "color": "FE4848", "x": 10, "y": 10, "w": 100, "h": 50 },
                                 { "color": "d76cb2", "shape": "ellipse", "x": 200, "y": 0, "w": 40, "h": 20 } ] })");
    Object& map = createNamedActionMap(tree_, data_, "chapter1.Riverside", tree_.sceneRoot(),
                                       Table{{"name", "amp_main"}});
    EXPECT_EQ(tree_.find("chapter1.amp_main"), &map);
    EXPECT_EQ(map.text("colors"), "FE4848,D76CB2");
    // The point lies in the first rectangle, which spans 10 to 110 across and 10 to 60 down.
    EXPECT_EQ(static_cast<ActionMap&>(map).colorAt({20, 20}), "FE4848");
    EXPECT_EQ(map.zOrder(), 100);
}

TEST_F(SceneViewTest, AMissingOrMisshapenDescriptionCreatesNothing) {
    // This file is valid JSON with regions of the wrong type, while the next breaks off in the
    // middle of an object.
    dir_.write("actionmaps/bad.json", R"({ "regions": 3 })");
    dir_.write("actionmaps/broken.json", "{ \"regions\": [\n  { \"color\": \"FE4848\" ");
    std::size_t before = tree_.objectCount();
    for (const char* name : {"missing", "bad", "broken", ""})
        EXPECT_THROW(createNamedActionMap(tree_, data_, name, tree_.sceneRoot()), ScriptError)
            << name;
    EXPECT_THROW(createNamedActionMap(tree_, data_, "..x", tree_.sceneRoot()), ScriptError);
    EXPECT_EQ(tree_.objectCount(), before);
}

TEST_F(SceneViewTest, ABadRegionNamesTheFile) {
    struct Case {
        const char* contents;
        const char* message;  // a part of the error
    };
    // The wording "region 1" counts from one, while the paths count from zero:
    // /regions/1/points/1/1 is the second coordinate of the second point in the second region.
    const Case cases[] = {
        {R"({ "regions": [ { "color": 0, "h": 40 } ] })", "region 1"},
        // Once cast to a whole number of grid cells: refused as a layout's numbers are.
        {R"({ "regions": [ { "color": "FE4848", "x": 0, "y": 0, "w": 10, "h": 4e111 } ] })",
         ": /regions/0/h: the number 4e+111 is out of range"},
        {R"({ "regions": [ { "color": "FE4848", "x": -1000000001, "y": 0, "w": 1, "h": 1 } ] })",
         ": /regions/0/x: the number -1000000001 is out of range"},
        {R"({ "regions": [ {}, { "shape": "polygon", "points": [ [0, 0], [1, 1e10] ] } ] })",
         ": /regions/1/points/1/1: the number 10000000000.0 is out of range"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file, and the path returned here must be the one the
        // error reports.
        const std::string file = dir_.write("actionmaps/region.json", c.contents);
        std::size_t before = tree_.objectCount();
        try {
            createNamedActionMap(tree_, data_, "region", tree_.sceneRoot());
            ADD_FAILURE() << c.contents << ": no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(tree_.objectCount(), before);
    }
}

// Only the name is stored on the root; no image file is needed for it.
TEST_F(SceneViewTest, TheBackgroundIsTheSceneRootsImage) {
    setSceneBackground(tree_, "chapter1.Riverside");
    EXPECT_EQ(tree_.sceneRoot().text("image"), "chapter1.Riverside");
}

}  // namespace
}  // namespace platform
