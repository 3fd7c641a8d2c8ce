#pragma once
// Walks a tree depth first without recursion, so that a tree as deep as memory allows can be
// written. The visitor hears Open/Close for containers, Member before each child (with the
// child's place in its parent) and Leaf for every other node.
#include <cstddef>
#include <vector>

#include "framework/json/kiv_json_item.h"

namespace Kivhold::Json::Detail {

template <class Visitor>
void Walk(const KivJSONItem& aRoot, Visitor& aVisitor) {
    if (!aRoot.IsContainer()) {
        aVisitor.Leaf(aRoot, 0);
        return;
    }
    struct Frame {
        const KivJSONItem* node;
        std::size_t next;
    };
    std::vector<Frame> stack;
    stack.push_back({&aRoot, 0});
    aVisitor.Open(aRoot, 0);
    while (!stack.empty()) {
        Frame& top = stack.back();
        const KivJSONList& children = top.node->Children();
        const std::size_t depth = stack.size() - 1;
        if (top.next >= children.size()) {
            aVisitor.Close(*top.node, depth);
            stack.pop_back();
            continue;
        }
        const std::size_t index = top.next++;
        const KivJSONItem& child = *children[index];
        aVisitor.Member(*top.node, index, child, depth);
        if (child.IsContainer()) {
            aVisitor.Open(child, depth + 1);
            stack.push_back({&child, 0});  // `top` is not used past here
        } else {
            aVisitor.Leaf(child, depth + 1);
        }
    }
}

} // namespace Kivhold::Json::Detail
