#include "engine/content/ReadAhead.h"

#include "engine/content/Content.h"

namespace engine {

std::jthread ReadAhead() {
    return std::jthread([paths = Content::List("")](std::stop_token stop) {
        for (const std::string& path : paths) {
            if (stop.stop_requested()) return;
            try {
                Content::Load(path);
            } catch (const ContentError&) {
                // Whoever needs the file meets the mistake again, and reports it.
            }
        }
    });
}

}  // namespace engine
