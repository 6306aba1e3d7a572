// Finding and replacing nodes within a JSON value. Null stands for a node that is not there.
#pragma once

#include "backend/Json.h"
#include "backend/database/Layout.h"

namespace backend {

// Removes nulls, empty objects and empty arrays. A gap in an array stays, as null, so that positions do not shift.
void Prune(Json& node);

const Json& NodeAt(const Json& root, Keys keys);
// Makes the nodes on the way as needed. The caller prunes afterwards.
void Replace(Json& root, Keys keys, Json value);

}  // namespace backend
