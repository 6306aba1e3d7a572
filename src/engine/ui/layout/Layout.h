// Something that places or sizes widgets. While shown and enabled it does so at the end of each step in which its
// rectangle or its active children changed.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Layout : public Component {
public:
    void Bind(Binder& bind) override;

    // Runs the enabled layouts of an object and of all below it at once, shown or not.
    static void Rebuild(Ref<Object> object);

    bool enabled = true;

protected:
    void OnShown() override;
    void OnHidden() override;

    virtual void Arrange() = 0;
    // Changes whenever Arrange would give another result.
    virtual uint64_t Signature() const;
    static uint64_t Mix(uint64_t signature, uint64_t value);

private:
    friend void SettleLayouts(const std::vector<Ref<Layout>>& layouts);
    bool ArrangeIfChanged();
    bool HasSameChildren() const;

    uint64_t arranged = 0;
    // A new child can have the address and the size of one that has gone; only a Ref tells them apart.
    std::vector<Ref<Object>> arrangedChildren;
};

}  // namespace engine
