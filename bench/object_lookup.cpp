// Full-name lookup in a tree of 10,000 objects: the game looks objects up by name every frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/object_tree.h"

namespace {

using platform::Object;
using platform::ObjectTree;
using platform::Table;
using platform::Value;

Object& make(ObjectTree& tree, Object& parent, const std::string& name) {
    Table properties;
    properties.set(Value("name"), name);
    return tree.create("Container", parent, properties);
}

// 100 groups of 100 objects, half in the interface and half in the scene.
std::vector<std::string> buildTree(ObjectTree& tree) {
    // Set before any object is made, as the full names are read while the tree is being built.
    tree.sceneRoot().setNamespace("chapter1");
    std::vector<std::string> names;
    for (int g = 0; g < 100; ++g) {
        Object& parent = g % 2 ? tree.root() : tree.sceneRoot();
        Object& group = make(tree, parent, "group_" + std::to_string(g));
        names.push_back(group.fullName());
        // The group and its 99 children give 100 names, 10,000 in all. Numbering by g * 100 + i
        // keeps child names distinct across groups: child 5 of group 3 is object_305.
        for (int i = 0; i < 99; ++i)
            names.push_back(
                make(tree, group, "items/object_" + std::to_string(g * 100 + i)).fullName());
    }
    return names;
}

void BM_FindByFullName(benchmark::State& state) {
    ObjectTree tree;
    std::vector<std::string> names = buildTree(tree);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.find(names[i]));
        // 7919 shares no factor with 10,000, so each name is looked up once before one repeats,
        // and successive lookups land in different groups: 0, 7919, 5838.
        i = (i + 7919) % names.size();
    }
    state.counters["objects"] = static_cast<double>(tree.objectCount());
}
BENCHMARK(BM_FindByFullName);

void BM_FindMissingName(benchmark::State& state) {
    ObjectTree tree;
    buildTree(tree);
    // Starts like the names given to scene objects but ends in a word instead of a number, so no
    // object has it.
    const std::string missing = "chapter1.items/object_absent";
    for (auto _ : state) benchmark::DoNotOptimize(tree.find(missing));
}
BENCHMARK(BM_FindMissingName);

}  // namespace
