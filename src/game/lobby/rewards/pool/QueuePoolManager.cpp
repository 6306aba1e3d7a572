/*
 * Fills a pool at creation or at the first GetObjectOrCreate, then lends its objects and takes
 * them back by name. An object must keep its name while it is out, because ReleaseObject finds the
 * pool by that name alone.
 */
#include "game/lobby/rewards/pool/QueuePoolManager.h"

namespace game {

REGISTER_COMPONENT(QueuePoolManager);

void QueuePoolItemInfo::Bind(Binder& bind) {
    bind.Required("mObject", mObject);
    bind.Field("mCount", mCount);
}

void QueuePoolManager::Bind(Binder& bind) {
    bind.Field("mPoolItems", mPoolItems);
}

void QueuePoolManager::OnCreated() {
    for (const QueuePoolItemInfo& info : mPoolItems) CreatePool(info);
}

Ref<Object> QueuePoolManager::GetObject(const std::string& name) {
    const auto found = mObjectPool.find(name);
    if (found == mObjectPool.end()) {
        Log::Error("there is no pool '{}' to take from", name);
        return nullptr;
    }
    Pool& pool = found->second;
    // A dry queue is refilled first, and CreateObjects adds at least one object, so front() always
    // has something to return.
    if (pool.idle.empty()) CreateObjects(pool);
    const Ref<Object> item = pool.idle.front();
    pool.idle.pop_front();
    return item;
}

Ref<Object> QueuePoolManager::GetObjectOrCreate(const Template& source, int count) {
    // The count matters only when the pool is new; a pool that exists keeps the count it was made
    // with.
    if (!mObjectPool.contains(source.Name())) CreatePool({source, count});
    return GetObject(source.Name());
}

void QueuePoolManager::ReleaseObject(Ref<Object> item) {
    if (!item) return;
    const auto found = mObjectPool.find(item->name);
    if (found == mObjectPool.end()) return Log::Error("there is no pool '{}' to give back to", item->name);
    found->second.idle.push_back(item);
    item->SetParent(found->second.holder, Object::Keep::Local);
}

void QueuePoolManager::CreatePool(const QueuePoolItemInfo& info) {
    Pool& pool = mObjectPool[info.mObject.Name()];
    // The pool keeps its own info, since later refills read the template and the count from it.
    pool.info = info;
    pool.holder = Object::Create(info.mObject.Name(), object);
    pool.holder->Hide();
    CreateObjects(pool);
}

void QueuePoolManager::CreateObjects(Pool& pool) {
    // A count of 0 still makes one object, as max(0, 1) is 1.
    for (int i = 0; i < std::max(pool.info.mCount, 1); ++i)
        pool.idle.push_back(pool.info.mObject.Instantiate(pool.holder));
}

}  // namespace game
