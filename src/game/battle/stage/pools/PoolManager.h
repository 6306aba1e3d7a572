// A stock of hidden copies of every template in a content folder, lent out by the file's name. The borrower places and
// shows a copy, and gives it back by hiding it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/Prelude.h"

namespace game {

class PoolManager : public Component {
public:
    void Bind(Binder& bind) override;

    bool HasPool(std::string_view name) const { return poolListDictionary.contains(name); }
    // Hidden, below this manager, and turned and scaled as it was authored. Empty, and a fault, for an unknown name or
    // for a pool that is used up and may not grow.
    Ref<Object> GetPoolObject(std::string_view name);
    Ref<Object> GetPoolObject(std::string_view name, Color color);
    // Takes one copy back, wherever it hangs.
    void Return(Ref<Object> borrowed);
    // Takes everything back.
    void DisablePoolObject();

protected:
    // How the pool's faults begin in the log, and how the one of a copy that has gone reads before its name.
    struct Wording {
        std::string_view prefix;
        std::string_view vanished;
    };
    virtual const Wording& Words() const;

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    struct Pool {
        Template objectToPool;
        std::vector<Ref<Object>> instances;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        size_t amountToPool = 1;
        bool shouldExpand = true;
    };

    Routine EnumFill();
    Ref<Object> Grow(Pool& pool);
    // `usedUp` names what a pool that is used up and may not grow calls its template in the fault.
    Ref<Object> Take(std::string_view name, std::string_view usedUp);

    std::string folder;
    std::map<std::string, Pool, std::less<>> poolListDictionary;
};

}  // namespace game
