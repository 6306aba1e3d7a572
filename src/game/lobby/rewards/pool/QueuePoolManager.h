// Keeps ready-made copies of templates for lists to borrow. Each pool bears its template's name, as do its objects, and
// hands out the one that came back first. Idle objects lie under a hidden node.
#pragma once

#include <deque>

#include "game/Prelude.h"

namespace game {

struct QueuePoolItemInfo {
    void Bind(Binder& bind);

    Template mObject;
    // How many are made each time the pool runs empty.
    int mCount = 1;
};

class QueuePoolManager : public Component {
public:
    void Bind(Binder& bind) override;

    // The caller moves the object under a parent that is shown. Empty when there is no such pool.
    Ref<Object> GetObject(const std::string& name);
    // Starts a pool for the template if it has none.
    Ref<Object> GetObjectOrCreate(const Template& source, int count);
    // Give each object back only once.
    void ReleaseObject(Ref<Object> item);

private:
    struct Pool {
        QueuePoolItemInfo info;
        Ref<Object> holder;
        std::deque<Ref<Object>> idle;
    };

    void OnCreated() override;
    void CreatePool(const QueuePoolItemInfo& info);
    static void CreateObjects(Pool& pool);

    std::vector<QueuePoolItemInfo> mPoolItems;
    std::map<std::string, Pool> mObjectPool;
};

}  // namespace game
