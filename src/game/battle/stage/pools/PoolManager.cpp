/*
 * Keeps a pool of copies for each template directly in the folder and lends them by name.
 * OnCreated makes the empty pools, EnumFill stocks one of them a frame, and Take lends the first
 * copy that is hidden or grows the pool when it may. No list of loans is kept: being shown is what
 * marks a copy as taken. Return hides a copy and hangs it back under the manager, and Take resets
 * its turn and scale before the next loan.
 */
#include "game/battle/stage/pools/PoolManager.h"

#include "engine/content/Content.h"
#include "game/battle/stage/pools/ObjectPoolItem.h"

namespace game {

void PoolManager::Bind(Binder& bind) {
    bind.Required("folder", folder);
}

// Sub-folders hold the pieces that effects are made of, and are not lent out.
void PoolManager::OnCreated() {
    for (const std::string& path : Content::List(folder)) {
        // The extra 1 skips the slash, so folder must not end in one. With folder "Effects",
        // "Effects/Hit" gives "Hit", while "Effects/Parts/Spark" gives "Parts/Spark" and is left
        // out.
        const std::string name = path.substr(folder.size() + 1);
        if (name.find('/') == std::string::npos) poolListDictionary[name].objectToPool = Template(path);
    }
}

void PoolManager::OnFirstFrame() {
    StartRoutine(EnumFill());
}

// One pool a step, behind the loading screen. A pool that is asked before its turn just grows then.
Routine PoolManager::EnumFill() {
    // This walk lasts over many frames while effects are being borrowed. It stays valid because
    // pools are added in OnCreated alone, and later calls change just what is inside them.
    for (auto& [name, pool] : poolListDictionary) {
        // The target can rise inside the loop: it starts at 1, and the first Grow reads the real
        // amount from the copy. With amountToPool 5, the first pass makes one copy and four more
        // follow.
        Guard([this, &pool = pool] {
            while (pool.instances.size() < pool.amountToPool) Grow(pool);
        });
        co_await NextFrame();
    }
}

Ref<Object> PoolManager::Grow(Pool& pool) {
    const auto copy = pool.objectToPool.Instantiate(object);
    copy->Hide();
    pool.instances.push_back(copy);
    pool.rotation = copy->LocalRotation();
    pool.scale = copy->LocalScale();
    if (const auto item = copy->Get<ObjectPoolItem>()) {
        // An amount of 0 or less counts as 1; a negative int would turn into a huge size_t here.
        pool.amountToPool = std::max(item->amountToPool, 1);
        pool.shouldExpand = item->shouldExpand;
    }
    return copy;
}

const PoolManager::Wording& PoolManager::Words() const {
    static constexpr Wording words{"심각한 버그 : ", "null 오류 발생 "};
    return words;
}

Ref<Object> PoolManager::GetPoolObject(std::string_view name) {
    return Take(name, "Pool Object");
}

Ref<Object> PoolManager::Take(std::string_view name, std::string_view usedUp) {
    const auto found = poolListDictionary.find(name);
    if (found == poolListDictionary.end()) {
        Log::Fault("{}Pool Object {} does not exist!", Words().prefix, name);
        return nullptr;
    }
    Pool& pool = found->second;
    // One that hung under a unit has gone with it.
    std::erase_if(pool.instances, [&](const auto& copy) {
        if (!copy) Log::Error("{}{}{}", Words().prefix, Words().vanished, name);
        return !copy;
    });
    for (const auto& copy : pool.instances) {
        // A copy that was taken but not yet shown still looks free, so a borrower must show it
        // before the next request for the same name.
        if (copy->IsShown()) continue;
        // A borrower gives a copy back by hiding it, which can leave it under that borrower's
        // parent; this brings it home before its local turn and scale are reset.
        Return(copy);
        copy->SetLocalRotation(pool.rotation);
        copy->SetLocalScale(pool.scale);
        return copy;
    }
    // A pool that may not expand still refills to its amount: with 3 allowed and one destroyed, 2
    // < 3 makes a new copy, but with all 3 shown the request fails.
    if (pool.shouldExpand || pool.instances.size() < pool.amountToPool) return Grow(pool);
    Log::Fault("{}{} {} does not exist!", Words().prefix, usedUp, name);
    return nullptr;
}

Ref<Object> PoolManager::GetPoolObject(std::string_view name, Color color) {
    const auto copy = Take(name, "Particle");
    if (!copy) return nullptr;
    const auto item = copy->Get<ObjectPoolItem>();
    if (!item || item->ColorProperty.empty()) {
        Log::Fault("{}{} 색을 바꿀 수 있는 오브젝트가 아닌데 색을 바꾸려고 하고 있음", Words().prefix, name);
        return copy;
    }
    for (const auto& part : item->ColorProperty) part->color = color;
    return copy;
}

void PoolManager::Return(Ref<Object> borrowed) {
    if (!borrowed) return;
    borrowed->Hide();
    // The local values are kept as they are, and Take overwrites turn and scale at the next loan.
    if (borrowed->Parent() != object) borrowed->SetParent(object, Object::Keep::Local);
}

void PoolManager::DisablePoolObject() {
    for (auto& [name, pool] : poolListDictionary) {
        std::erase_if(pool.instances, [](const auto& copy) { return !copy; });
        for (const auto& copy : pool.instances) Return(copy);
    }
}

}  // namespace game
