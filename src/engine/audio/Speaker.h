// The audio device. While one exists, what Audio plays is heard; without one, nothing is even synthesised.
#pragma once

namespace engine {

class Speaker {
public:
    Speaker() {}
    ~Speaker() {}
};

}  // namespace engine
