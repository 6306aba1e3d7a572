/*
 * Walks a JSON value along a list of keys, either to read a node or to put a new one in its place.
 * Both walks take a whole-number key as a position when the node is an array. Replacing can leave
 * nulls and padding behind, which pruning clears from the leaves upwards.
 */
#include "backend/database/Tree.h"

#include "backend/Text.h"

namespace backend {
namespace {

// An index this far past the end is a key, not a position; padding up to it could take any amount of memory.
constexpr std::int64_t maxArrayGap = 64;

// A scalar or null becomes an empty array first, so the key decides what it ends as. With 3
// elements, key "67" still pads the array with nulls, while "68" or "name" turns it into an object
// with keys "0", "1" and "2".
Json& ChildOf(Json& node, const std::string& key) {
    if (!node.is_structured()) node = Json::array();
    if (node.is_array()) {
        const auto index = WholeNumber(key);
        if (index && *index <= std::ssize(node) + maxArrayGap) return node[static_cast<std::size_t>(*index)];
        Json object = Json::object();
        for (std::size_t i = 0; i < node.size(); ++i) object[std::to_string(i)] = std::move(node[i]);
        node = std::move(object);
    }
    return node[key];
}

}  // namespace

void Prune(Json& node) {
    if (!node.is_structured()) return;
    // Children go first, so that a parent left empty by them goes too: {"a":{"b":null}} ends as
    // null.
    for (Json& child : node) Prune(child);
    if (auto* members = node.get_ptr<Json::object_t*>()) {
        std::erase_if(*members, [](const auto& member) { return member.second.is_null(); });
    } else {
        while (!node.empty() && node.back().is_null()) node.erase(node.size() - 1);
    }
    if (node.empty()) node = nullptr;
}

const Json& NodeAt(const Json& root, Keys keys) {
    static const Json missing;
    if (keys.empty()) return root;
    if (root.is_array()) {
        const auto index = WholeNumber(keys[0]);
        return index && *index < std::ssize(root) ? NodeAt(root[static_cast<std::size_t>(*index)], keys.subspan(1))
                                                  : missing;
    }
    const auto child = root.find(keys[0]);
    return child == root.end() ? missing : NodeAt(*child, keys.subspan(1));
}

void Replace(Json& root, Keys keys, Json value) {
    Json* node = &root;
    for (const std::string& key : keys) node = &ChildOf(*node, key);
    *node = std::move(value);
}

}  // namespace backend
