// What a Tween handle points to: a timeline that holds one change or a sequence's items. Only the tweens' own sources
// include this.
#pragma once

#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

class TweenState {
public:
    // Takes the eased progress, 0 at the start and 1 at the end.
    using Change = std::function<void(float)>;
    // Reads the start values, and answers with the change from there.
    using Begin = std::function<Change()>;

    // `node` is the object by which it can be killed, if any.
    static Tween Start(Owner owner, Ref<Object> node, float seconds, Begin begin);
    static Tween StartValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
    // In order of creation. Items leave the list soon after they join a sequence.
    static const std::vector<std::shared_ptr<TweenState>>& All();
    static void AdvanceAll();
    static void ForgetAll();

    bool IsAlive() const { return !killed && owner; }
    bool IsNested() const { return nested; }
    void Add(double at, const std::shared_ptr<TweenState>& item);
    void Restart();

    Owner owner;
    Ref<Object> node;
    std::string id;
    double delay = 0;
    // Of one pass.
    double duration = 0;
    int passes = 1;
    bool yoyo = false;
    Ease ease = Ease::OutQuad;
    Timebase timebase = Timebase::Scaled;
    std::function<void()> onComplete;
    bool playing = true;
    bool killed = false;

    // A Value tween's ends.
    float from = 0;
    float to = 0;
    // Where a sequence's last appended item starts.
    double joinTime = 0;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };
    // Notices when a callback kills or restarts the tween that is being advanced.
    struct Run {
        const TweenState& top;
        int restarts;

        bool IsCut() const { return !top.IsAlive() || top.restarts != restarts; }
    };

    double Length() const;
    void Advance();
    // `time` counts from before the delay.
    void Seek(double time, bool forward, const Run& run);
    void SweepItems(double time, bool forward, const Run& run);
    void Rewind();
    void Complete() const;
    void Release();

    Begin begin;
    Change change;
    std::vector<Item> items;
    double elapsed = 0;
    int pass = 0;
    int restarts = 0;
    // It has written something since it was last rewound.
    bool underway = false;
    bool nested = false;
};

}  // namespace engine
