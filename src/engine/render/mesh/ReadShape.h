// Makes the solid that one entry of a model's parts names.
#pragma once

namespace engine {

class Data;
struct Part;

// Fills in the part's shape and crease, and takes the ink off a decal. Round things get more sides the larger they are
// and the higher `detail` is.
void ReadShape(const Data& entry, float detail, Part& part);

}  // namespace engine
